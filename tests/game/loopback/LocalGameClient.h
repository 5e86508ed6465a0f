#pragma once

#include <functional>
#include <memory>
#include <map>
#include <string>

#include "CGameLogic.h"
#include "ChessSideColors.h"
#include "GameConfig.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "IGameEvent.h"
#include "MainThread.h"
#include "RecordingGameLayer.h"
#include "TestEnv.h"

// One client of the local server in this process: a GameSDK logged in as one
// of the server's players, its game controller with a recording game screen.
// Two of them share the process, so what the client keeps in globals (the
// SDK the controller reads its user id through, the two piece colours) is
// swapped in for each client's frame and saved after it.
//
// Threads: main thread only (each SDK runs its own network thread).
class LocalGameClient final : public IGameEvent {
public:
    LocalGameClient(int userId, std::string key, std::string nick)
        : m_userId(userId), m_key(std::move(key)), m_nick(std::move(nick)) {
        sdk.addListener(this);
        logic.m_pGameLayer = &layer;
    }
    ~LocalGameClient() {
        use();
        sdk.regGame(nullptr);
        sdk.removeListener(this);
        g_lobby.setGameSDK(nullptr);
    }
    LocalGameClient(const LocalGameClient&) = delete;
    LocalGameClient& operator=(const LocalGameClient&) = delete;

    void onGameEvent(int, int eventId, void*) override { ++events[eventId]; }

    // This client's globals in place.
    void use() {
        g_lobby.setGameSDK(&sdk);
        chessSideColors() = m_colors;
    }
    void save() { m_colors = chessSideColors(); }

    void login() {
        use();
        PlatUserInfo user;
        user.userId = m_userId;
        user.key = m_key;
        user.nickName = m_nick;
        sdk.init(1001, &user);
        save();
    }
    // One frame of this client.
    void frame() {
        use();
        sdk.onGameSDKUpdate();
        save();
    }
    // Quick start in scene 1; the controller is registered once entered.
    void enterTable() {
        use();
        sdk.getGameManager()->startGame(1, false);
        save();
    }
    void attach() {
        use();
        sdk.regGame(&logic);
        logic.SetLoop(true);
        save();
    }
    // Runs f with this client's globals in place (requests, the rules).
    void act(const std::function<void(CGameLogic&)>& f) {
        use();
        f(logic);
        save();
    }

    int userId() const { return m_userId; }
    bool saw(int eventId) const { return events.count(eventId) != 0; }
    int seen(int eventId) const {
        auto it = events.find(eventId);
        return it == events.end() ? 0 : it->second;
    }

    GameSDK sdk;
    CGameLogic logic;
    RecordingGameLayer layer;
    std::map<int, int> events;  // how often each event id fired

private:
    int m_userId;
    std::string m_key;
    std::string m_nick;
    ChessSideColors m_colors;
};

// Frames of both clients (and the main-thread queue) until the condition
// holds or the limit in real time passes.
inline bool stepBoth(LocalGameClient& a, LocalGameClient& b, const std::function<bool()>& done,
                     int limitMillis = 30000) {
    return testing_support::waitFor(
        [&] {
            engine::drainMainThreadQueue();
            a.frame();
            b.frame();
            return done();
        },
        limitMillis);
}
