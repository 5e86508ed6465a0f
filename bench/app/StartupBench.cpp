// The start-up road on loopback, from the launch step to the real lobby logged in
// (loading screen, configuration document, host login, recommendation,
// connect, server login, screen change), next to the game manager's own part
// of it: init to the login answer on the same servers. Frames are stepped on
// a virtual clock, so the designed waits (the loading animation, the screen
// change) cost no real time: what is measured is the road's own work. Read
// the counter "ratio": start-up time over the manager's login time, measured
// interleaved in the same run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "ClientScreens.h"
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
#include "PlatUserInfo.h"
#include "Log.h"
#include "LoopbackHttpServer.h"
#include "MainThread.h"
#include "ManagerBodies.h"
#include "SceneControl.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::TestFrame;
using WallClock = std::chrono::steady_clock;

namespace {

struct LoginSeen : IGameEvent {
    void onGameEvent(int, int id, void*) override { done = done || id == 102; }
    bool done = false;
};

class Servers {
public:
    Servers() {
        m_http.server().Get(R"(/config/.*)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(document(), "text/xml");
        });
        m_http.server().Get("/recommend", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"ret\":1,\"data\":[{\"senceid\":1,\"serverlist\":[{\"serverid\":1}]}]}",
                            "application/json");
        });
        m_http.start();
        m_game.answer(100, [](const TestFrame&) {
            return std::vector<std::string>{TestFrame::answer(100, loginBody(0)),
                                            TestFrame::answer(102, userBody("Ann", 5000))};
        });
        std::ifstream tips(testing_support::sourceDir() + "/assets/i18n/default/tips.xml");
        std::stringstream text;
        text << tips.rdbuf();
        m_assets.write("tips.xml", text.str());
        m_assets.write("game_config.xml",
                       "<config><game gameid=\"1001\" confversion=\"1\"/><webs>"
                       "<web webkey=\"gameconfigurl\" weburl=\"" + m_http.url("/config/") +
                           "\"/></webs></config>");
        engine::FileUtils::getInstance().setSearchPaths(
            {m_assets.path(), testing_support::sourceDir() + "/assets/"});
    }
    std::string document() const {
        return "<root><webs><web webkey=\"recommondurl\" weburl=\"" + m_http.url("/recommend") +
               "\"/></webs><regions><region senceid=\"1\"/></regions><servers><server serverid=\"1\" "
               "servername=\"s\" serverip=\"127.0.0.1\" serverport=\"" +
               std::to_string(m_game.port()) +
               "\"/></servers><scenes><table scenetype=\"1\" goldlower=\"0\" goldup=\"-1\" "
               "flag=\"1\"/></scenes></root>";
    }

private:
    testing_support::ScopedWritablePath m_writable;
    testing_support::TempDir m_assets;
    testing_support::LoopbackHttpServer m_http;
    testing_support::TestGameServer m_game;
};

std::atomic<int64_t> g_now{1000000};

void stepFrame() {
    g_now += 17;
    engine::Director::getInstance().stepFrame(1.0f / 60);
}

void tearDown() {
    engine::Director::getInstance().reset();
    resetClientForTest();
    engine::drainMainThreadQueue();
}

// The road's time, or a negative one when the lobby was not reached within
// the limit (a road that never ends must not hold the run up).
double startupSeconds(InProcessHost& host) {
    g_game.setPlatformHost(&host);
    auto start = WallClock::now();
    bool reached = true;
    {
        AppDelegate shell;
        shell.run();
        while (!(g_lobby.getLoginState() && SceneControl::instance()->getCurrentLayer() == 0 &&
                 !engine::Director::getInstance().hasPendingSceneChange())) {
            if (WallClock::now() - start > std::chrono::seconds(20)) {
                reached = false;
                break;
            }
            stepFrame();
        }
        stepFrame();
    }
    double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
    tearDown();
    return reached ? seconds : -1;
}

double managerLoginSeconds(const Servers& servers) {
    auto start = WallClock::now();
    g_pGameConfig = new GameConfig();
    std::string doc = servers.document();
    g_pGameConfig->parseGameConfig(doc.data(), doc.size());
    auto sdk = std::make_unique<GameSDK>();
    LoginSeen seen;
    sdk->addListener(&seen);
    PlatUserInfo user;
    user.userId = 10001;
    sdk->init(1001, &user);
    while (!seen.done) {
        engine::drainMainThreadQueue();
        sdk->onGameSDKUpdate();
    }
    sdk->removeListener(&seen);
    sdk.reset();
    double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
    delete g_pGameConfig;
    g_pGameConfig = nullptr;
    return seconds;
}

void BM_StartupToLobby(benchmark::State& state) {
    engine::setLogSink([](std::string_view) {});
    engine::setMillisClock([] { return g_now.load(); });
    Servers servers;
    InProcessHost host;
    double road = 0;
    double login = 0;
    // The client's real screens: the road ends in the real lobby.
    installClientScreens();
    for (auto _ : state) {
        double r = startupSeconds(host);
        if (r < 0) {
            state.SkipWithError("the lobby was not reached");
            break;
        }
        double l = managerLoginSeconds(servers);
        state.SetIterationTime(r);
        road += r;
        login += l;
    }
    state.counters["login_ms"] = login * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = login > 0 ? road / login : 0;
    g_game.setPlatformHost(nullptr);
    engine::setMillisClock({});
}
BENCHMARK(BM_StartupToLobby)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
