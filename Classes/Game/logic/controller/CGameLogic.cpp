#include "CGameLogic.h"

#include "GameSDK.h"
#include "GlobalValue.h"
#include "ITable.h"
#include "Log.h"

CGameLogic::CGameLogic() {
    engine::log("%s enter", "CGameLogic");
    SetLoop(false);
}

CGameLogic::~CGameLogic() = default;

void CGameLogic::SetLoop(bool on) {
    engine::log("%s enter", "SetLoop");
    if (on) {
        if (m_pTable) m_nSceneId = m_pTable->getTableInfo().SenceID;
        GameSDK* sdk = g_lobby.getGameSDK();
        m_nMyUserId = sdk ? sdk->getGameManager()->getUserId() : 0;
        return;
    }
    m_nTableStatus = 0;
    m_bChangingTable = false;
    ClearInfo();
}

void CGameLogic::ClearInfo() {
    m_playerLock.Lock();
    m_players.clear();
    m_playerLock.Unlock();
}

size_t CGameLogic::playerCount() const {
    m_playerLock.Lock();
    size_t n = m_players.size();
    m_playerLock.Unlock();
    return n;
}
