// The automatic player's choices on boards set up here: its moves are
// exactly the rules engine's, a capture is preferred but not forced, the
// choice follows the seed, and its placement swaps are permitted ones.
#include "AutoPlayer.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "CChessLogic.h"
#include "ChessLayout.h"
#include "ChessSideColors.h"

namespace {

const int kOwn = CHESS_COLOR_RED;
const int kOther = CHESS_COLOR_BLUE;

class AutoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = chessSideColors();
        chessSideColors().mine = kOwn;
        chessSideColors().other = kOther;
    }
    void TearDown() override { chessSideColors() = m_saved; }

    // Both sides' default placement, the opponent's pieces face down without rank.
    static void openingBoard(tagChessItem board[kBoardWidth][kBoardHeight]) {
        ChessLayout::fill(CHESS_TYPE_WAITING, 1, kOwn, kOther, board);
        for (int x = 0; x < kBoardWidth; ++x)
            for (int y = 0; y < kOwnHalfRows; ++y)
                if (board[x][y].state != CELL_EMPTY)
                    board[x][y] = {kOwn, ChessLayout::defaultCode(x, y), CELL_FACE_UP};
    }

private:
    ChessSideColors m_saved;
};

int packed(ChessPoint a, ChessPoint b) {
    return (a.x << 12) | (a.y << 8) | (b.x << 4) | b.y;
}

// Every (piece, target) pair the rules accept, checked cell by cell.
std::set<int> acceptedMoves(const tagChessItem board[kBoardWidth][kBoardHeight]) {
    CChessLogic rules;
    std::set<int> accepted;
    for (int sx = 0; sx < kBoardWidth; ++sx)
        for (int sy = 0; sy < kBoardHeight; ++sy) {
            if (!rules.AbleMove(kOwn, board, sx, sy)) continue;
            for (int tx = 0; tx < kBoardWidth; ++tx)
                for (int ty = 0; ty < kBoardHeight; ++ty)
                    if (rules.MoveChess(board, sx, sy, tx, ty, true))
                        accepted.insert(packed({(unsigned char)sx, (unsigned char)sy},
                                               {(unsigned char)tx, (unsigned char)ty}));
        }
    return accepted;
}

TEST_F(AutoPlayerTest, ItsMovesAreExactlyTheRulesMovesOnOpeningAndThinnedBoards) {
    tagChessItem board[kBoardWidth][kBoardHeight];
    openingBoard(board);
    std::mt19937 random(7);
    // The opening, then boards with more and more pieces taken off.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        std::vector<AutoPlayer::Move> moves = AutoPlayer::legalMoves(board);
        std::set<int> listed;
        for (const AutoPlayer::Move& m : moves) {
            EXPECT_TRUE(listed.insert(packed(m.from, m.to)).second) << "listed twice";
            const tagChessItem& target = board[m.to.x][m.to.y];
            EXPECT_EQ(m.capture, target.state != CELL_EMPTY && target.color == kOther);
        }
        EXPECT_EQ(listed, acceptedMoves(board));
        if (round == 0) {
            EXPECT_FALSE(moves.empty());
        }
        for (int removed = 0; removed < 6; ++removed) {
            int x = std::uniform_int_distribution<int>(0, kBoardWidth - 1)(random);
            int y = std::uniform_int_distribution<int>(0, kBoardHeight - 1)(random);
            board[x][y] = {0, 0, CELL_EMPTY};
        }
    }
}

TEST_F(AutoPlayerTest, NoMoveWhenOnlyTheFlagAndMinesAreLeft) {
    tagChessItem board[kBoardWidth][kBoardHeight] = {};
    board[1][0] = {kOwn, CHESS_JUNQI, CELL_FACE_UP};
    board[0][0] = {kOwn, CHESS_DILEI, CELL_FACE_UP};
    board[2][6] = {kOther, CHESS_NONE, CELL_FACE_DOWN};
    EXPECT_TRUE(AutoPlayer::legalMoves(board).empty());
}

TEST_F(AutoPlayerTest, ACaptureIsPreferredAndTheSeedDecides) {
    const std::vector<AutoPlayer::Move> moves = {
        {{0, 0}, {0, 1}, false}, {{0, 0}, {1, 0}, false}, {{2, 2}, {2, 3}, false},
        {{4, 4}, {4, 5}, false}, {{3, 3}, {3, 2}, false}, {{1, 5}, {1, 6}, true},
    };
    int captures = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::mt19937 a(seed), b(seed);
        AutoPlayer::Move first = AutoPlayer::choose(moves, a);
        AutoPlayer::Move again = AutoPlayer::choose(moves, b);
        EXPECT_TRUE(first.from == again.from && first.to == again.to) << "seed " << seed;
        bool listed = false;
        for (const AutoPlayer::Move& m : moves) listed |= m.from == first.from && m.to == first.to;
        EXPECT_TRUE(listed);
        captures += first.capture;
    }
    // Three in four by design; one move in six would be a capture by chance.
    EXPECT_GT(captures, 120);
    EXPECT_LT(captures, 190);
    // Without a capture any move may come.
    std::vector<AutoPlayer::Move> quiet(moves.begin(), moves.end() - 1);
    std::set<int> seen;
    std::mt19937 random(3);
    for (int i = 0; i < 200; ++i) {
        AutoPlayer::Move m = AutoPlayer::choose(quiet, random);
        seen.insert(packed(m.from, m.to));
    }
    EXPECT_EQ(seen.size(), quiet.size());
}

TEST_F(AutoPlayerTest, PlacementSwapsArePermittedOnes) {
    tagChessItem board[kBoardWidth][kBoardHeight];
    openingBoard(board);
    CChessLogic rules;
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::mt19937 random(seed);
        ChessPoint a, b;
        ASSERT_TRUE(AutoPlayer::chooseSwap(board, random, &a, &b)) << seed;
        EXPECT_LT(a.y, kOwnHalfRows);
        EXPECT_LT(b.y, kOwnHalfRows);
        EXPECT_NE(board[a.x][a.y].code, board[b.x][b.y].code);
        EXPECT_TRUE(rules.swapChess(board, a.x, a.y, b.x, b.y, false));
    }
    // A flag and a mine that may not change places: no swap.
    tagChessItem two[kBoardWidth][kBoardHeight] = {};
    two[1][0] = {kOwn, CHESS_JUNQI, CELL_FACE_UP};
    two[0][2] = {kOwn, CHESS_DILEI, CELL_FACE_UP};
    std::mt19937 random(1);
    ChessPoint a, b;
    EXPECT_FALSE(AutoPlayer::chooseSwap(two, random, &a, &b));
}

}  // namespace
