// The replay viewer's jump: a recorded 300-move game, written by the game
// controller's writer and read by the store, rebuilt from its start position
// and replayed silently up to the step the slider asks for, as the product
// does it (the pieces' UI tree read for each piece, the log taken by a sink).
// Next to it, in the same iterations, one step of the replay as it plays:
// the next move animated along its path, its outcome applied on the frame
// that ends the animation. Read the counters: "jump_ms" (the goal: under
// 5 ms for any step), "step_ms", "ratio" (jump over one step) and
// "start_ms", the rebuild of the start position alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Director.h"
#include "Scene.h"
#include "FileUtils.h"
#include "JunQi.pb.h"
#include "Log.h"
#include "PlayBack.h"
#include "PlayBackLayer.h"
#include "ReplayWriter.h"
#include "Slider.h"
#include "TestEnv.h"

using WallClock = std::chrono::steady_clock;

namespace {

const int kMoves = 300;

// Both sides full on rows 0 to 4 and 7 to 11; each move steps a piece of
// the front row into the empty row before it and the next one back.
JunQi::Ans_Replay game() {
    JunQi::Ans_Replay replay;
    replay.set_gameendtime("2014-12-05 20:31:07");
    replay.set_armynickname("Bob");
    replay.set_result(1);
    replay.set_camp(0);
    std::string board;
    for (int i = 0; i < 60; ++i) {
        const int row = 11 - i / 5;
        const bool full = row <= 4 || row >= 7;
        board += (i ? "|" : "") + std::to_string(full ? 1 + (i % 12) : 0);
    }
    replay.set_chessboard(board);
    for (int m = 0; m < kMoves; ++m) {
        const bool red = m % 2 == 0;
        const int column = (m / 4) % 5;
        const bool out = (m / 2) % 2 == 0;
        const int home = red ? 4 : 7, front = red ? 5 : 6;
        JunQi::ActionInfos* a = replay.add_actions();
        a->set_action(0);
        a->set_step(m + 1);
        a->set_result("1");
        // Server cells of the red player: the local cell plus one.
        a->set_startx(column + 1);
        a->set_starty((out ? home : front) + 1);
        a->set_endx(column + 1);
        a->set_endy((out ? front : home) + 1);
    }
    JunQi::ActionInfos* end = replay.add_actions();
    end->set_action(1);
    end->set_step(kMoves);
    end->set_result("2");
    end->set_startx(1);
    end->set_starty(1);
    end->set_endx(1);
    end->set_endy(1);
    return replay;
}

double millisSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

void BM_JumpToStep(benchmark::State& state) {
    const int percent = static_cast<int>(state.range(0));
    testing_support::ScopedWritablePath writable;
    const std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
    engine::FileUtils::getInstance().setSearchPaths({testing_support::sourceDir() + "/assets/"});
    engine::setLogSink([](std::string_view) {});
    PlayBack::destroyInstance();
    const std::string name = ReplayWriter::write(game(), 1234, 0);

    engine::Director& director = engine::Director::getInstance();
    director.reset();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    director.stepFrame(1.0f / 60);
    PlayBackLayer* viewer = PlayBackLayer::create();
    scene->addChild(viewer);
    viewer->playAuto(name);
    auto* slider = dynamic_cast<engine::Slider*>(engine::Widget::seekByName(viewer, "m_pSlider"));
    if (!slider || viewer->getMaxStep() != kMoves) {
        state.SkipWithError("the replay viewer or its record is missing");
    } else {
        double jump = 0, stepped = 0, start = 0;
        int reached = 0;
        for (auto _ : state) {
            WallClock::time_point t = WallClock::now();
            slider->setPercent(static_cast<float>(percent));
            const double j = millisSince(t);
            reached = viewer->getStep();
            // One step as it plays: a frame long enough to end the animation.
            t = WallClock::now();
            viewer->userAction();
            director.stepFrame(0.5f);
            const double s = millisSince(t);
            t = WallClock::now();
            viewer->initData();
            viewer->refreshUI();
            start += millisSince(t);
            state.SetIterationTime(j / 1000);
            jump += j;
            stepped += s;
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["step"] = reached;
        state.counters["jump_ms"] = jump / n;
        state.counters["step_ms"] = stepped / n;
        state.counters["start_ms"] = start / n;
        state.counters["ratio"] = stepped > 0 ? jump / stepped : 0;
    }
    director.reset();
    PlayBack::destroyInstance();
    engine::setLogSink({});
    engine::FileUtils::getInstance().setSearchPaths(paths);
}

BENCHMARK(BM_JumpToStep)->Arg(1)->Arg(50)->Arg(99)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
