/*
 * Sets up and tears down the manager and runs its frame: onGameUpdate settles the queued connect
 * results, then fires at most one queued event through fire(), then updates the server links.
 */
#include "GameManager.h"

#include <climits>

#include "ActiveConfig.h"
#include "GameServer.h"
#include "HttpGetImg.h"
#include "Log.h"
#include "ModifyUserInfo.h"
#include "RecommondServer.h"
#include "ReqCheapItemCfg.h"
#include "ReqGameConfig.h"
#include "ReqWebItemCfg.h"
#include "SwitchInfo.h"

namespace {
// Held by m_curServerId while there is no current server, so that an ordinary id, 0 or -1
// included, does not match it.
constexpr int kNoServer = INT_MIN;
}

GameManager::GameManager() : m_curServerId(kNoServer) {
    m_userInfo.gameInfo.CurActiveLevel = -1;
    m_7DayQuery.Disabled = true;
    m_dailyGiving.BankrupVerFlag = -1;
    m_platUser.userId = -1;
    m_headPath = "Hall/Head";
}

GameManager::~GameManager() {
    // A request still under way keeps its object alive past this point; its
    // completion must not reach a manager that is gone.
    if (m_headCallbackSet) HttpGetImg::instance()->setWebCallBack(nullptr);
    m_pModifyUserInfo.reset();
    m_pReqGameConfig.reset();
    m_pRecommondServer.reset();
    m_pActiveConfig.reset();
    m_pSwitchInfo.reset();
    m_pReqWebItemCfg.reset();
    m_pReqCheapItemCfg.reset();
}

void GameManager::pushManagerMsg(ManagerMessage message) { m_msgQueue.push(std::move(message)); }

void GameManager::onGameUpdate() {
    ManagerQueue::ConnectResult connect;
    while (m_msgQueue.takeConnect(connect)) onConnectResult(connect.serverId, connect.ok);

    ManagerMessage message;
    // An if, not a while: three queued events take three frames, whereas connect results are all
    // drained above.
    if (m_msgQueue.take(message)) fire(message);  // the payload goes with message

    m_serverManager.onGameServerUpdate();
}

void GameManager::fire(const ManagerMessage& message) {
    void* word = message.dataWord();
    switch (message.kind) {
        case ManagerMessage::kBool:
            fireEvent(message.arg, message.eventId, word != nullptr);
            break;
        case ManagerMessage::kInt:
            // The number travels in the pointer's bits; intptr_t comes first because a direct cast
            // to a narrower int does not compile on 64-bit platforms.
            fireEvent(message.arg, message.eventId,
                      static_cast<int>(reinterpret_cast<intptr_t>(word)));
            break;
        default:
            fireEvent(message.arg, message.eventId, word);
            break;
    }
}

void GameManager::regGame(IGame* game) { m_table.regGame(game); }

void GameManager::setCurServer(GameServer* server) {
    m_pCurServer = server;
    // Kept in step with the pointer, which the network thread may not read.
    m_curServerId = server ? server->serverId() : kNoServer;
}

void GameManager::reqGameCfg() { forward(&GameServer::reqGameCfg); }
void GameManager::reqNewGameCfg() { forward(&GameServer::reqNewGameCfg); }
