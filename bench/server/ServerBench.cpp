// The received road against bare parsing of the same bodies, and the
// main-thread pump's per-frame cost, both ending in the real game manager.
//
// ReceivedPath/*: one burst of frames, as one read would bring it, from the
// bytes in the receive buffer to the screens' event: the frame loop, the parse
// into a pooled message, the "recv message" line, the receive queue, then one
// pump pass per frame (the "parse message" line, the command table, the
// answer handler, its record) into the game manager, which caches the record
// and fires its event to a listening screen. The reference, timed in the same
// iteration, parses the same bodies into one reused message per body (gzip
// bodies: inflate + parse). The counter vs_bare is the reference's time over
// ours (1.0 = as fast as bare parsing; the goal is at least 0.5). Every frame
// is checked to have fired its event.
//
// The road is timed twice per iteration, with the engine's log off and on (on
// as the desktop host keeps it: into a file, whose writer thread writes the
// lines out beside the road; the hand-off of a full buffer is timed where it
// falls, and the lines are checked to reach the file): vs_bare is the figure
// with the log off (the manual time), vs_bare_logged with it on, and
// logged_vs_off the time with the log on over the time with it off (the goal
// is below 1.10).
//
// Pump*: one main-thread pass over the game manager's links, idle and with
// one queued 4 KB ranking, its rows as the local server sends them, to
// dispatch into the manager's cache (the time includes freeing the message
// back to its pool and the frame's log line into the log file's buffer; the
// goal is under 5 us).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommandIds.h"
#include "CommandTable.h"
#include "FrameReceiver.h"
#include "GameManager.h"
#include "GameServer.h"
#include "IGameEvent.h"
#include "Log.h"
#include "LogFile.h"
#include "ManagerBodies.h"
#include "MyMutex.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "TestFrame.h"

using testing_support::TestFrame;

namespace {

using Clock = std::chrono::steady_clock;

// What one read brings at most: the receive buffer, less a little.
constexpr size_t kBurstBytes = 60000;

struct Body {
    int cmdId;
    std::string bytes;
};

// Answers of the lobby's every day, each with its cache and event: the
// players per scene, the own profile, a room's 20 tables.
std::vector<Body> typicalBodies() {
    return {{Cmd::kScenePlayerNum, playerCountsBody(20)},
            {Cmd::kUserinfo, userBody("player", 50000)},
            {Cmd::kTableList, tableListBody(7, 1, 20)}};
}

std::vector<Body> tableList1000() {
    return {{Cmd::kTableList, tableListBody(7, 1, 1000)}};
}

// A row as the local server fills it (no second picture, no open id), with
// a nickname of Chinese letters and a head picture's address as players have
// them: texts too long to sit inside a string of their own.
void addRow(rank::Rsp_CoinRankList& ranks) {
    int i = ranks.msg_size();
    auto* row = ranks.add_msg();
    row->set_nickname("\xe7\x8e\xa9\xe5\xae\xb6\xe5\xb0\x8f" + std::to_string(100 + i));
    row->set_picurl("http://127.0.0.1:8080/head/pictures/" + std::to_string(700000 + i) + ".png");
    row->set_points(1000 * i);
    row->set_coin(50000 + i);
    row->set_up(0);
    row->set_userid(700000 + i);
    row->set_win(i);
    row->set_loss(i / 2);
    row->set_equal(i % 3);
    row->set_sex(i % 2);
}

// A ranking of at least that many bytes.
rank::Rsp_CoinRankList coinRanking(size_t atLeastBytes) {
    rank::Rsp_CoinRankList ranks;
    while (ranks.ByteSizeLong() < atLeastBytes) addRow(ranks);
    return ranks;
}

// The bodies repeated, as whole frames, for as many as fit in one read (at
// least one frame).
struct Burst {
    std::string wire;
    std::vector<const Body*> order;    // the body of each frame
    std::vector<std::string> gzipped;  // per body, when gzip
};

Burst makeBurst(const std::vector<Body>& bodies, bool gzip) {
    Burst burst;
    for (const Body& b : bodies) burst.gzipped.push_back(testing_support::gzip(b.bytes));
    for (;;) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            std::string f = gzip ? TestFrame::gzipAnswer(bodies[i].cmdId, bodies[i].bytes)
                                 : TestFrame::answer(bodies[i].cmdId, bodies[i].bytes);
            if (!burst.order.empty() && burst.wire.size() + f.size() > kBurstBytes) return burst;
            burst.wire += f;
            burst.order.push_back(&bodies[i]);
        }
    }
}

// A screen that counts the manager's events.
struct CountingScreen : IGameEvent {
    void onGameEvent(int, int, void* data) override {
        benchmark::DoNotOptimize(data);
        ++events;
    }
    long events = 0;
};

// The log as the desktop host keeps it: on, into a file (the benchmark may
// switch it off and on again around what it times). The file's writer thread
// runs beside what is timed, as in the host.
class ProductLog {
public:
    ProductLog() {
        const char* dir = std::getenv("TMPDIR");
        m_path = std::string(dir ? dir : "/tmp") + "/junqi-bench-" + std::to_string(::getpid()) +
                 ".log";
        m_file.open(m_path);
    }
    ~ProductLog() {
        engine::setLogEnabled(true);
        m_file.close();
        ::unlink(m_path.c_str());
    }
    // Waits until every line is in the file, and answers its size.
    off_t written() {
        m_file.flush();
        struct stat st {};
        return ::stat(m_path.c_str(), &st) == 0 ? st.st_size : 0;
    }

private:
    std::string m_path;
    engine::LogFile m_file;
};

// The game manager with one link that never connects (nothing listens on
// port 1 of 127.0.0.1), so only the benchmark feeds it; its connect failure
// waits in the manager's queue, which the pump never reads. The receiver
// stands for the link's connection and knows every answer type it knows.
struct ManagerFixture {
    ManagerFixture() : receiver(lock) {
        manager.addListener(&screen);
        manager.serverManager().addGameServer(1, 7, "127.0.0.1", 1, false, &manager);
        link = manager.serverManager().getGameServer(1, 7);
        for (int cmdId : CommandTable::registrationList())
            receiver.registerMessage(cmdId, CommandTable::newAnswer(cmdId).release());
    }
    ~ManagerFixture() { manager.removeListener(&screen); }
    void pump() { manager.serverManager().onGameServerUpdate(); }

    CountingScreen screen;
    GameManager manager;
    GameServer* link;
    MyMutex lock;
    FrameReceiver receiver;
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void ReceivedPath(benchmark::State& state, std::vector<Body> (*bodies)(), bool gzip) {
    const std::vector<Body> set = bodies();
    const Burst burst = makeBurst(set, gzip);
    const int frames = static_cast<int>(burst.order.size());

    ProductLog log;
    ManagerFixture f;
    std::vector<std::unique_ptr<google::protobuf::MessageLite>> reference;
    for (const Body& b : set) reference.emplace_back(CommandTable::newAnswer(b.cmdId));

    auto road = [&] {
        Clock::time_point start = Clock::now();
        {
            Lock held(f.lock);
            f.receiver.buffer().append(burst.wire.data(), static_cast<int>(burst.wire.size()));
            f.receiver.parse(f.link);
        }
        // One pump pass a frame, as the desktop host's frame loop does.
        for (int i = 0; i < frames; ++i) f.pump();
        return seconds(Clock::now() - start);
    };
    double ours = 0;
    double logged = 0;
    double bare = 0;
    long expected = 0;
    off_t logBytes = 0;
    // The road with the log off writes no line: the file's size after one
    // road with it on is the size before the next.
    off_t before = log.written();
    for (auto _ : state) {
        engine::setLogEnabled(false);
        const double off = road();
        engine::setLogEnabled(true);
        logged += road();
        const off_t after = log.written();
        if (after <= before) {
            state.SkipWithError("the log lines did not reach the file");
            break;
        }
        logBytes += after - before;
        before = after;

        Clock::time_point start = Clock::now();
        for (const Body* b : burst.order) {
            size_t i = static_cast<size_t>(b - set.data());
            bool ok = gzip ? platmsg::parseGzipBody(*reference[i], burst.gzipped[i].data(),
                                                    burst.gzipped[i].size())
                           : reference[i]->ParseFromArray(b->bytes.data(),
                                                          static_cast<int>(b->bytes.size()));
            benchmark::DoNotOptimize(ok);
        }
        bare += seconds(Clock::now() - start);
        ours += off;
        state.SetIterationTime(off);

        expected += 2 * frames;
        if (f.screen.events != expected) {
            state.SkipWithError("a frame did not reach the screen");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(burst.wire.size()));
    state.counters["frames"] = frames;
    state.counters["vs_bare"] = ours > 0 ? bare / ours : 0;
    state.counters["vs_bare_logged"] = logged > 0 ? bare / logged : 0;
    state.counters["logged_vs_off"] = ours > 0 ? logged / ours : 0;
    state.counters["log_bytes_per_frame"] =
        state.iterations() > 0 ? static_cast<double>(logBytes) / (state.iterations() * frames) : 0;
}

BENCHMARK_CAPTURE(ReceivedPath, typical_plain, &typicalBodies, false)->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, typical_gzip, &typicalBodies, true)->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, tables1000_plain, &tableList1000, false)->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, tables1000_gzip, &tableList1000, true)->UseManualTime();

void PumpIdle(benchmark::State& state) {
    ProductLog log;
    ManagerFixture f;
    for (auto _ : state) f.pump();
}

// One received 4 KB ranking queued by the frame loop, as the network thread
// queues it (not timed), then the pass that dispatches it into the manager
// and frees it back to its pool (timed).
void PumpOneDispatched4K(benchmark::State& state) {
    ProductLog log;
    ManagerFixture f;
    const std::string body = coinRanking(4 * 1024).SerializeAsString();
    const std::string wire = TestFrame::answer(Cmd::kCoinRank, body);
    const size_t rows = static_cast<size_t>(coinRanking(4 * 1024).msg_size());
    std::vector<double> passes;
    for (auto _ : state) {
        {
            Lock held(f.lock);
            f.receiver.buffer().append(wire.data(), static_cast<int>(wire.size()));
            f.receiver.parse(f.link);
        }
        Clock::time_point start = Clock::now();
        f.pump();
        const double pass = seconds(Clock::now() - start);
        state.SetIterationTime(pass);
        passes.push_back(pass);
    }
    std::sort(passes.begin(), passes.end());
    if (!passes.empty()) state.counters["median_us"] = passes[passes.size() / 2] * 1e6;
    if (f.manager.getCoinRank().Msg.size() != rows)
        state.SkipWithError("the ranking did not reach the manager");
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(PumpIdle);
BENCHMARK(PumpOneDispatched4K)->UseManualTime();

}  // namespace
