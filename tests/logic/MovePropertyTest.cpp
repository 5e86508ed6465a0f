#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "CChessLogic.h"
#include "ChessCoord.h"
#include "OwnColor.h"
#include "ReferenceRules.h"

namespace {

// On seeded boards from empty to crowded, with either own colour: for every own piece, the
// cells getChessPath gives, the targets MoveChess accepts and the reference search agree, and
// the path of every legal move is one the rules allow (for an engineer a shortest one).
TEST(MovePropertyTest, QueryMoveCheckAndReferenceSearchAgreeOnGeneratedBoards) {
    const int kBoards = 600;
    int movesChecked = 0;
    int engineerMoves = 0;
    CChessLogic rules;
    for (int seed = 0; seed < kBoards; ++seed) {
        std::mt19937 rng(seed);
        const int own = seed % 2 ? CHESS_COLOR_BLUE : CHESS_COLOR_RED;
        const int other = own == CHESS_COLOR_RED ? CHESS_COLOR_BLUE : CHESS_COLOR_RED;
        ScopedOwnColor colors(own, other);
        const int fill = seed % 25 == 0 ? 0 : static_cast<int>(rng() % 80) + 1;
        tagChessItem board[kBoardWidth][kBoardHeight];
        reference::randomBoard(rng, fill, own, other, board);
        // The one moving piece of an empty board is an engineer, then another piece.
        if (fill == 0) {
            board[rng() % kBoardWidth][1 + rng() % 10] = {
                static_cast<unsigned char>(own),
                static_cast<unsigned char>(seed % 50 == 0 ? CHESS_GONGBING : CHESS_SILING),
                CELL_FACE_UP};
        }

        for (int sx = 0; sx < kBoardWidth; ++sx) {
            for (int sy = 0; sy < kBoardHeight; ++sy) {
                if (board[sx][sy].state == CELL_EMPTY || board[sx][sy].color != own) {
                    continue;
                }
                SCOPED_TRACE(::testing::Message()
                             << "seed " << seed << ", piece " << int(board[sx][sy].code) << " at "
                             << sx << "," << sy << "\n"
                             << reference::picture(board, own));
                const reference::Reach ref = reference::reach(board, {sx, sy}, own);
                std::vector<int> out;
                const bool movable = rules.getChessPath(board, sx, sy, out);
                ASSERT_EQ(movable, ref.movable);
                ASSERT_EQ(movable, rules.AbleMove(own, board, sx, sy));
                if (!movable) {
                    ASSERT_TRUE(out.empty());
                    continue;
                }
                const std::set<int> found(out.begin(), out.end());
                for (int tx = 0; tx < kBoardWidth; ++tx) {
                    for (int ty = 0; ty < kBoardHeight; ++ty) {
                        SCOPED_TRACE(::testing::Message() << "target " << tx << "," << ty);
                        const bool expected = ref.reaches({tx, ty});
                        ASSERT_EQ(found.count(ChessCoord::pack(tx, ty)) > 0, expected);
                        ASSERT_EQ(rules.MoveChess(board, sx, sy, tx, ty, true), expected);
                        if (!expected) {
                            continue;
                        }
                        ++movesChecked;
                        std::vector<reference::Cell> path;
                        for (const ChessPoint& c : rules.getPath()) {
                            path.push_back({c.x, c.y});
                        }
                        ASSERT_EQ(reference::pathFault(board, {sx, sy}, {tx, ty}, path), "");
                        if (board[sx][sy].code == CHESS_GONGBING) {
                            ++engineerMoves;
                            ASSERT_EQ(static_cast<int>(path.size()),
                                      ref.length[reference::indexOf({tx, ty})]);
                        }
                    }
                }
            }
        }
    }
    // The boards give the property plenty to work on.
    EXPECT_GT(movesChecked, 20000);
    EXPECT_GT(engineerMoves, 5000);
}

}  // namespace
