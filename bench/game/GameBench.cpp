// A game move as the players have it: two clients, each a process of its own
// as two phones are, each the whole library as the desktop host runs it (the
// in-process host, the loading screen, the lobby, the real game screen, 60
// frames a second in real time with the log into a file by its writer
// thread), at one table of the local server, which runs in this process. The
// mover's finger taps its piece on the game screen (the rules' reachable
// cells) and then the target (the rules' check, the request); the move goes
// through the local server, which referees it and answers both seats, and is
// timed until both game screens' boards show it (the frame whose step
// applied it, in either process: the monotonic clock is the machine's).
// Beside it, in the same iterations and on the mover's side, the transport's
// own round trip measured the same way: a bare link of its own (logged in as
// another player) asks for the players per scene just after a frame's step,
// and its answer is timed to the frame pump that hands it over. Read the
// counters "game_ms" and "transport_ms" (medians) and "ratio", game over
// transport; the goal is below 1.20. The automatic player of the desktop
// host takes both clients to the table, through the placement and into each
// next game; the moves are the bench's own, seeded.
//
// The program runs itself once more with "--peer" for the second client.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppEntry.h"
#include "AutoPlayer.h"
#include "BareLink.h"
#include "ClientScreens.h"
#include "FileUtils.h"
#include "GameLayer.h"
#include "GameReport.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "HostConfig.h"
#include "HostOutput.h"
#include "HostTouch.h"
#include "InProcessHost.h"
#include "LocalServer.h"
#include "LogFile.h"
#include "ShippedServerFixture.h"
#include "TestEnv.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr float kMaxFrameSeconds = 0.25f;
// How long a client may take to reach the table, and one move or trip.
constexpr auto kSeatLimit = std::chrono::seconds(60);
constexpr auto kMoveLimit = std::chrono::seconds(5);

int64_t nanos(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Lines between the two processes over a socket: sent whole, read without
// waiting.
class Channel {
public:
    explicit Channel(int fd) : m_fd(fd) {}
    ~Channel() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    bool send(const std::string& line) {
        const std::string text = line + "\n";
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::send(m_fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // The next whole line, if one has come; false at once otherwise.
    bool poll(std::string* line) {
        char chunk[512];
        ssize_t n;
        while ((n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
            m_held.append(chunk, static_cast<size_t>(n));
        const size_t end = m_held.find('\n');
        if (end == std::string::npos) return false;
        *line = m_held.substr(0, end);
        m_held.erase(0, end + 1);
        return true;
    }

private:
    int m_fd;
    std::string m_held;
};

struct SeatOptions {
    int userId = 0;
    std::string key;
    int bareUserId = 0;
    std::string bareKey;
    int httpPort = 0;
    int gamePort = 0;
    unsigned seed = 0;
};

// One client as the desktop host runs it, with a bare link beside it.
//
// Threads: main thread only (the library's own threads run behind it).
class Seat {
public:
    explicit Seat(const SeatOptions& o) : m_options(o), m_random(o.seed) {}
    ~Seat() {
        if (m_started) junqi_onDestroy();
    }
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;

    bool start(std::string* error) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(m_work.file("data/"));
        files.createDirectory(m_work.file("data/"));
        std::ifstream in(testing_support::sourceDir() + "/assets/game_config.xml");
        std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string shipped = "127.0.0.1:8080", local = "127.0.0.1:" + std::to_string(m_options.httpPort);
        for (size_t at; (at = config.find(shipped)) != std::string::npos;) config.replace(at, shipped.size(), local);
        m_work.write("assets/game_config.xml", config);
        files.setSearchPaths({m_work.file("assets/"), testing_support::sourceDir() + "/assets/"});
        if (!m_log.open(m_work.file("data/desktop.log"))) {
            *error = "the log file cannot be written";
            return false;
        }
        HostConfig host;
        host.userId = std::to_string(m_options.userId);
        host.key = m_options.key;
        host.accountName = "player" + host.userId;
        m_host = std::make_unique<InProcessHost>(host);
        junqi_setPlatformHost(m_host.get());
        installClientScreens();
        if (!junqi_onSurfaceCreated(576, 960)) {
            *error = "the shell did not launch";
            return false;
        }
        m_started = true;
        m_auto = std::make_unique<AutoPlayer>(m_options.seed, std::chrono::milliseconds(0), 0, &m_output.out);

        m_links.addGameServer(1, 1001, "127.0.0.1", m_options.gamePort, false, &m_bare);
        m_links.startNetworkThread();
        m_link = m_links.getGameServer(1, 1001);
        m_last = m_next = Clock::now();
        return true;
    }

    // One frame as the host's loop makes it: a sleep until it is due, the
    // bare link's pump, the library's step, the automatic player while no
    // game is being played (the log's writer thread writes on its own).
    void frame() {
        std::this_thread::sleep_until(m_next);
        const Clock::time_point now = Clock::now();
        m_links.onGameServerUpdate();
        m_pumped = Clock::now();
        if (!m_bareLoggedIn && m_bare.connected.load()) {
            PlatUserInfo login;
            login.userId = m_options.bareUserId;
            login.key = m_options.bareKey;
            m_link->accountLogin(0, login, "pf");
            m_bareLoggedIn = true;
        }
        const float dt = std::chrono::duration<float>(now - m_last).count();
        m_last = now;
        junqi_stepFrame(std::min(dt, kMaxFrameSeconds));
        const Clock::time_point stepped = Clock::now();
        GameLayer* game = GameReport::gameOnStage();
        const int steps = game ? game->getTotalSteps() : -1;
        if (steps != m_steps) {
            m_steps = steps;
            m_boardAt = stepped;
            m_boardChanged = true;
        }
        if (!playing()) m_auto->update(now);
        m_next += kFrame;
        if (m_next < now) m_next = now + kFrame;  // frames missed are not made up
    }

    // In a game, the own turn, nothing over the board: a move can be made.
    bool canMove() const {
        GameLayer* game = GameReport::gameOnStage();
        return playing() && GameReport::ownTurn(*game) && !game->getChildByTag(GameLayer::kTagTips) &&
               !game->isSelected();
    }
    bool playing() const {
        GameLayer* game = GameReport::gameOnStage();
        return game && game->getGameState() == 2;
    }
    // The piece, then its target, tapped (a seeded legal move); the time of
    // the first tap, or 0 when the move was not sent.
    int64_t touchMove() {
        GameLayer* game = GameReport::gameOnStage();
        tagChessItem cells[kBoardWidth][kBoardHeight];
        std::copy(&game->getBoard()[0][0], &game->getBoard()[0][0] + kBoardWidth * kBoardHeight, &cells[0][0]);
        const std::vector<AutoPlayer::Move> moves = AutoPlayer::legalMoves(cells);
        if (moves.empty()) return 0;
        const AutoPlayer::Move m = AutoPlayer::choose(moves, m_random);
        std::string why;
        const Clock::time_point t = Clock::now();
        if (!HostTouch::tapCell(m.from.x, m.from.y, &why) || !game->isSelected() ||
            !HostTouch::tapCell(m.to.x, m.to.y, &why) || game->isSelected())
            return 0;
        return nanos(t);
    }
    // The bare link's request, just after a step; its answer is timed by
    // answeredAfter() at the pump that hands it over.
    void askTransport() {
        m_asked = Clock::now();
        m_answers = m_bare.answers;
        m_link->reqSceneCount();
    }
    bool transportAnswered() const { return m_bare.answers > m_answers; }
    double transportMillis() const {
        return std::chrono::duration<double, std::milli>(m_pumped - m_asked).count();
    }
    bool bareReady() const { return m_bareLoggedIn; }

    int steps() const { return m_steps; }
    // A board change since the last call, and the time its frame's step ended.
    bool takeBoardChange(int64_t* at) {
        if (!m_boardChanged) return false;
        m_boardChanged = false;
        *at = nanos(m_boardAt);
        return true;
    }

private:
    // The automatic player's lines, which nobody reads.
    struct NullOutput {
        std::FILE* stream = std::fopen("/dev/null", "w");
        HostOutput out{stream};
        ~NullOutput() {
            if (stream) std::fclose(stream);
        }
    };

    SeatOptions m_options;
    testing_support::TempDir m_work;
    engine::LogFile m_log;
    std::unique_ptr<InProcessHost> m_host;
    NullOutput m_output;
    std::unique_ptr<AutoPlayer> m_auto;
    bool m_started = false;
    std::mt19937 m_random;

    bench_support::BareListener m_bare;
    GameServerManager m_links;
    GameServer* m_link = nullptr;
    bool m_bareLoggedIn = false;
    int m_answers = 0;
    Clock::time_point m_asked, m_pumped;

    Clock::time_point m_last, m_next;
    int m_steps = -1;
    bool m_boardChanged = false;
    Clock::time_point m_boardAt;
};

// The second client: frames until told to quit; it reports every board
// change ("board <steps> <ns>"), makes a move when asked ("move" ->
// "touched <ns>" or "nomove") and a transport trip ("trip" -> "trip <ms>").
int runPeer(int fd, const SeatOptions& options) {
    Channel channel(fd);
    Seat seat(options);
    std::string error;
    if (!seat.start(&error)) {
        channel.send("error " + error);
        return 1;
    }
    bool wantMove = false, tripping = false;
    Clock::time_point moveAsked;
    for (;;) {
        seat.frame();
        int64_t at = 0;
        if (seat.takeBoardChange(&at))
            channel.send("board " + std::to_string(seat.steps()) + " " + std::to_string(at));
        if (tripping && seat.transportAnswered()) {
            tripping = false;
            channel.send("trip " + std::to_string(seat.transportMillis()));
        }
        std::string line;
        while (channel.poll(&line)) {
            if (line == "quit") return 0;
            if (line == "move") {
                wantMove = true;
                moveAsked = Clock::now();
            }
            if (line == "trip") {
                seat.askTransport();
                tripping = true;
            }
            if (line == "ready?") channel.send(seat.bareReady() ? "ready" : "notready");
        }
        if (wantMove && seat.canMove()) {
            wantMove = false;
            const int64_t t = seat.touchMove();
            channel.send(t ? "touched " + std::to_string(t) : "nomove");
        } else if (wantMove && Clock::now() - moveAsked > kMoveLimit) {
            wantMove = false;
            channel.send("nomove");
        }
    }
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
    const size_t end = players.rfind(']');
    if (end == std::string::npos) return false;
    players.insert(end,
                   ",\n  {\"userId\": 10011, \"key\": \"bare-link-key\", \"nickName\": \"LinkA\"},"
                   "\n  {\"userId\": 10012, \"key\": \"bare-link-key-2\", \"nickName\": \"LinkB\"}\n");
    std::ofstream(*folder + "/players.json", std::ios::trunc) << players;
    return true;
}

std::string g_self;  // this program, for the peer

// The peer process and its channel; quits it and waits for it at the end.
class Peer {
public:
    bool start(const SeatOptions& o) {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return false;
        std::vector<std::string> args = {g_self, "--peer", std::to_string(fds[1]), std::to_string(o.userId), o.key,
                                         std::to_string(o.bareUserId), o.bareKey, std::to_string(o.httpPort),
                                         std::to_string(o.gamePort), std::to_string(o.seed)};
        m_pid = ::fork();
        if (m_pid == 0) {
            ::fcntl(fds[1], F_SETFD, 0);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(g_self.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        channel = std::make_unique<Channel>(fds[0]);
        return m_pid > 0;
    }
    ~Peer() {
        if (m_pid <= 0) return;
        channel->send("quit");
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    std::unique_ptr<Channel> channel;

private:
    pid_t m_pid = -1;
};

void BM_MoveToBothBoards(benchmark::State& state) {
    engine::setLogSink([](std::string_view) {});
    testing_support::ScopedWritablePath writable;
    localserver::LocalServer server;
    localserver::LocalServer::Options serverOptions;
    std::string error = "the players of the bare links not written";
    if (!dataWithBarePlayers(writable.dir(), &serverOptions.dataFolder) || !server.start(serverOptions, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    SeatOptions mine{10001, "host-login-key", 10011, "bare-link-key", server.httpPort(), server.gamePort(), 5};
    SeatOptions theirs{10002, "host-login-key-2", 10012, "bare-link-key-2", server.httpPort(), server.gamePort(), 6};
    std::vector<double> games, transports;
    {
        Peer peer;
        Seat seat(mine);
        if (!peer.start(theirs) || !seat.start(&error)) {
            state.SkipWithError(("a client did not start: " + error).c_str());
            return;
        }
        int peerSteps = -1;
        int64_t peerBoardAt = 0;
        bool peerReady = false;
        std::string peerTouched, peerTrip;
        auto frame = [&] {
            seat.frame();
            std::string line;
            while (peer.channel->poll(&line)) {
                std::istringstream words(line);
                std::string what;
                words >> what;
                if (what == "board") words >> peerSteps >> peerBoardAt;
                if (what == "ready") peerReady = true;
                if (what == "touched" || what == "nomove") peerTouched = line;
                if (what == "trip") peerTrip = line;
                if (what == "error") error = line;
            }
        };
        auto framesUntil = [&](auto done, Clock::duration limit) {
            const Clock::time_point end = Clock::now() + limit;
            while (!done()) {
                if (Clock::now() > end) return false;
                frame();
            }
            return true;
        };
        // Both at the table with a game under way, both bare links logged in.
        bool ready = framesUntil(
            [&] {
                if (!peerReady) peer.channel->send("ready?");
                return peerReady && seat.bareReady() && seat.playing() && peerSteps == seat.steps();
            },
            kSeatLimit);
        if (!ready) {
            state.SkipWithError("the clients did not reach a game");
            return;
        }
        for (auto _ : state) {
            // Both boards alike, a game under way (the automatic player takes
            // both into the next one after a result).
            if (!framesUntil([&] { return seat.playing() && peerSteps == seat.steps(); }, kSeatLimit)) {
                state.SkipWithError("the boards did not agree");
                break;
            }
            const int before = seat.steps();
            int64_t touched = 0;
            const bool mineToMove = seat.canMove();
            if (mineToMove) {
                touched = seat.touchMove();
            } else {
                peerTouched.clear();
                peer.channel->send("move");
                framesUntil([&] { return !peerTouched.empty(); }, kMoveLimit);
                std::istringstream words(peerTouched);
                std::string what;
                words >> what >> touched;
                if (what != "touched") touched = 0;
            }
            int64_t mineAt = 0;
            if (touched == 0 ||
                !framesUntil(
                    [&] { return seat.steps() > before && peerSteps > before; }, kMoveLimit)) {
                continue;  // the game ended under the move, or no move: the next one
            }
            seat.takeBoardChange(&mineAt);
            games.push_back(static_cast<double>(std::max(mineAt, peerBoardAt) - touched) / 1e6);

            // The transport, on the mover's side.
            if (mineToMove) {
                seat.askTransport();
                if (!framesUntil([&] { return seat.transportAnswered(); }, kMoveLimit)) break;
                transports.push_back(seat.transportMillis());
            } else {
                peerTrip.clear();
                peer.channel->send("trip");
                if (!framesUntil([&] { return !peerTrip.empty(); }, kMoveLimit)) break;
                transports.push_back(std::stod(peerTrip.substr(5)));
            }
        }
    }
    server.stop();
    engine::setLogSink({});
    if (games.empty() || transports.empty()) {
        state.SkipWithError("no move or no transport trip came back");
        return;
    }
    const double game = median(games), transport = median(transports);
    state.counters["game_ms"] = game;
    state.counters["transport_ms"] = transport;
    state.counters["game_max_ms"] = *std::max_element(games.begin(), games.end());
    state.counters["moves"] = static_cast<double>(games.size());
    state.counters["ratio"] = transport > 0 ? game / transport : 0;
}
BENCHMARK(BM_MoveToBothBoards)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    g_self = "/proc/self/exe";
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) g_self.assign(path, static_cast<size_t>(n));
    if (argc == 10 && std::string(argv[1]) == "--peer") {
        SeatOptions o;
        o.userId = std::stoi(argv[3]);
        o.key = argv[4];
        o.bareUserId = std::stoi(argv[5]);
        o.bareKey = argv[6];
        o.httpPort = std::stoi(argv[7]);
        o.gamePort = std::stoi(argv[8]);
        o.seed = static_cast<unsigned>(std::stoul(argv[9]));
        engine::setLogSink([](std::string_view) {});
        return runPeer(std::stoi(argv[2]), o);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
