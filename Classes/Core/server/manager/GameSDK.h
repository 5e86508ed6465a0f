#pragma once

#include <memory>

#include "GameManager.h"

// The entry object of the networked half: the shell makes one at start-up and
// reaches the game manager only through it. It holds the one manager by
// value and forwards the start of a login, the per-frame pump, the running
// game and the listeners to it.
//
// Threads: main thread only.
class GameSDK {
public:
    GameSDK() = default;
    // Detaches the platform object first, then the manager goes.
    ~GameSDK();
    GameSDK(const GameSDK&) = delete;
    GameSDK& operator=(const GameSDK&) = delete;

    void init(int gameId, PlatUserInfo* user);
    IGameManager* getGameManager() { return &m_manager; }
    // The concrete manager, for the shell's own wiring and for tests.
    GameManager& manager() { return m_manager; }
    void regGame(IGame* game) { m_manager.regGame(game); }
    void onGameSDKUpdate() { m_manager.onGameUpdate(); }
    BaseGamePlat* getGamePlat() { return m_manager.getGamePlat(); }
    // Makes a platform object of its own and attaches it (nothing in the
    // start-up sequence calls this). It reaches the host for actions and
    // purchases but leaves the host's callbacks to the game's bridge.
    void setGamePlat();
    void addListener(IGameEvent* listener) { m_manager.addListener(listener); }
    void removeListener(IGameEvent* listener) { m_manager.removeListener(listener); }
    int gameId() const { return m_gameId; }

private:
    std::unique_ptr<BaseGamePlat> m_ownedPlat;  // outlives the manager's pointer to it
    GameManager m_manager;
    int m_gameId = 0;
};
