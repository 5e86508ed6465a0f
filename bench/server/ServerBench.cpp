// The received path against bare parsing of the same bodies, and the
// main-thread pump's per-frame cost.
//
// ReceivedPath/*: one burst of frames, as one read would bring it, from the
// bytes in the receive buffer to the messages queued on the product's own
// server link (frame loop, parse into a new message, "recv message" log line,
// queue). Each iteration also times the reference on the same bodies: a bare
// ParseFromArray for plain frames, inflate + ParseFromArray for gzip frames.
// The counter vs_bare is our throughput over the reference's (1.0 = as fast as
// bare parsing). The queue is drained between timings (not timed) and every
// frame is checked delivered.
//
// Pump*: one main-thread pass over a link, idle and with one queued 4 KB
// answer to dispatch (the time includes freeing it).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommandTable.h"
#include "FrameReceiver.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "Log.h"
#include "MessagePool.h"
#include "MyMutex.h"
#include "Normal.pb.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "TestFrame.h"

using testing_support::TestFrame;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNormalCmd = 101;
constexpr int kCoinRankCmd = 100022;
// What one read brings at most: the receive buffer, less a little.
constexpr size_t kBurstBytes = 60000;

struct Body {
    int cmdId;
    std::string bytes;
};

void addRow(rank::Rsp_CoinRankList& ranks) {
    int i = ranks.msg_size();
    auto* row = ranks.add_msg();
    row->set_nickname("player" + std::to_string(i));
    row->set_picurl("Head/" + std::to_string(1000 + i) + ".png");
    row->set_points(1000 * i);
    row->set_coin(50000 + i);
    row->set_up(i % 3);
    row->set_userid(700000 + i);
}

// A ranking of at least that many bytes.
rank::Rsp_CoinRankList coinRanking(size_t atLeastBytes) {
    rank::Rsp_CoinRankList ranks;
    while (ranks.ByteSizeLong() < atLeastBytes) addRow(ranks);
    return ranks;
}

// Typical answers: a short result and a 20-row ranking.
std::vector<Body> typicalBodies() {
    tutorial::Ans_NormalReturn normal;
    normal.set_retcode(0);
    normal.set_retmsg("success");
    rank::Rsp_CoinRankList ranks;
    while (ranks.msg_size() < 20) addRow(ranks);
    return {{kNormalCmd, normal.SerializeAsString()}, {kCoinRankCmd, ranks.SerializeAsString()}};
}

std::vector<Body> bigRanking() {
    return {{kCoinRankCmd, coinRanking(16 * 1024).SerializeAsString()}};
}

// The bodies repeated, as whole frames, for as many as fit in one read.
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
            if (burst.wire.size() + f.size() > kBurstBytes) return burst;
            burst.wire += f;
            burst.order.push_back(&bodies[i]);
        }
    }
}

// Engine log lines are counted, not written: the dispatches tell which frames
// reached the main thread.
class LogCounter {
public:
    LogCounter() {
        m_previous = engine::setLogSink([this](const std::string& line) {
            if (line.compare(0, 14, "parse message ") == 0) ++m_dispatched;
        });
    }
    ~LogCounter() { engine::setLogSink(std::move(m_previous)); }
    long dispatched() const { return m_dispatched; }

private:
    std::atomic<long> m_dispatched{0};
    engine::LogSink m_previous;
};

// One link that never connects (nothing listens on port 1 of 127.0.0.1), so
// only the benchmark feeds it.
struct LinkFixture {
    LinkFixture() {
        map.addGameServer(1, 1, "127.0.0.1", 1, false, nullptr);
        link = map.getGameServer(1, 1);
    }
    LogCounter log;  // before the map: outlives the link's last lines
    GameServerManager map;
    GameServer* link;
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// With `logging` off no line is formatted (the engine's log is switched off
// for the timed part only); with it on every line is formatted and handed to
// a sink, as in a build that writes its log.
void ReceivedPath(benchmark::State& state, std::vector<Body> (*bodies)(), bool gzip,
                  bool logging) {
    const std::vector<Body> set = bodies();
    const Burst burst = makeBurst(set, gzip);
    const int frames = static_cast<int>(burst.order.size());

    LinkFixture f;
    MyMutex lock;
    FrameReceiver receiver(lock);
    for (const Body& b : set) receiver.registerMessage(b.cmdId, CommandTable::newAnswer(b.cmdId).release());
    // The reference parses into one reused message per body.
    std::vector<std::unique_ptr<google::protobuf::MessageLite>> reference;
    for (const Body& b : set) reference.emplace_back(CommandTable::newAnswer(b.cmdId));

    double ours = 0;
    double bare = 0;
    long expected = 0;
    for (auto _ : state) {
        engine::setLogEnabled(logging);
        Clock::time_point start = Clock::now();
        {
            Lock held(lock);
            receiver.buffer().append(burst.wire.data(), static_cast<int>(burst.wire.size()));
            receiver.parse(f.link);
        }
        Clock::time_point parsed = Clock::now();
        engine::setLogEnabled(true);  // the dispatches are counted from the log
        for (const Body* b : burst.order) {
            size_t i = static_cast<size_t>(b - set.data());
            bool ok = gzip ? platmsg::parseGzipBody(*reference[i], burst.gzipped[i].data(),
                                                    burst.gzipped[i].size())
                           : reference[i]->ParseFromArray(b->bytes.data(),
                                                          static_cast<int>(b->bytes.size()));
            benchmark::DoNotOptimize(ok);
        }
        Clock::time_point referenced = Clock::now();
        ours += seconds(parsed - start);
        bare += seconds(referenced - parsed);
        state.SetIterationTime(seconds(parsed - start));

        for (int i = 0; i < frames; ++i) f.map.onGameServerUpdate();
        expected += frames;
        if (f.log.dispatched() != expected) {
            state.SkipWithError("a frame was not delivered");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(burst.wire.size()));
    state.counters["frames"] = frames;
    state.counters["vs_bare"] = ours > 0 ? bare / ours : 0;
}

BENCHMARK_CAPTURE(ReceivedPath, typical_plain, &typicalBodies, false, false)->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, typical_gzip, &typicalBodies, true, false)->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, ranking16k_plain, &bigRanking, false, false)->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, ranking16k_gzip, &bigRanking, true, false)->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, typical_plain_logged, &typicalBodies, false, true)
    ->UseManualTime();
BENCHMARK_CAPTURE(ReceivedPath, ranking16k_plain_logged, &bigRanking, false, true)
    ->UseManualTime();

void PumpIdle(benchmark::State& state) {
    LinkFixture f;
    for (auto _ : state) f.map.onGameServerUpdate();
}

// One received 4 KB answer queued as the network thread does (not timed),
// then the pass that dispatches and frees it, back to its pool (timed).
void PumpOneDispatched4K(benchmark::State& state) {
    LinkFixture f;
    const rank::Rsp_CoinRankList answer = coinRanking(4 * 1024);
    MsgHead head;
    head.cmdId = kCoinRankCmd;
    // Through a pool, as the frame loop hands messages out.
    auto pool = std::make_shared<MessagePool>();
    for (auto _ : state) {
        ReceivedMessage message = pool->take(kCoinRankCmd, answer);
        static_cast<rank::Rsp_CoinRankList&>(*message).CopyFrom(answer);
        f.link->onGameserverMsg(head, std::move(message));
        Clock::time_point start = Clock::now();
        f.map.onGameServerUpdate();
        state.SetIterationTime(seconds(Clock::now() - start));
    }
    if (f.log.dispatched() != static_cast<long>(state.iterations()))
        state.SkipWithError("an answer was not dispatched");
}

BENCHMARK(PumpIdle);
BENCHMARK(PumpOneDispatched4K)->UseManualTime();

}  // namespace
