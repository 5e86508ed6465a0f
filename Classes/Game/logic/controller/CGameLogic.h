#pragma once

#include <string>
#include <vector>

#include "CChessLogic.h"
#include "IGame.h"
#include "MyMutex.h"
#include "PlayerRecords.h"

class GameLayer;
class ITable;

// The Junqi game controller: the table's game. It keeps the players of the
// current table, turns table events and Junqi game messages into calls on the
// game screen and sends the player's requests. Game::initGame makes the one
// controller and the game object owns it; the game screen registers it with
// the table while the screen exists.
//
// Built so far: construction, registration with a table and the screen's
// enter / leave switch (SetLoop); the table-event and game-message handlers
// keep IGame's empty defaults for now.
//
// Threads: main thread only. m_playerLock guards m_players and is taken only
// inside the player-list operations, never twice.
class CGameLogic : public IGame {
public:
    CGameLogic();
    ~CGameLogic() override;
    CGameLogic(const CGameLogic&) = delete;
    CGameLogic& operator=(const CGameLogic&) = delete;

    ITable* getTable() override { return m_pTable; }
    void registTable(ITable* table) override { m_pTable = table; }

    // true (the game screen entered): the scene id from the table and the own
    // user id are read again; false (it left): status 0, no table change under
    // way, no players.
    void SetLoop(bool on);
    void ClearInfo();

    // The game screen while it exists (it sets and clears this itself).
    GameLayer* m_pGameLayer = nullptr;
    int m_nSceneId = 0;
    int m_nMyUserId = 0;
    int m_nTableStatus = 0;
    int m_nMyCamp = 0;
    std::vector<std::string> m_chatHistory;
    int m_nTurnSeat = -1;
    bool m_bChangingTable = false;
    std::string m_lastReplayFile;

    size_t playerCount() const;

private:
    ITable* m_pTable = nullptr;  // the table this game is registered with; not owned
    MyMutex m_playerLock;
    CChessLogic m_chessLogic;
    std::vector<PlayerInfo> m_players;  // guarded by m_playerLock
};
