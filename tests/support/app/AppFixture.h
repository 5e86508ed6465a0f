#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "BaseGamePlat.h"
#include "BaseLayer.h"
#include "Clock.h"
#include "Director.h"
#include "FileUtils.h"
#include "Game.h"
#include "GameConfig.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "IGameEvent.h"
#include "InProcessHost.h"
#include "LangUtil.h"
#include "LoopbackHttpServer.h"
#include "MainThread.h"
#include "Scene.h"
#include "SceneControl.h"
#include "TestEnv.h"
#include "TestGameServer.h"

namespace app_testing {

// One event as a listener saw it, with the frame it arrived on.
struct SeenEvent {
    int frame = 0;
    int id = 0;
    intptr_t word = 0;
};

class EventLog : public IGameEvent {
public:
    void onGameEvent(int, int eventId, void* data) override {
        events.push_back({frame, eventId, reinterpret_cast<intptr_t>(data)});
    }
    // The first time the id was seen, or null; how often it was seen.
    const SeenEvent* find(int id) const {
        auto e = std::find_if(events.begin(), events.end(), [id](const SeenEvent& s) { return s.id == id; });
        return e == events.end() ? nullptr : &*e;
    }
    size_t count(int id) const {
        return std::count_if(events.begin(), events.end(), [id](const SeenEvent& s) { return s.id == id; });
    }
    int frame = 0;
    std::vector<SeenEvent> events;
};

// The client as a host runs it, on this machine: the engine with a virtual
// clock stepped by hand, the in-process host, the local configuration and the
// text table in a temporary asset folder (the repository's assets behind it),
// the configuration document and the recommendation service on a loopback
// HTTP server and one loopback game server. Everything the client made is
// taken apart afterwards, so each test starts from library load.
class AppFixture : public ::testing::Test {
protected:
    static constexpr int kGameId = 1001;
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // One frame of 1/60 s on the virtual clock.
    void step(float dt = kFrame);
    // Frames until the condition holds (the network and HTTP threads deliver
    // in between); false after the limit in real time.
    bool stepUntil(const std::function<bool()>& condition, int limitMillis = 10000);
    void stepSeconds(float seconds);
    // Moves the virtual clock without a frame.
    void advanceMillis(int64_t ms) { m_now += ms; }

    // The server document: the recommendation service, the game server, the
    // rooms and goods given (XML elements).
    std::string configDocument(const std::string& rooms, const std::string& goods) const;
    void serveConfig(std::string body, int status = 200);
    // The game server accepts every login and tells the coins.
    void acceptLogins(int coins = 5000);
    // Launches the shell (the loading screen and Game::initGame) and listens
    // to the manager and the bridge.
    void launch();
    // From launch to the lobby, logged in.
    void launchToLobby();

    BaseLayer* runningScreen() const;
    int currentLayer() const { return SceneControl::instance()->getCurrentLayer(); }
    BaseGamePlat* plat() const { return g_lobby.getGamePlat(); }
    GameSDK* sdk() const { return g_lobby.getGameSDK(); }
    // The host actions received with this id, in order (their texts).
    std::vector<std::string> actions(int id);
    int hostCalls(const std::string& kind);

    testing_support::ScopedWritablePath m_writable;
    testing_support::TempDir m_assets;
    testing_support::LoopbackHttpServer m_http;
    testing_support::TestGameServer m_server;
    InProcessHost m_host;
    std::unique_ptr<AppDelegate> m_shell;
    EventLog seen;
    int m_frame = 0;

private:
    std::atomic<int64_t> m_now{0};
    std::vector<std::string> m_previousPaths;
    std::mutex m_mutex;
    std::string m_configBody;
    int m_configStatus = 200;
    bool m_listening = false;
};

}  // namespace app_testing
