// How long a player waits for the network: the game manager logged in on a
// loopback server, its real network thread (100 ms cycles, woken by sockets
// and requests in between) and the frame pump at 60 frames a second, sleeping
// between frames as the desktop host does. Beside it, in the same run, a bare
// loop on a socket of its own (blocking send, recv and parse) does the same
// exchanges: the floor of what loopback and parsing cost.
//
// RequestAndPush: each iteration makes one request at a frame (the scene
// player counts, answered by event 113) and has the server push one answer at
// a random moment between two frames; the bare loop does both too. Counters:
// medians in milliseconds (request_ms, push_ms; the bare loop's request_bare_ms,
// push_bare_ms), their ratios, and the spread of ours (min and max).
//
// IdleLobby: the logged-in manager with nothing to do, frames at 60 a second,
// one second per iteration. Counters: the CPU of the threads the login started
// (the network thread; net_cpu_pct, % of one core) and of the whole process
// (process_cpu_pct), both over wall time.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>

#include "GameConfig.h"
#include "GameSDK.h"
#include "IGameEvent.h"
#include "Log.h"
#include "LoopbackLogin.h"
#include "MainThread.h"
#include "Room.pb.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::TestFrame;
using testing_support::TestGameServer;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPlayerCountCmd = 216;
constexpr auto kFrame = std::chrono::microseconds(16667);

std::string playerCountsFrame() {
    tutorial::Ans_GetPlayerNum m;
    for (int i = 0; i < 20; ++i) {
        m.add_senceids(i + 1);
        m.add_nums(1000 + i);
    }
    return TestFrame::answer(kPlayerCountCmd, m.SerializeAsString());
}

void servePlayerCounts(TestGameServer& server) {
    std::string frame = playerCountsFrame();
    server.answer(kPlayerCountCmd,
                  [frame](const TestFrame&) { return std::vector<std::string>{frame}; });
}

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct EventClock : IGameEvent {
    void onGameEvent(int, int eventId, void*) override {
        if (eventId == 102) loggedIn = true;
        if (eventId != 113) return;
        ++counts;
        last = Clock::now();
    }
    bool loggedIn = false;
    int counts = 0;
    Clock::time_point last;
};

// The ids of this process's threads.
std::set<long> threadIds() {
    std::set<long> ids;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') ids.insert(std::stol(entry->d_name));
        closedir(dir);
    }
    return ids;
}

// Nanoseconds a thread has run (0 when it is gone).
uint64_t threadRunNanos(long tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/schedstat");
    uint64_t ran = 0;
    in >> ran;
    return ran;
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The manager logged in on its own loopback server, pumped at 60 frames a
// second on this thread.
class LoggedInLobby {
public:
    LoggedInLobby() {
        engine::setLogSink([](std::string_view) {});
        servePlayerCounts(server);
        bench_support::answerLogins(server);
        m_previousConfig = g_pGameConfig;
        bench_support::configureOneServer(m_config, server.port());
        g_pGameConfig = &m_config;
        std::set<long> before = threadIds();
        sdk.addListener(&events);
        PlatUserInfo user;
        user.userId = 42;
        sdk.init(7, &user);
        ok = framesUntil([&] { return events.loggedIn; }, std::chrono::seconds(10));
        // The start-up answers (one of them 113) are let through first.
        int counted = events.counts;
        framesUntil([&] { return events.counts > counted; }, std::chrono::seconds(2));
        for (int i = 0; i < 30; ++i) frame();
        for (long id : threadIds())
            if (!before.count(id)) started.push_back(id);
    }
    ~LoggedInLobby() {
        sdk.removeListener(&events);
        g_pGameConfig = m_previousConfig;
        engine::setLogSink({});
    }
    LoggedInLobby(const LoggedInLobby&) = delete;
    LoggedInLobby& operator=(const LoggedInLobby&) = delete;

    // One frame of the main thread, then a sleep until the next is due.
    void frame() {
        engine::drainMainThreadQueue();
        sdk.onGameSDKUpdate();
        sleepUntilNextFrame();
    }
    void sleepUntilNextFrame() {
        m_next += kFrame;
        Clock::time_point now = Clock::now();
        if (m_next < now) m_next = now;  // behind: no catching up in a burst
        std::this_thread::sleep_until(m_next);
    }
    // Sleeps into the current frame's interval, up to `fraction` of it.
    void sleepInto(double fraction) {
        std::this_thread::sleep_until(
            m_next + std::chrono::duration_cast<Clock::duration>(kFrame * fraction));
    }
    template <class Done>
    bool framesUntil(Done done, Clock::duration limit) {
        Clock::time_point end = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > end) return false;
            frame();
        }
        return true;
    }

    TestGameServer server;
    GameSDK sdk;
    EventClock events;
    bool ok = false;
    std::vector<long> started;  // threads the login started that still run

private:
    GameConfig m_config;
    GameConfig* m_previousConfig = nullptr;
    Clock::time_point m_next = Clock::now();
};

// A plain blocking socket to a server of its own: send, then recv and parse
// until the answer is whole.
class BareLoop {
public:
    BareLoop() {
        servePlayerCounts(server);
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(server.port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ok = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
             server.waitForConnection(1);
    }
    ~BareLoop() {
        if (m_fd != -1) ::close(m_fd);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    bool request() {
        TestFrame request;
        request.cmdId = kPlayerCountCmd;
        request.flags = 1;
        std::string bytes = request.encode();
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(bytes.size()) &&
               receive();
    }
    // One answer frame, received and parsed.
    bool receive() {
        for (;;) {
            if (m_held.size() >= 16) {
                TestFrame head = TestFrame::decodeHeader(m_held.data());
                if (head.length < 16) return false;
                if (m_held.size() >= head.length) {
                    tutorial::Ans_GetPlayerNum answer;
                    bool parsed = answer.ParseFromArray(m_held.data() + 16,
                                                        static_cast<int>(head.length - 16));
                    m_held.erase(0, head.length);
                    benchmark::DoNotOptimize(answer);
                    return parsed;
                }
            }
            char chunk[4096];
            ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            m_held.append(chunk, static_cast<size_t>(n));
        }
    }

    TestGameServer server;
    bool ok = false;

private:
    int m_fd = -1;
    std::string m_held;
};

void RequestAndPush(benchmark::State& state) {
    testing_support::ScopedWritablePath writable;
    LoggedInLobby lobby;
    BareLoop bare;
    if (!lobby.ok || !bare.ok) {
        state.SkipWithError("no loopback login");
        return;
    }
    const std::string push = playerCountsFrame();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> phase(0.0, 1.0);
    std::vector<double> requests, pushes, bareRequests, barePushes;
    IGameManager* manager = lobby.sdk.getGameManager();
    for (auto _ : state) {
        // A request made in a frame, as a touch handler makes it.
        int before = lobby.events.counts;
        Clock::time_point asked = Clock::now();
        manager->reqOnline();
        if (!lobby.framesUntil([&] { return lobby.events.counts > before; },
                               std::chrono::seconds(5))) {
            state.SkipWithError("a request was not answered");
            return;
        }
        requests.push_back(millis(lobby.events.last - asked));

        // A push at a random moment between two frames.
        before = lobby.events.counts;
        lobby.sleepInto(phase(random));
        Clock::time_point pushed = Clock::now();
        lobby.server.send(push);
        lobby.sleepUntilNextFrame();
        if (!lobby.framesUntil([&] { return lobby.events.counts > before; },
                               std::chrono::seconds(5))) {
            state.SkipWithError("a push did not arrive");
            return;
        }
        pushes.push_back(millis(lobby.events.last - pushed));

        Clock::time_point t0 = Clock::now();
        bool answered = bare.request();
        Clock::time_point t1 = Clock::now();
        bool received = bare.server.send(push) && bare.receive();
        Clock::time_point t2 = Clock::now();
        if (!answered || !received) {
            state.SkipWithError("the bare loop lost its server");
            return;
        }
        bareRequests.push_back(millis(t1 - t0));
        barePushes.push_back(millis(t2 - t1));
    }
    double request = median(requests), push_ = median(pushes);
    double bareRequest = median(bareRequests), barePush = median(barePushes);
    state.counters["request_ms"] = request;
    state.counters["request_bare_ms"] = bareRequest;
    state.counters["request_ratio"] = bareRequest > 0 ? request / bareRequest : 0;
    state.counters["request_min_ms"] = *std::min_element(requests.begin(), requests.end());
    state.counters["request_max_ms"] = *std::max_element(requests.begin(), requests.end());
    state.counters["push_ms"] = push_;
    state.counters["push_bare_ms"] = barePush;
    state.counters["push_ratio"] = barePush > 0 ? push_ / barePush : 0;
    state.counters["push_min_ms"] = *std::min_element(pushes.begin(), pushes.end());
    state.counters["push_max_ms"] = *std::max_element(pushes.begin(), pushes.end());
}
BENCHMARK(RequestAndPush)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void IdleLobby(benchmark::State& state) {
    testing_support::ScopedWritablePath writable;
    LoggedInLobby lobby;
    if (!lobby.ok) {
        state.SkipWithError("no loopback login");
        return;
    }
    auto threadsRan = [&] {
        uint64_t sum = 0;
        for (long id : lobby.started) sum += threadRunNanos(id);
        return sum;
    };
    uint64_t netBefore = threadsRan();
    double cpuBefore = processCpuSeconds();
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) lobby.frame();
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["net_cpu_pct"] =
        100.0 * static_cast<double>(threadsRan() - netBefore) / 1e9 / wall;
    state.counters["process_cpu_pct"] = 100.0 * (processCpuSeconds() - cpuBefore) / wall;
    state.counters["net_threads"] = static_cast<double>(lobby.started.size());
}
BENCHMARK(IdleLobby)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(6.0);

}  // namespace
