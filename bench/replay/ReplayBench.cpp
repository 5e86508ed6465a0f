// The replay viewer's jump through a tap on its slider: a recorded 300-move
// game with encounters and engineer runs, written by the game controller's
// writer and read by the store; the tap on the slider where the step lies
// rebuilds the board from its start position and replays silently up to that
// step, as the product does it (the log taken by a sink). Next to it, in the
// same iterations, one step of the replay as it plays: the next move animated
// along its path, its outcome applied on the frame that ends the animation.
// Read the counters: "jump_median_ms" (the goal: under 1 ms), "jump_ms" (the
// mean), "step_ms", "ratio" (jump over one step) and "start_ms", the rebuild
// of the start position alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Director.h"
#include "Scene.h"
#include "FileUtils.h"
#include "InputSimulator.h"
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
const int kEngineer = 2;
enum Side { kNone = 0, kBlue = 1, kRed = 2 };
enum Outcome { kPlain = 1, kMoverWins = 2, kMoverTaken = 3, kBothTaken = 4 };

struct Cell {
    int side = kNone;
    int id = 0;
};
using Board = std::array<std::array<Cell, 12>, 5>;

bool onBoard(int x, int y) {
    return x >= 0 && x < 5 && y >= 0 && y < 12;
}

// The railway lines a run follows: rows 1, 5, 6 and 10, and the side
// columns between rows 1 and 10.
bool railway(int x, int y) {
    return y == 1 || y == 5 || y == 6 || y == 10 || ((x == 0 || x == 4) && y >= 1 && y <= 10);
}

struct Move {
    int fromX, fromY, toX, toY, outcome;
};

// The farthest empty cell an engineer of the side reaches along a straight
// railway, two cells away at least.
bool engineerRun(const Board& b, int side, Move* out) {
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 12; ++y) {
            if (b[x][y].side != side || b[x][y].id != kEngineer || !railway(x, y)) continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int n = 0;
                while (onBoard(x + (n + 1) * dx, y + (n + 1) * dy) &&
                       railway(x + (n + 1) * dx, y + (n + 1) * dy) &&
                       b[x + (n + 1) * dx][y + (n + 1) * dy].side == kNone)
                    ++n;
                if (n >= 2) {
                    *out = {x, y, x + n * dx, y + n * dy, kPlain};
                    return true;
                }
            }
        }
    }
    return false;
}

// A piece of the side next to one of the other side: an encounter.
bool encounter(const Board& b, int side, int m, Move* out) {
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 12; ++y) {
            if (b[x][y].side != side) continue;
            for (auto [dx, dy] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                if (!onBoard(x + dx, y + dy)) continue;
                const Cell& t = b[x + dx][y + dy];
                if (t.side == kNone || t.side == side) continue;
                *out = {x, y, x + dx, y + dy, kMoverWins + m % 3};
                return true;
            }
        }
    return false;
}

// A step of a piece of the side into an empty cell next to it, forwards
// when it can (an engineer first, onto the railway).
bool plainStep(const Board& b, int side, std::mt19937& random, Move* out) {
    const int forward = side == kRed ? 1 : -1;
    std::vector<Move> ahead, any;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 12; ++y) {
            if (b[x][y].side != side) continue;
            for (auto [dx, dy] : {std::pair{0, forward}, {1, 0}, {-1, 0}, {0, -forward}}) {
                if (!onBoard(x + dx, y + dy) || b[x + dx][y + dy].side != kNone) continue;
                Move m{x, y, x + dx, y + dy, kPlain};
                (dy == forward ? ahead : any).push_back(m);
                if (dy == forward && b[x][y].id == kEngineer) {
                    *out = m;
                    return true;
                }
            }
        }
    const std::vector<Move>& from = ahead.empty() ? any : ahead;
    if (from.empty()) return false;
    *out = from[random() % from.size()];
    return true;
}

void play(Board& b, const Move& m) {
    Cell mover = b[m.fromX][m.fromY];
    b[m.fromX][m.fromY] = Cell();
    if (m.outcome == kPlain || m.outcome == kMoverWins) b[m.toX][m.toY] = mover;
    if (m.outcome == kBothTaken) b[m.toX][m.toY] = Cell();
}

// Both sides full on rows 0 to 4 and 7 to 11, two engineers of each in its
// front row; the moves alternate, red first: an engineer run along a
// railway where one is open (every tenth move and the next), an encounter
// every fifteenth (the mover wins, is taken, or both go), else a step.
JunQi::Ans_Replay game() {
    JunQi::Ans_Replay replay;
    replay.set_gameendtime("2014-12-05 20:31:07");
    replay.set_armynickname("Bob");
    replay.set_result(1);
    replay.set_camp(0);
    Board board;
    std::string codes;
    for (int i = 0; i < 60; ++i) {
        // The record's order: from the far row down, five cells a row.
        const int row = 11 - i / 5, col = i % 5;
        const bool full = row <= 4 || row >= 7;
        int id = full ? 1 + (i % 12) : 0;
        if ((row == 4 || row == 7) && (col == 1 || col == 3)) id = kEngineer;
        if (id) board[col][row] = Cell{i < 30 ? kBlue : kRed, id};
        codes += (i ? "|" : "") + std::to_string(id);
    }
    replay.set_chessboard(codes);
    std::mt19937 random(11);
    int written = 0;
    for (int m = 0; m < kMoves; ++m) {
        const int side = m % 2 == 0 ? kRed : kBlue;
        Move move{};
        const bool found = ((m % 10 < 2) && engineerRun(board, side, &move)) ||
                           (m % 15 == 2 && encounter(board, side, m, &move)) ||
                           plainStep(board, side, random, &move);
        if (!found) break;
        play(board, move);
        JunQi::ActionInfos* a = replay.add_actions();
        a->set_action(0);
        a->set_step(m + 1);
        a->set_result(std::to_string(move.outcome));
        // Server cells of the red player: the local cell plus one.
        a->set_startx(move.fromX + 1);
        a->set_starty(move.fromY + 1);
        a->set_endx(move.toX + 1);
        a->set_endy(move.toY + 1);
        ++written;
    }
    JunQi::ActionInfos* end = replay.add_actions();
    end->set_action(1);
    end->set_step(written);
    end->set_result("2");
    end->set_startx(1);
    end->set_starty(1);
    end->set_endx(1);
    end->set_endy(1);
    return replay;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A finger on the slider where the percent lies: down and up at one point.
void tapSlider(engine::Slider* slider, int percent) {
    const engine::Size& size = slider->getContentSize();
    const float x = std::min(size.width, size.width * (static_cast<float>(percent) + 0.5f) / 100);
    engine::InputSimulator::touchAt(slider->convertToWorldSpace(engine::Point(x, size.height / 2)));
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
    const JunQi::Ans_Replay replay = game();
    int encounters = 0, runs = 0;
    for (const JunQi::ActionInfos& a : replay.actions()) {
        if (a.action() != 0) continue;
        encounters += a.result() != "1";
        runs += std::abs(a.endx() - a.startx()) + std::abs(a.endy() - a.starty()) >= 2;
    }
    const std::string name = ReplayWriter::write(replay, 1234, 0);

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
        std::vector<double> jumps;
        int reached = 0;
        for (auto _ : state) {
            WallClock::time_point t = WallClock::now();
            tapSlider(slider, percent);
            const double j = millisSince(t);
            jumps.push_back(j);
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
        if (reached != percent * kMoves / 100) state.SkipWithError("the tap did not reach its step");
        state.counters["step"] = reached;
        state.counters["encounters"] = encounters;
        state.counters["runs"] = runs;
        state.counters["jump_median_ms"] = median(jumps);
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
