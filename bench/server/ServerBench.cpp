// The frame loop against bare parsing of the same bodies, and the main-thread
// pump's per-frame cost. Read the ratios: FrameLoop/* next to BareParse/*.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameReceiver.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "ISvrNetEvent.h"
#include "Log.h"
#include "MyMutex.h"
#include "Normal.pb.h"
#include "Rank.pb.h"
#include "TestFrame.h"

using testing_support::TestFrame;

namespace {

class QuietListener : public ISvrNetEvent {
public:
    void onGameserverMsg(MsgHead, std::unique_ptr<google::protobuf::MessageLite> m) override {
        benchmark::DoNotOptimize(m.get());
        ++frames;
    }
    void onDecodeError(MsgHead) override { ++frames; }
    void onNetConnect(bool) override {}
    void onNetClose() override {}
    void onError(MsgHead, const char*, int) override {}
    void onHeartReq() override {}
    int frames = 0;
};

// Typical answers: a short result and a 20-row ranking.
std::vector<std::pair<int, std::string>> typicalBodies() {
    tutorial::Ans_NormalReturn normal;
    normal.set_retcode(0);
    normal.set_retmsg("success");
    rank::Rsp_CoinRankList ranks;
    for (int i = 0; i < 20; ++i) {
        auto* row = ranks.add_msg();
        row->set_nickname("player" + std::to_string(i));
        row->set_picurl("Head/" + std::to_string(1000 + i) + ".png");
        row->set_points(1000 * i);
        row->set_coin(50000 + i);
        row->set_up(i % 3);
        row->set_userid(700000 + i);
    }
    return {{101, normal.SerializeAsString()}, {100022, ranks.SerializeAsString()}};
}

// As many frames of the typical answers as fit in one read.
std::string burst(bool gzip, int* frames) {
    std::string bytes;
    *frames = 0;
    for (;;) {
        for (const auto& [cmd, body] : typicalBodies()) {
            std::string f = gzip ? TestFrame::gzipAnswer(cmd, body) : TestFrame::answer(cmd, body);
            if (bytes.size() + f.size() > 60000) return bytes;
            bytes += f;
            ++*frames;
        }
    }
}

void FrameLoop(benchmark::State& state, bool gzip) {
    MyMutex lock;
    FrameReceiver receiver(lock);
    receiver.registerMessage(101, new tutorial::Ans_NormalReturn);
    receiver.registerMessage(100022, new rank::Rsp_CoinRankList);
    QuietListener listener;
    int frames = 0;
    const std::string bytes = burst(gzip, &frames);
    Lock held(lock);
    for (auto _ : state) {
        receiver.buffer().append(bytes.data(), static_cast<int>(bytes.size()));
        receiver.parse(&listener);
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BareParse(benchmark::State& state) {
    tutorial::Ans_NormalReturn normal;
    rank::Rsp_CoinRankList ranks;
    int frames = 0;
    burst(false, &frames);
    auto bodies = typicalBodies();
    int64_t bytesPerRound = 0;
    for (auto& b : bodies) bytesPerRound += static_cast<int64_t>(b.second.size() + 16);
    for (auto _ : state) {
        for (int i = 0; i < frames / 2; ++i) {
            benchmark::DoNotOptimize(normal.ParseFromArray(
                bodies[0].second.data(), static_cast<int>(bodies[0].second.size())));
            benchmark::DoNotOptimize(ranks.ParseFromArray(
                bodies[1].second.data(), static_cast<int>(bodies[1].second.size())));
        }
    }
    state.SetItemsProcessed(state.iterations() * (frames / 2) * 2);
    state.SetBytesProcessed(state.iterations() * (frames / 2) * bytesPerRound);
}

BENCHMARK_CAPTURE(FrameLoop, plain, false);
BENCHMARK_CAPTURE(FrameLoop, gzip, true);
BENCHMARK(BareParse);

// One link that never connects (nothing listens on port 1 of 127.0.0.1).
struct PumpFixture {
    PumpFixture() {
        previous = engine::setLogSink([](const std::string&) {});
        map.addGameServer(1, 1, "127.0.0.1", 1, true, nullptr);
        link = map.getGameServer(1, 1);
    }
    ~PumpFixture() { engine::setLogSink(previous); }
    engine::LogSink previous;
    GameServerManager map;
    GameServer* link;
};

void PumpIdle(benchmark::State& state) {
    PumpFixture f;
    for (auto _ : state) f.map.onGameServerUpdate();
}

// Queue one received answer as the network thread does, then pump it.
void PumpOneQueued(benchmark::State& state) {
    PumpFixture f;
    tutorial::Ans_NormalReturn answer;
    answer.set_retcode(0);
    answer.set_retmsg("success");
    MsgHead head;
    head.cmdId = 101;
    for (auto _ : state) {
        f.link->onGameserverMsg(head, std::make_unique<tutorial::Ans_NormalReturn>(answer));
        f.map.onGameServerUpdate();
    }
}

BENCHMARK(PumpIdle);
BENCHMARK(PumpOneQueued);

}  // namespace
