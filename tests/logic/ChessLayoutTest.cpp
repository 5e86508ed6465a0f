/*
 * Checks the default placement of one side's pieces, by number and by position, and then what each
 * layout type writes to the whole board. Both halves are compared cell by cell with a small table
 * of expected items, in which the default placement serves as the source of the codes. An unknown
 * layout type has to be refused without a byte changed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "CChessLogic.h"
#include "ChessLayout.h"

namespace {

// Blue is the own colour here, so a layout that took red for the near side whatever its arguments
// would fail.
const int kOwn = CHESS_COLOR_BLUE;
const int kOther = CHESS_COLOR_RED;

TEST(ChessLayoutTest, DefaultPlacementHoldsOneFullSideWhereTheRulesAllow) {
    // Indexed by piece code, hence one entry more than there are codes. Entry 0 stays 0, since
    // empty cells are skipped before the counting.
    int counts[kChessCodeCount + 1] = {};
    int pieces = 0;
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kOwnHalfRows; ++y) {
            const int code = ChessLayout::defaultCode(x, y);
            // Works in both directions: camps are empty and no other cell is. The near half has 6
            // * 5 = 30 cells and 5 camps, which leaves room for the 25 pieces of a side.
            EXPECT_EQ(code == CHESS_NONE, CChessLogic::IsBarback(x, y)) << x << "," << y;
            if (code == CHESS_NONE) {
                continue;
            }
            ++counts[code];
            ++pieces;
            if (code == CHESS_JUNQI) {
                // The flag, mine and bomb checks are the limits the swap rules keep, so a player
                // who starts from this placement starts from a legal one.
                EXPECT_TRUE(x == 3 && y == 0);
            }
            if (code == CHESS_DILEI) {
                EXPECT_LE(y, 1);
            }
            if (code == CHESS_ZHADAN) {
                EXPECT_LT(y, 5);
            }
        }
    }
    EXPECT_EQ(pieces, kPiecesPerSide);
    // 1 flag, 3 engineers, 3 of codes 3 and 4, 2 of codes 5 to 8, 1 of 9 and 10, 2 bombs, 3 mines.
    const int expected[kChessCodeCount + 1] = {0, 1, 3, 3, 3, 2, 2, 2, 2, 1, 1, 2, 3};
    for (int code = 0; code <= kChessCodeCount; ++code) {
        EXPECT_EQ(counts[code], expected[code]) << "code " << code;
        EXPECT_EQ(ChessLayout::piecesPerSide(code), expected[code]) << "code " << code;
    }
    EXPECT_EQ(ChessLayout::piecesPerSide(13), 0);
    // The stored rows, row 0 first.
    EXPECT_EQ(ChessLayout::defaultCode(0, 0), 6);
    EXPECT_EQ(ChessLayout::defaultCode(4, 3), 7);
    EXPECT_EQ(ChessLayout::defaultCode(0, 5), 8);
    // Row 6 is the first row of the far half, for which the default placement has no piece.
    EXPECT_EQ(ChessLayout::defaultCode(0, 6), CHESS_NONE);
}

// What a layout puts on a non-camp cell of each half; code -1 stands for the default
// placement's code.
struct LayoutCase {
    int type;
    int placementNum;
    tagChessItem own;
    int ownCode;
    tagChessItem other;
};

TEST(ChessLayoutTest, LayoutsFillBothHalvesAndLeaveTheCampsEmpty) {
    const tagChessItem none = {0, 0, 0};
    // The preset type uses its number: 1 gives the default codes, while 2 gives face-up own pieces
    // without a code. Placing leaves the near half empty, and the far half never shows a code.
    const LayoutCase cases[] = {
        {CHESS_TYPE_PLACING, 1, none, 0, {kOther, 0, CELL_FACE_UP}},
        {CHESS_TYPE_WAITING, 1, {kOwn, 0, CELL_FACE_DOWN}, 0, {kOther, 0, CELL_FACE_DOWN}},
        {CHESS_TYPE_DEFAULT, 1, {kOwn, 0, CELL_FACE_UP}, -1, {kOther, 0, CELL_FACE_UP}},
        {CHESS_TYPE_PRESET, 1, {kOwn, 0, CELL_FACE_UP}, -1, {kOther, 0, CELL_FACE_UP}},
        {CHESS_TYPE_PRESET, 2, {kOwn, 0, CELL_FACE_UP}, 0, {kOther, 0, CELL_FACE_UP}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " number " << c.placementNum);
        tagChessItem board[kBoardWidth][kBoardHeight];
        // Filled with a value no layout writes, so a cell that fill skips is caught. This includes
        // the camps, which have to be emptied and not just left alone.
        std::memset(board, 0x5a, sizeof board);
        ASSERT_TRUE(ChessLayout::fill(c.type, c.placementNum, kOwn, kOther, board));
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                tagChessItem expected = y < kOwnHalfRows ? c.own : c.other;
                if (y < kOwnHalfRows && c.ownCode < 0) {
                    expected.code = ChessLayout::defaultCode(x, y);
                }
                // Comes last because a camp is empty in both halves, whatever the half's item or
                // the default code says.
                if (CChessLogic::IsBarback(x, y)) {
                    expected = none;
                }
                EXPECT_EQ(board[x][y], expected) << x << "," << y;
            }
        }
    }
}

TEST(ChessLayoutTest, UnknownLayoutLeavesTheBoard) {
    tagChessItem board[kBoardWidth][kBoardHeight];
    std::memset(board, 0x5a, sizeof board);
    tagChessItem before[kBoardWidth][kBoardHeight];
    // The copy of the prefilled board lets the comparison cover each byte, so a layout that began
    // to write before refusing the type would be noticed.
    std::memcpy(before, board, sizeof board);
    EXPECT_FALSE(ChessLayout::fill(4, 1, kOwn, kOther, board));
    EXPECT_FALSE(ChessLayout::fill(-1, 1, kOwn, kOther, board));
    EXPECT_EQ(std::memcmp(before, board, sizeof board), 0);
}

}  // namespace
