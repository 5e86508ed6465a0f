// The rules engine on a fixed set of mid-game boards, next to a plain breadth-first search of
// the same boards: every benchmark walks the whole set once per iteration, so the times read
// as ratios to BM_PlainBfs_PerPiece.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "CChessLogic.h"
#include "ChessSideColors.h"
#include "ReferenceRules.h"

namespace {

struct MidGameBoard {
    tagChessItem cells[kBoardWidth][kBoardHeight];
    std::vector<ChessPoint> movers;
};

const std::vector<MidGameBoard>& boards() {
    static const std::vector<MidGameBoard> set = [] {
        const int own = chessSideColors().mine;
        const int other = chessSideColors().other;
        std::mt19937 rng(20240611);
        CChessLogic rules;
        std::vector<MidGameBoard> out(64);
        for (MidGameBoard& b : out) {
            reference::randomBoard(rng, 30 + static_cast<int>(rng() % 31), own, other, b.cells);
            for (int x = 0; x < kBoardWidth; ++x) {
                for (int y = 0; y < kBoardHeight; ++y) {
                    if (rules.AbleMove(own, b.cells, x, y)) {
                        b.movers.push_back(
                            {static_cast<unsigned char>(x), static_cast<unsigned char>(y)});
                    }
                }
            }
        }
        return out;
    }();
    return set;
}

void BM_GetChessPath_PerPiece(benchmark::State& state) {
    CChessLogic rules;
    std::vector<int> out;
    int64_t calls = 0;
    for (auto _ : state) {
        for (const MidGameBoard& b : boards()) {
            for (const ChessPoint& m : b.movers) {
                benchmark::DoNotOptimize(rules.getChessPath(b.cells, m.x, m.y, out));
                ++calls;
            }
        }
    }
    state.SetItemsProcessed(calls);
}

void BM_MoveChess_PerPieceAllCells(benchmark::State& state) {
    CChessLogic rules;
    int64_t calls = 0;
    for (auto _ : state) {
        for (const MidGameBoard& b : boards()) {
            for (const ChessPoint& m : b.movers) {
                for (int x = 0; x < kBoardWidth; ++x) {
                    for (int y = 0; y < kBoardHeight; ++y) {
                        benchmark::DoNotOptimize(rules.MoveChess(b.cells, m.x, m.y, x, y, true));
                    }
                }
                calls += kBoardWidth * kBoardHeight;
            }
        }
    }
    state.SetItemsProcessed(calls);
}

void BM_PlainBfs_PerPiece(benchmark::State& state) {
    const int own = chessSideColors().mine;
    int64_t calls = 0;
    for (auto _ : state) {
        for (const MidGameBoard& b : boards()) {
            for (const ChessPoint& m : b.movers) {
                benchmark::DoNotOptimize(reference::reach(b.cells, {m.x, m.y}, own));
                ++calls;
            }
        }
    }
    state.SetItemsProcessed(calls);
}

BENCHMARK(BM_PlainBfs_PerPiece)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetChessPath_PerPiece)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveChess_PerPieceAllCells)->Unit(benchmark::kMicrosecond);

}  // namespace
