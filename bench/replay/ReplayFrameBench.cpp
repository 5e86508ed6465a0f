// The frame a game ends in: the controller receiving the server's recording
// (command 4001) of the most games one answer may hold, as the product
// handles it (the answer parsed, its files queued for the write thread),
// next to the same answer written on the spot as it was before (parsed, then
// every file written and synced before the frame goes on), in the same
// iterations. Each iteration waits for the queued writes outside the timing,
// so both write the same files to the same disk. Read the counters
// "frame_ms" (the goal: well inside a 60 Hz frame, 16.7 ms), "inline_ms" and
// "ratio" (frame over inline).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "CGameLogic.h"
#include "JunQi.pb.h"
#include "Log.h"
#include "ReplayWriter.h"
#include "TestEnv.h"
#include "WriteQueue.h"

using WallClock = std::chrono::steady_clock;

namespace {

// 64 games of 12 moves each, the last action of each ending its game.
std::string answer() {
    JunQi::Ans_Replay replay;
    replay.set_gameendtime("2014-12-05 20:31:07");
    replay.set_armynickname("Bob");
    replay.set_result(1);
    replay.set_camp(0);
    std::string board;
    for (int i = 0; i < 60; ++i) board += (i ? "|" : "") + std::to_string(i % 13);
    replay.set_chessboard(board);
    for (int g = 0; g < ReplayWriter::kMaxFilesPerAnswer; ++g)
        for (int m = 0; m < 12; ++m) {
            JunQi::ActionInfos* a = replay.add_actions();
            a->set_action(m == 11 ? 1 : 0);
            a->set_step(m + 1);
            a->set_result("1");
            a->set_startx(1 + m % 5);
            a->set_starty(5);
            a->set_endx(1 + m % 5);
            a->set_endy(6);
        }
    return replay.SerializePartialAsString();
}

double millisSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_FrameThatEndsAGame(benchmark::State& state) {
    testing_support::ScopedWritablePath writable;
    engine::setLogSink([](std::string_view) {});
    const std::string bytes = answer();
    CGameLogic logic;
    std::vector<double> frames, inlined;
    for (auto _ : state) {
        WallClock::time_point t = WallClock::now();
        logic.onGameMessage(0, 4001, bytes);
        const double frame = millisSince(t);
        state.PauseTiming();
        WriteQueue::instance()->waitIdle();
        state.ResumeTiming();

        t = WallClock::now();
        JunQi::Ans_Replay replay;
        replay.ParseFromString(bytes);
        benchmark::DoNotOptimize(ReplayWriter::write(replay, 1234, 0));
        inlined.push_back(millisSince(t));
        frames.push_back(frame);
    }
    if (logic.lastReplayFile().empty()) state.SkipWithError("no replay file was written");
    const double f = median(frames), w = median(inlined);
    state.counters["frame_ms"] = f;
    state.counters["inline_ms"] = w;
    state.counters["ratio"] = w > 0 ? f / w : 0;
    engine::setLogSink(nullptr);
}
BENCHMARK(BM_FrameThatEndsAGame)->Unit(benchmark::kMillisecond);

}  // namespace
