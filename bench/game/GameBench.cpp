// One move from the controller's request to both clients' board updates, over
// loopback through the local server (the move refereed, answered to both
// seats, parsed by both controllers and shown on both screens), next to the
// transport's own round trip (a request and its answer: the players per
// scene) through two bare links to the same server, measured interleaved in
// the same run. Both sides run on their links' own network threads, as the
// product does; the bench only steps the frames and pumps. Read
// the counter "ratio": game time over transport time; the goal is below 1.20.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <tuple>

#include "BareLink.h"
#include "GameConfig.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "LocalGamePlay.h"
#include "LocalServer.h"
#include "Log.h"
#include "LoopbackLogin.h"
#include "MainThread.h"
#include "ShippedServerFixture.h"
#include "TestEnv.h"

using Clock = std::chrono::steady_clock;
using bench_support::BareListener;

namespace {

constexpr const char* kBarePlayers =
    ",\n  {\"userId\": 10011, \"key\": \"bare-link-key\", \"nickName\": \"LinkA\"},"
    "\n  {\"userId\": 10012, \"key\": \"bare-link-key-2\", \"nickName\": \"LinkB\"}\n";

template <class Done, class Cycle>
bool spin(Done done, Cycle cycle) {
    return bench_support::spin(done, cycle, std::chrono::seconds(10));
}

// The shipped data with two more players, for the bare links: a login
// elsewhere ends a player's earlier session, so the links may not log in as
// the clients' players.
bool dataWithBarePlayers(const testing_support::TempDir& dir, std::string* folder) {
    *folder = dir.file("data");
    std::error_code failed;
    std::filesystem::copy(testing_support::shippedServerData(), *folder,
                          std::filesystem::copy_options::recursive, failed);
    if (failed) return false;
    std::ifstream in(*folder + "/players.json");
    std::string players((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t end = players.rfind(']');
    if (end == std::string::npos) return false;
    players.insert(end, kBarePlayers);
    std::ofstream(*folder + "/players.json", std::ios::trunc) << players;
    return true;
}

// Ready, the default placement and the start of play, on the clients' own
// network threads.
bool newGame(LocalGameClient& a, LocalGameClient& b) {
    const int started = countLines(a, "setGameState 2");
    sendReady(a);
    sendReady(b);
    const int placing = countLines(a, "initTableInfo");
    if (!stepBoth(a, b, [&] {
            return countLines(a, "initTableInfo") > placing && countLines(b, "initTableInfo") > placing;
        }))
        return false;
    sendDefaultPlacement(a);
    sendDefaultPlacement(b);
    return stepBoth(a, b, [&] {
        return countLines(a, "setGameState 2") > started && countLines(b, "setGameState 2") > started;
    });
}

void BM_MoveToBothBoards(benchmark::State& state) {
    engine::setLogSink([](std::string_view) {});
    testing_support::ScopedWritablePath writable;
    localserver::LocalServer server;
    localserver::LocalServer::Options options;
    std::string error = "the players of the bare links not written";
    if (!dataWithBarePlayers(writable.dir(), &options.dataFolder) ||
        !server.start(options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameConfig* previous = g_pGameConfig;
    auto config = std::make_unique<GameConfig>();
    bench_support::configureOneServer(*config, server.gamePort());
    g_pGameConfig = config.get();

    {
        LocalGameClient a(10001, "host-login-key", "Player");
        LocalGameClient b(10002, "host-login-key-2", "Rival");
        a.login();
        b.login();
        bool seated = stepBoth(a, b, [&] { return a.saw(102) && b.saw(102); });
        a.enterTable();
        seated = seated && stepBoth(a, b, [&] { return a.saw(106); });
        a.attach();
        b.enterTable();
        seated = seated && stepBoth(a, b, [&] { return b.saw(106); });
        b.attach();

        // The transport alone: two links, as the two clients have, each with a
        // listener that only counts, logged in as a player of its own.
        BareListener bareA, bareB;
        GameServerManager linksA, linksB;
        linksA.addGameServer(1, 1001, "127.0.0.1", server.gamePort(), false, &bareA);
        linksB.addGameServer(1, 1001, "127.0.0.1", server.gamePort(), false, &bareB);
        linksA.startNetworkThread();
        linksB.startNetworkThread();
        GameServer* linkA = linksA.getGameServer(1, 1001);
        GameServer* linkB = linksB.getGameServer(1, 1001);
        // Both sides run on their links' own network threads, as the product
        // does; the bench only pumps what they received.
        auto bareCycle = [&] {
            linksA.onGameServerUpdate();
            linksB.onGameServerUpdate();
        };
        bool bareReady =
            spin([&] { return bareA.connected.load() && bareB.connected.load(); }, bareCycle);
        if (bareReady) {
            for (auto [link, user, key] : {std::tuple{linkA, 10011, "bare-link-key"},
                                           std::tuple{linkB, 10012, "bare-link-key-2"}}) {
                PlatUserInfo login;
                login.userId = user;
                login.key = key;
                link->accountLogin(0, login, "pf");
                link->reqSceneCount();
            }
            bareReady = spin([&] { return bareA.answers > 0 && bareB.answers > 0; }, bareCycle);
        }
        if (!seated || !bareReady || !newGame(a, b)) {
            state.SkipWithError(!seated ? "not seated" : !bareReady ? "bare links not ready" : "no game on the local server");
        } else {

            std::mt19937 random(5);
            double transportSeconds = 0;
            double gameSeconds = 0;
            bool failed = false;
            int64_t transportTrips = 0;
            int64_t gameMoves = 0;
            // One request and its answer on the mover's side, both links
            // cycled as the two clients are (the sides take turns, as movers do).
            bool sideA = true;
            auto transportTrip = [&] {
                BareListener& bare = sideA ? bareA : bareB;
                GameServer* link = sideA ? linkA : linkB;
                sideA = !sideA;
                auto t0 = Clock::now();
                int before = bare.answers;
                link->reqSceneCount();
                failed |= !spin([&] { return bare.answers > before; }, bareCycle);
                transportSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
                ++transportTrips;
            };
            auto gameTrip = [&] {
                LocalGameClient* c = mover(a, b);
                std::vector<LegalMove> moves = c ? legalMoves(*c) : std::vector<LegalMove>();
                if (moves.empty() || countLines(a, "showResult") || countLines(b, "showResult")) {
                    a.layer.lines.clear();
                    b.layer.lines.clear();
                    failed |= !newGame(a, b);
                    return;
                }
                const LegalMove& m = moves[random() % moves.size()];
                const int seenA = a.layer.userActions;
                const int seenB = b.layer.userActions;
                auto t0 = Clock::now();
                sendMove(*c, m);
                bool ok = spin(
                    [&] {
                        return a.layer.userActions > seenA && b.layer.userActions > seenB;
                    },
                    [&] {
                        engine::drainMainThreadQueue();
                        a.frame();
                        b.frame();
                    });
                failed |= !ok;
                gameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
                ++gameMoves;
                // The screens' lines are the test's record, not the game's work.
                a.layer.lines.clear();
                b.layer.lines.clear();
            };
            bool gameFirst = false;
            for (auto _ : state) {
                if (failed) break;
                // Alternating the order keeps either path from warming the other's way.
                if (gameFirst) {
                    gameTrip();
                    transportTrip();
                } else {
                    transportTrip();
                    gameTrip();
                }
                gameFirst = !gameFirst;
            }
            if (failed) {
                state.SkipWithError("a round trip did not come back");
            } else {
                double transport = transportSeconds / static_cast<double>(std::max<int64_t>(transportTrips, 1));
                double game = gameSeconds / static_cast<double>(std::max<int64_t>(gameMoves, 1));
                state.counters["transport_us"] = transport * 1e6;
                state.counters["game_us"] = game * 1e6;
                state.counters["moves"] = static_cast<double>(gameMoves);
                state.counters["ratio"] = transport > 0 ? game / transport : 0;
            }
        }
    }
    g_pGameConfig = previous;
    server.stop();
    engine::setLogSink({});
}
BENCHMARK(BM_MoveToBothBoards)->UseRealTime()->MinTime(2.0);

}  // namespace
