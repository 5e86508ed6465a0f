// The game manager's answer-to-event path on loopback (request sent, answer
// received, parsed, copied, cached, fired to a listener) next to the
// transport's own round trip of the same request through a bare listener.
// Read the counter "ratio": manager time over transport time, measured
// interleaved in the same run; the goal is below 1.10.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BareLink.h"
#include "GameConfig.h"
#include "GameSDK.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "IGameEvent.h"
#include "Log.h"
#include "LoopbackLogin.h"
#include "ManagerBodies.h"
#include "MainThread.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::TestFrame;
using testing_support::TestGameServer;
using Clock = std::chrono::steady_clock;
using bench_support::BareListener;
using bench_support::spin;

namespace {

// The player counts of 20 scenes: the answer of the request both paths send.
void servePlayerCounts(TestGameServer& server) {
    std::string body = playerCountsBody(20);
    server.answer(216, [body](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(216, body)};
    });
}

struct CountingScreen : IGameEvent {
    void onGameEvent(int, int eventId, void* data) override {
        if (eventId == 102) loggedIn = true;
        if (eventId != 113) return;
        benchmark::DoNotOptimize(data);
        ++counts;
    }
    bool loggedIn = false;
    int counts = 0;
};

void BM_AnswerToEvent(benchmark::State& state) {
    engine::setLogSink([](std::string_view) {});
    testing_support::ScopedWritablePath writable;

    // The transport alone: one link, a listener that only counts.
    TestGameServer bareServer;
    servePlayerCounts(bareServer);
    BareListener bare;
    GameServerManager links;
    links.addGameServer(1, 7, "127.0.0.1", bareServer.port(), false, &bare);
    GameServer* link = links.getGameServer(1, 7);

    // The manager, logged in on its own server (no recommendation service:
    // it falls back to the one configured server).
    TestGameServer server;
    servePlayerCounts(server);
    bench_support::answerLogins(server);
    GameConfig* previous = g_pGameConfig;
    auto config = std::make_unique<GameConfig>();
    bench_support::configureOneServer(*config, server.port());
    g_pGameConfig = config.get();
    auto sdk = std::make_unique<GameSDK>();
    CountingScreen screen;
    sdk->addListener(&screen);
    PlatUserInfo user;
    user.userId = 42;
    sdk->init(7, &user);
    GameServerManager& managerLinks = sdk->manager().serverManager();
    auto managerFrame = [&] {
        engine::drainMainThreadQueue();
        managerLinks.loopGameServer();
        sdk->onGameSDKUpdate();
    };
    // The first login on the manager's own network thread (heartbeat on).
    auto setupFrame = [&] {
        engine::drainMainThreadQueue();
        sdk->onGameSDKUpdate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    if (!spin([&] { return screen.loggedIn; }, setupFrame) ||
        !spin([&] { return bare.connected.load(); }, [&] { links.loopGameServer(); })) {
        state.SkipWithError("no loopback login");
        return;
    }

    // From here the bench drives both paths' cycles itself. The manager's
    // network thread, woken by every request and answer, would serve the
    // same link between them and contend with the bench: it is stopped.
    managerLinks.setVisible(false);
    if (!spin([&] { return !managerLinks.isStarted(); }, [] {})) {
        state.SkipWithError("the network thread did not stop");
        return;
    }
    // The bench drives network cycles far faster than the network thread
    // would, which would fire heartbeats faster than a loaded machine
    // answers them: the manager's link is reconnected without one (as the
    // bare link runs), and logs in again on the same server.
    screen.loggedIn = false;
    sdk->manager().curServer()->reLocation("127.0.0.1", server.port(), false, &sdk->manager());
    // The login's own player-count request is answered on the new
    // connection; answers the old one still owed are lost with it.
    bool relogged = spin([&] { return screen.loggedIn; }, managerFrame);
    const int countsAtLogin = screen.counts;
    if (!relogged || !spin([&] { return screen.counts > countsAtLogin; }, managerFrame)) {
        state.SkipWithError("no second loopback login");
        return;
    }

    double transportSeconds = 0;
    double managerSeconds = 0;
    auto transportTrip = [&] {
        auto t0 = Clock::now();
        int before = bare.answers;
        link->reqSceneCount();
        spin([&] { return bare.answers > before; }, [&] {
            links.loopGameServer();
            links.onGameServerUpdate();
        });
        transportSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    auto managerTrip = [&] {
        auto t0 = Clock::now();
        int before = screen.counts;
        sdk->getGameManager()->reqOnline();
        spin([&] { return screen.counts > before; }, managerFrame);
        managerSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    bool managerFirst = false;
    for (auto _ : state) {
        // Alternating the order keeps either path from warming the other's way.
        if (managerFirst) {
            managerTrip();
            transportTrip();
        } else {
            transportTrip();
            managerTrip();
        }
        managerFirst = !managerFirst;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["transport_us"] = transportSeconds / n * 1e6;
    state.counters["manager_us"] = managerSeconds / n * 1e6;
    state.counters["ratio"] = transportSeconds > 0 ? managerSeconds / transportSeconds : 0;

    sdk.reset();
    g_pGameConfig = previous;
    engine::setLogSink({});
}
BENCHMARK(BM_AnswerToEvent)->UseRealTime()->MinTime(2.0);

}  // namespace
