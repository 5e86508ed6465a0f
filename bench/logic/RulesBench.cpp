// The rules engine next to a breadth-first search of the same moves (the reference search of
// the rules tests, with its tables built once and nothing allocated per search) on the same
// boards, timed in the same loop, interleaved, so that drift of the machine touches both alike.
// Each benchmark reports the engine's time (manual time) and the counter x_bfs: the engine's
// time per call over the search's time per search of the same pieces; the goal is below 3.
//
// Arguments: the kind of board (0 nearly empty, 1 mid-game, 2 crowded) and which pieces move
// (0 every movable own piece, 1 the engineers only, whose railway search is the costly part).

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "CChessLogic.h"
#include "ChessSideColors.h"
#include "ReferenceRules.h"
#include "TableReach.h"

namespace {

using Clock = std::chrono::steady_clock;

struct BenchBoard {
    tagChessItem cells[kBoardWidth][kBoardHeight];
    std::vector<ChessPoint> movers;
};

enum BoardKind { NEARLY_EMPTY = 0, MID_GAME = 1, CROWDED = 2 };

const char* const kKindNames[] = {"nearly empty", "mid-game", "crowded"};

// A nearly empty board: one or two scattered pieces, and an own engineer and regiment
// commander on the railway, where the searches reach furthest.
void nearlyEmptyBoard(std::mt19937& rng, int own, int other, BenchBoard& b) {
    reference::randomBoard(rng, 2, own, other, b.cells);
    const unsigned char movers[] = {CHESS_GONGBING, CHESS_TUANZHANG};
    for (unsigned char code : movers) {
        for (;;) {
            const reference::Cell c{static_cast<int>(rng() % kBoardWidth),
                                    static_cast<int>(rng() % kBoardHeight)};
            tagChessItem& cell = b.cells[c.x][c.y];
            if (reference::isRail(c) && cell.state == CELL_EMPTY) {
                cell = {static_cast<unsigned char>(own), code, CELL_FACE_UP};
                break;
            }
        }
    }
}

std::vector<BenchBoard> makeBoards(int kind, bool engineersOnly) {
    const int own = chessSideColors().mine;
    const int other = chessSideColors().other;
    std::mt19937 rng(20240611 + kind);
    CChessLogic rules;
    std::vector<BenchBoard> out(64);
    for (BenchBoard& b : out) {
        if (kind == NEARLY_EMPTY) {
            nearlyEmptyBoard(rng, own, other, b);
        } else {
            const int fill = kind == MID_GAME ? 30 + static_cast<int>(rng() % 31)
                                              : 70 + static_cast<int>(rng() % 21);
            reference::randomBoard(rng, fill, own, other, b.cells);
        }
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                const bool engineer = b.cells[x][y].code == CHESS_GONGBING;
                if (rules.AbleMove(own, b.cells, x, y) && (engineer || !engineersOnly)) {
                    b.movers.push_back(
                        {static_cast<unsigned char>(x), static_cast<unsigned char>(y)});
                }
            }
        }
    }
    return out;
}

// Times callsPerPiece calls of engine per movable piece against one reference search per
// piece, over the whole board set in every iteration.
template <typename Engine>
void sideBySide(benchmark::State& state, int callsPerPiece, Engine engine) {
    const int kind = static_cast<int>(state.range(0));
    const std::vector<BenchBoard> set = makeBoards(kind, state.range(1) != 0);
    const int own = chessSideColors().mine;
    CChessLogic rules;
    reference::TableReach search;
    for (const BenchBoard& b : set) {
        for (const ChessPoint& m : b.movers) {
            if (search.reach(b.cells, {m.x, m.y}, own).length !=
                reference::reach(b.cells, {m.x, m.y}, own).length) {
                state.SkipWithError("the table search disagrees with the reference search");
                return;
            }
        }
    }
    double engineSeconds = 0;
    double searchSeconds = 0;
    int64_t pieces = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (const BenchBoard& b : set) {
            for (const ChessPoint& m : b.movers) {
                engine(rules, b, m);
            }
        }
        const Clock::time_point middle = Clock::now();
        for (const BenchBoard& b : set) {
            for (const ChessPoint& m : b.movers) {
                benchmark::DoNotOptimize(&search.reach(b.cells, {m.x, m.y}, own));
                ++pieces;
            }
        }
        const Clock::time_point end = Clock::now();
        const double engineTime = std::chrono::duration<double>(middle - start).count();
        engineSeconds += engineTime;
        searchSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(engineTime);
    }
    state.SetItemsProcessed(pieces * callsPerPiece);
    state.SetLabel(std::string(kKindNames[kind]) + (state.range(1) ? ", engineers" : ""));
    if (pieces > 0 && searchSeconds > 0) {
        state.counters["x_bfs"] = engineSeconds / callsPerPiece / searchSeconds;
    }
}

void BM_GetChessPath(benchmark::State& state) {
    std::vector<int> out;
    sideBySide(state, 1, [&out](CChessLogic& rules, const BenchBoard& b, ChessPoint m) {
        benchmark::DoNotOptimize(rules.getChessPath(b.cells, m.x, m.y, out));
    });
}

// Every cell of the board as the target, so the counter reads per target.
void BM_MoveChess(benchmark::State& state) {
    sideBySide(state, kBoardWidth * kBoardHeight,
               [](CChessLogic& rules, const BenchBoard& b, ChessPoint m) {
                   for (int x = 0; x < kBoardWidth; ++x) {
                       for (int y = 0; y < kBoardHeight; ++y) {
                           benchmark::DoNotOptimize(rules.MoveChess(b.cells, m.x, m.y, x, y, true));
                       }
                   }
               });
}

void boardKinds(benchmark::internal::Benchmark* b) {
    for (int kind : {NEARLY_EMPTY, MID_GAME, CROWDED}) {
        for (int engineersOnly : {0, 1}) {
            b->Args({kind, engineersOnly});
        }
    }
    b->ArgNames({"board", "engineers"})->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_GetChessPath)->Apply(boardKinds);
BENCHMARK(BM_MoveChess)->Apply(boardKinds);

}  // namespace
