/*
 * Checks the board's cell predicates, the rule for which pieces may move and the rules for
 * swapping two pieces, against tables written out by hand. The cell tables hold one character a
 * cell with the top row first, so the tests turn the row number round when they read them. The
 * piece tests share a fixture that clears the board before each test and places pieces through one
 * helper. Each swap case is run in both cell orders, and both as a question and as a real swap, so
 * the verdict and its effect on the board are checked together.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "CChessLogic.h"

namespace {

// Every cell of the board, row 11 first: H headquarters, C camp, . off the railway,
// = railway, a digit the railway junction of that index.
const char* const kCells[kBoardHeight] = {
    ".H.H.",  // 11
    "3===7",  // 10
    "=C.C=",  // 9
    "=.C.=",  // 8
    "=C.C=",  // 7
    "2=9=6",  // 6
    "1=8=5",  // 5
    "=C.C=",  // 4
    "=.C.=",  // 3
    "=C.C=",  // 2
    "0===4",  // 1
    ".H.H.",  // 0
};

// getHubByPos of every cell, laid out as above; - is 255. It is read by column and row, so
// it names a junction only on the cells that are one.
const char* const kHubByPos[kBoardHeight] = {
    "--9--",  // 11
    "37977",  // 10
    "--9--",  // 9
    "--9--",  // 8
    "--9--",  // 7
    "26966",  // 6
    "15855",  // 5
    "--9--",  // 4
    "--9--",  // 3
    "--9--",  // 2
    "04944",  // 1
    "--9--",  // 0
};

TEST(CellRulesTest, EveryCellPredicateOverTheWholeBoard) {
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
            // Row y is string kBoardHeight - 1 - y, as the tables start with row 11; the column
            // needs no change. Cell (1, 0) reads the last string's second character, an H.
            const char c = kCells[kBoardHeight - 1 - y][x];
            const bool hub = c >= '0' && c <= '9';
            EXPECT_EQ(CChessLogic::IsHeadquarters(x, y), c == 'H');
            EXPECT_EQ(CChessLogic::IsBarback(x, y), c == 'C');
            EXPECT_EQ(CChessLogic::NotOnRail(x, y), c == 'H' || c == 'C' || c == '.');
            EXPECT_EQ(CChessLogic::inTheHub(x, y), hub);
            const char index = kHubByPos[kBoardHeight - 1 - y][x];
            EXPECT_EQ(CChessLogic::getHubByPos(x, y), index == '-' ? 255 : index - '0');
            // The two tables need to agree on junction cells alone. Cell (1, 1) is plain railway,
            // yet getHubByPos gives 4 for it, so an index means something only after inTheHub has
            // said yes.
            if (hub) {
                EXPECT_EQ(index, c);
            }
        }
    }
}

TEST(CellRulesTest, PredicatesOutsideTheBoard) {
    // The values serve as columns and as rows. 5 is past the last column but is a real row; (1, 5)
    // is a railway cell, so the camp check is still false there.
    for (int v : {-1, 5, 12, 16, 17, 200}) {
        EXPECT_FALSE(CChessLogic::IsBarback(v, 2));
        EXPECT_FALSE(CChessLogic::IsBarback(1, v));
        EXPECT_FALSE(CChessLogic::IsHeadquarters(v, 0));
        EXPECT_FALSE(CChessLogic::inTheHub(v, 5));
    }
    // A cell outside the board counts as off the railway, so true here does not prove that the
    // cell exists. The second cell is a real one, a corner of the top row.
    EXPECT_TRUE(CChessLogic::NotOnRail(2, -1));
    EXPECT_TRUE(CChessLogic::NotOnRail(0, 11));
}

class PieceBoard : public ::testing::Test {
protected:
    // The array has no initialiser, so without this a test would read indeterminate cells. A
    // zeroed cell is an empty one.
    void SetUp() override { std::memset(board, 0, sizeof board); }
    // The casts are needed because brace initialisation does not accept a narrowing from int to
    // unsigned char. The board is indexed by column first, then row.
    void put(int x, int y, int color, int code, int state = CELL_FACE_UP) {
        board[x][y] = {static_cast<unsigned char>(color), static_cast<unsigned char>(code),
                       static_cast<unsigned char>(state)};
    }

    tagChessItem board[kBoardWidth][kBoardHeight];
    CChessLogic rules;
};

using AbleMoveTest = PieceBoard;

TEST_F(AbleMoveTest, OnlyOwnPiecesWithACodeOutsideTheHeadquartersAndNoMines) {
    struct Case {
        int x, y, color, code;
        bool able;
    };
    // A headquarters cell holds even a piece that can move elsewhere: the same code is able at (0,
    // 0) and not at (1, 0) or (3, 11). A mine is fixed wherever it stands.
    const Case cases[] = {
        {0, 0, CHESS_COLOR_RED, CHESS_SILING, true},
        {2, 3, CHESS_COLOR_RED, CHESS_GONGBING, true},  // a camp
        {2, 0, CHESS_COLOR_RED, CHESS_ZHADAN, true},
        {1, 0, CHESS_COLOR_RED, CHESS_SILING, false},
        {3, 0, CHESS_COLOR_RED, CHESS_JUNQI, false},
        {3, 11, CHESS_COLOR_RED, CHESS_SILING, false},
        {0, 1, CHESS_COLOR_RED, CHESS_DILEI, false},
        {4, 4, CHESS_COLOR_BLUE, CHESS_SILING, false},  // another colour
        {0, 7, CHESS_COLOR_RED, CHESS_NONE, false},
        {2, 2, 0, 0, false},  // empty
    };
    // Pieces of earlier cases stay on the board, so each answer has to hold with other pieces
    // around.
    for (const Case& c : cases) {
        put(c.x, c.y, c.color, c.code, c.color == 0 ? CELL_EMPTY : CELL_FACE_UP);
        EXPECT_EQ(rules.AbleMove(CHESS_COLOR_RED, board, c.x, c.y), c.able)
            << c.x << "," << c.y << " code " << c.code;
    }
    EXPECT_FALSE(rules.AbleMove(CHESS_COLOR_RED, board, 5, 0));
    EXPECT_FALSE(rules.AbleMove(CHESS_COLOR_RED, board, 0, -1));
}

using SwapTest = PieceBoard;

TEST_F(SwapTest, SwapRulesInBothCellOrders) {
    const int kOwn = CHESS_COLOR_RED;
    const int kOther = CHESS_COLOR_BLUE;
    struct Case {
        const char* what;
        int x1, y1, color1, code1;
        int x2, y2, color2, code2;
        // SWAP_ALLOWED, or the rule a refusal names (the same either way round).
        CChessLogic::SwapVerdict verdict;
    };
    // Each piece is judged on the cell it would move to: the flag may change between the two
    // headquarters of its row, a mine may go to rows 0 and 1, a bomb stays below row 5. In "bomb
    // with a mine" the bomb may go to row 1, but the mine would land in row 4, so the mine's rule
    // is the one named.
    const Case cases[] = {
        {"flag between the headquarters", 1, 0, kOwn, CHESS_JUNQI, 3, 0, kOwn, CHESS_SILING,
         CChessLogic::SWAP_ALLOWED},
        {"flag forward", 1, 0, kOwn, CHESS_JUNQI, 1, 1, kOwn, CHESS_SILING, CChessLogic::SWAP_FLAG},
        {"flag one column", 3, 0, kOwn, CHESS_JUNQI, 2, 0, kOwn, CHESS_SILING,
         CChessLogic::SWAP_FLAG},
        {"flag across rows", 1, 0, kOwn, CHESS_JUNQI, 3, 1, kOwn, CHESS_SILING,
         CChessLogic::SWAP_FLAG},
        {"mine to row 1", 0, 0, kOwn, CHESS_DILEI, 0, 1, kOwn, CHESS_LVZHANG,
         CChessLogic::SWAP_ALLOWED},
        {"mine to row 2", 0, 0, kOwn, CHESS_DILEI, 0, 2, kOwn, CHESS_LVZHANG,
         CChessLogic::SWAP_MINE_ROW},
        {"mine within row 1", 0, 1, kOwn, CHESS_DILEI, 4, 1, kOwn, CHESS_LVZHANG,
         CChessLogic::SWAP_ALLOWED},
        {"bomb to row 5", 0, 4, kOwn, CHESS_ZHADAN, 0, 5, kOwn, CHESS_LVZHANG,
         CChessLogic::SWAP_BOMB_ROW},
        {"bomb to row 3", 0, 4, kOwn, CHESS_ZHADAN, 0, 3, kOwn, CHESS_LVZHANG,
         CChessLogic::SWAP_ALLOWED},
        {"bomb with a mine", 0, 4, kOwn, CHESS_ZHADAN, 0, 1, kOwn, CHESS_DILEI,
         CChessLogic::SWAP_MINE_ROW},
        {"bomb and mine stay low", 0, 0, kOwn, CHESS_DILEI, 1, 1, kOwn, CHESS_ZHADAN,
         CChessLogic::SWAP_ALLOWED},
        {"flag and mine in row 0", 1, 0, kOwn, CHESS_JUNQI, 3, 0, kOwn, CHESS_DILEI,
         CChessLogic::SWAP_ALLOWED},
        {"two plain pieces", 0, 5, kOwn, CHESS_SILING, 4, 2, kOwn, CHESS_GONGBING,
         CChessLogic::SWAP_ALLOWED},
        {"different colours", 0, 5, kOwn, CHESS_SILING, 4, 2, kOther, CHESS_GONGBING,
         CChessLogic::SWAP_NOT_A_PAIR},
        {"a piece without code", 0, 5, kOwn, CHESS_SILING, 4, 2, kOwn, CHESS_NONE,
         CChessLogic::SWAP_NOT_A_PAIR},
        {"an empty cell", 0, 5, kOwn, CHESS_SILING, 4, 2, 0, CHESS_NONE,
         CChessLogic::SWAP_NOT_A_PAIR},
    };
    for (const Case& c : cases) {
        // A refusal must name the same rule from either side, so a check that looked at the first
        // piece alone would fail in one of the two orders.
        for (bool reversed : {false, true}) {
            for (bool doSwap : {false, true}) {
                SCOPED_TRACE(::testing::Message() << c.what << (reversed ? ", reversed" : "")
                                                  << (doSwap ? ", swapping" : ", asking"));
                // The board is set up afresh in each pass, because an allowed swap in the previous
                // pass has moved the pieces.
                std::memset(board, 0, sizeof board);
                // Different states show that all three bytes change places.
                put(c.x1, c.y1, c.color1, c.code1, CELL_FACE_DOWN);
                put(c.x2, c.y2, c.color2, c.code2, c.color2 == 0 ? CELL_EMPTY : CELL_FACE_UP);
                // Copies taken before the call, as the swap overwrites both cells.
                const tagChessItem first = board[c.x1][c.y1];
                const tagChessItem second = board[c.x2][c.y2];
                EXPECT_EQ(reversed ? CChessLogic::swapVerdict(board, c.x2, c.y2, c.x1, c.y1)
                                   : CChessLogic::swapVerdict(board, c.x1, c.y1, c.x2, c.y2),
                          c.verdict);
                const bool allowed = reversed
                                         ? rules.swapChess(board, c.x2, c.y2, c.x1, c.y1, doSwap)
                                         : rules.swapChess(board, c.x1, c.y1, c.x2, c.y2, doSwap);
                EXPECT_EQ(allowed, c.verdict == CChessLogic::SWAP_ALLOWED);
                // Both conditions count: without doSwap the call just answers, and a refused swap
                // changes nothing even with it. In those passes both cells must equal their
                // copies.
                const bool swapped = allowed && doSwap;
                EXPECT_EQ(board[c.x1][c.y1], swapped ? second : first);
                EXPECT_EQ(board[c.x2][c.y2], swapped ? first : second);
            }
        }
    }
}

TEST_F(SwapTest, CellsOutsideTheBoardAreRefused) {
    put(0, 0, CHESS_COLOR_RED, CHESS_SILING);
    // Column 5 and row 12 are the first values past the board, once in the second cell and once in
    // the first, so both pairs of arguments are range checked before the board is touched.
    EXPECT_FALSE(rules.swapChess(board, 0, 0, 5, 0, true));
    EXPECT_FALSE(rules.swapChess(board, 0, 12, 0, 0, true));
    EXPECT_EQ(board[0][0].code, CHESS_SILING);
}

}  // namespace
