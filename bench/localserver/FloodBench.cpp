// A well-behaved client of the local server while other clients attack it.
//
// Each benchmark starts the local server (real listeners and threads, default
// limits, its log written line by line to /dev/null as the program writes
// stderr), times quiet_ms, the mean of 20 probes on the quiet server, then
// starts the attack and times one probe per iteration while it lasts. A probe
// is what a client does first: connect and log in (game server), or connect
// and fetch /recommend (HTTP). Counters: attacked_ms (mean), worst_ms (the
// slowest probe), vs_quiet = attacked_ms / quiet_ms, rss_growth_MB (the
// process's resident memory at the end less before the attack).
//
// Attacks: crowds of idle or half-sent connections (2,000), bursts of valid
// frames (1 to 64 MB) from a client that takes its answers (burst_MBps: how
// fast the server got through the burst, flat when parsing is linear), a
// stream of valid frames from clients that never take their answers, and
// slow or silent HTTP clients.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalClient.h"
#include "LocalServer.h"
#include "ShippedServerFixture.h"
#include "TestEnv.h"
#include "TestFrame.h"

using testing_support::LocalClient;
using testing_support::TestFrame;

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A crowd of 2,000 needs more descriptors than a default soft limit of 1,024.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

class ServerRun {
public:
    ServerRun() : m_sink(std::fopen("/dev/null", "w")) {
        localserver::LocalServer::Options options;
        options.dataFolder = testing_support::shippedServerData();
        options.log = [this](const std::string& line) {
            std::fprintf(m_sink, "[server] %s\n", line.c_str());
        };
        std::string error;
        m_started = m_server.start(options, &error);
    }
    ~ServerRun() {
        m_server.stop();
        std::fclose(m_sink);
    }
    bool started() const { return m_started; }
    int gamePort() const { return m_server.gamePort(); }
    int httpPort() const { return m_server.httpPort(); }

private:
    std::FILE* m_sink;
    localserver::LocalServer m_server;
    bool m_started = false;
};

// A probe answers its time in milliseconds, or a negative number when it failed.
using Probe = std::function<double(const ServerRun&)>;

double loginProbe(const ServerRun& server) {
    Clock::time_point start = Clock::now();
    LocalClient client(server.gamePort());
    if (!client.connected() || client.login(10001, "host-login-key") != 0) return -1;
    return millisSince(start);
}

double recommendProbe(const ServerRun& server) {
    Clock::time_point start = Clock::now();
    httplib::Client http("127.0.0.1", server.httpPort());
    http.set_read_timeout(30);
    auto res = http.Get("/recommend?gameId=1001");
    if (!res || res->status != 200) return -1;
    return millisSince(start);
}

// Something that goes on while it lives.
class Attack {
public:
    virtual ~Attack() = default;
};

// Connections that each send the same bytes (perhaps none), then nothing.
class Crowd : public Attack {
public:
    Crowd(int port, int count, const std::string& bytes) {
        for (int i = 0; i < count; ++i) {
            m_clients.push_back(std::make_unique<LocalClient>(port));
            if (!bytes.empty())
                (void)!::send(m_clients.back()->fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

private:
    std::vector<std::unique_ptr<LocalClient>> m_clients;
};

// Clients that send the same bytes over and over, as fast as the server
// lets them, and read (or never read) what comes back.
class Stream : public Attack {
public:
    Stream(int port, int clients, const std::string& bytes, bool reading) {
        for (int i = 0; i < clients; ++i) {
            m_clients.push_back(std::make_unique<LocalClient>(port));
            int fd = m_clients.back()->fd();
            m_threads.emplace_back([this, fd, bytes] {
                while (!m_stop && ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0) {
                }
            });
            if (reading) m_threads.emplace_back([fd] { drain(fd); });
        }
    }
    ~Stream() override {
        m_stop = true;
        for (auto& client : m_clients) ::shutdown(client->fd(), SHUT_RDWR);
        for (std::thread& t : m_threads) t.join();
    }
    static long drain(int fd) {
        long total = 0;
        char chunk[65536];
        for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) total += n;
        return total;
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::unique_ptr<LocalClient>> m_clients;
    std::vector<std::thread> m_threads;
};

// HTTP clients that keep a request line coming one byte every 100 ms, and
// come again when the server closes them.
class SlowLoris : public Attack {
public:
    SlowLoris(int port, int count) : m_port(port), m_clients(static_cast<size_t>(count)) {
        for (auto& client : m_clients) client = std::make_unique<LocalClient>(m_port);
        m_thread = std::thread([this] { trickle(); });
    }
    ~SlowLoris() override {
        m_stop = true;
        m_thread.join();
    }

private:
    void trickle() {
        static const std::string kRequest =
            "GET /recommend?gameId=1001 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        size_t at = 0;
        while (!m_stop) {
            for (auto& client : m_clients) {
                char byte = kRequest[at % kRequest.size()];
                if (::send(client->fd(), &byte, 1, MSG_NOSIGNAL) != 1)
                    client = std::make_unique<LocalClient>(m_port);
            }
            ++at;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    int m_port;
    std::vector<std::unique_ptr<LocalClient>> m_clients;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::string heartbeats(size_t bytes) {
    std::string one = TestFrame::answer(105, std::string());
    std::string all;
    all.reserve(bytes);
    while (all.size() + one.size() <= bytes) all += one;
    return all;
}

// The probe times of one benchmark, and its counters.
struct Figures {
    double quiet = 0;
    double total = 0;
    double worst = 0;
    long probes = 0;

    void add(double ms) {
        total += ms;
        worst = std::max(worst, ms);
        ++probes;
    }
    void report(benchmark::State& state) const {
        double mean = probes ? total / static_cast<double>(probes) : 0;
        state.counters["quiet_ms"] = quiet;
        state.counters["attacked_ms"] = mean;
        state.counters["worst_ms"] = worst;
        state.counters["vs_quiet"] = quiet > 0 ? mean / quiet : 0;
    }
};

// A started server, its quiet figure taken; null (the benchmark skipped)
// when it did not start.
std::unique_ptr<ServerRun> quietServer(benchmark::State& state, const Probe& probe,
                                       Figures* figures) {
    raiseDescriptorLimit();
    auto server = std::make_unique<ServerRun>();
    if (!server->started()) {
        state.SkipWithError("the local server did not start");
        return nullptr;
    }
    for (int i = 0; i < 20; ++i) figures->quiet += probe(*server) / 20;
    return server;
}

using AttackFn = std::function<std::unique_ptr<Attack>(const ServerRun&)>;

void underAttack(benchmark::State& state, const Probe& probe, const AttackFn& start) {
    Figures figures;
    std::unique_ptr<ServerRun> server = quietServer(state, probe, &figures);
    if (!server) return;
    double before = residentMB();
    std::unique_ptr<Attack> attack = start(*server);
    for (auto _ : state) {
        double ms = probe(*server);
        if (ms < 0) {
            state.SkipWithError("the probe failed during the attack");
            break;
        }
        state.SetIterationTime(ms / 1000);
        figures.add(ms);
    }
    double after = residentMB();
    attack.reset();
    figures.report(state);
    state.counters["rss_growth_MB"] = after - before;
}

void IdleConnections(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    underAttack(state, loginProbe, [count](const ServerRun& s) {
        return std::make_unique<Crowd>(s.gamePort(), count, std::string());
    });
}

void HalfHeaders(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    std::string half = TestFrame::answer(105, std::string()).substr(0, 8);
    underAttack(state, loginProbe, [count, half](const ServerRun& s) {
        return std::make_unique<Crowd>(s.gamePort(), count, half);
    });
}

// Frames that never stop from clients that never take their answers (0) or
// take them (1): the server is to stay small and keep answering logins.
void FrameStream(benchmark::State& state) {
    bool reading = state.range(0) != 0;
    std::string chunk = heartbeats(64 << 10);
    underAttack(state, loginProbe, [reading, chunk](const ServerRun& s) {
        return std::make_unique<Stream>(s.gamePort(), 4, chunk, reading);
    });
}

void HttpSlowLoris(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    underAttack(state, recommendProbe, [count](const ServerRun& s) {
        return std::make_unique<SlowLoris>(s.httpPort(), count);
    });
}

void HttpIdle(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    underAttack(state, recommendProbe, [count](const ServerRun& s) {
        return std::make_unique<Crowd>(s.httpPort(), count, std::string());
    });
}

// One burst of MB megabytes of heartbeats per iteration from a client that
// takes its answers; logins are timed one after another while the burst is
// being answered (the iteration's time is their mean).
void FrameBurst(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0)) << 20;
    const std::string burst = heartbeats(bytes);
    const long answerBytes = static_cast<long>(burst.size() / 16 * 18);
    Figures figures;
    std::unique_ptr<ServerRun> server = quietServer(state, loginProbe, &figures);
    if (!server) return;
    double burstSeconds = 0;
    for (auto _ : state) {
        LocalClient flooder(server->gamePort());
        int fd = flooder.fd();
        std::atomic<long> answered{0};
        Clock::time_point start = Clock::now();
        std::thread writer([&] { (void)!::send(fd, burst.data(), burst.size(), MSG_NOSIGNAL); });
        std::thread reader([&] {
            char chunk[65536];
            for (ssize_t n; answered < answerBytes && (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
                answered += n;
        });
        bool ok = testing_support::waitFor([&] { return answered > 0; });
        double sum = 0;
        long count = 0;
        while (ok && answered < answerBytes) {
            double ms = loginProbe(*server);
            ok = ms >= 0;
            sum += ms;
            ++count;
            figures.add(ms);
        }
        reader.join();
        burstSeconds += millisSince(start) / 1000;
        writer.join();
        if (!ok || answered < answerBytes) {
            state.SkipWithError("a login or a burst answer failed");
            break;
        }
        state.SetIterationTime(count ? sum / static_cast<double>(count) / 1000 : 0);
    }
    figures.report(state);
    state.counters["logins"] = static_cast<double>(figures.probes);
    state.counters["burst_MBps"] = burstSeconds > 0
                                       ? static_cast<double>(state.iterations()) *
                                             static_cast<double>(bytes >> 20) / burstSeconds
                                       : 0;
}

}  // namespace

BENCHMARK(IdleConnections)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HalfHeaders)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameBurst)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(64)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FrameStream)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HttpSlowLoris)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HttpIdle)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
