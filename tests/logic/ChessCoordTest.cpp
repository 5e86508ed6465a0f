/*
 * Checks how local cells, colours, piece codes and states translate to and from the form used with
 * the server, and how a cell packs into one number. Cells and codes are sent out and read back,
 * which holds the two directions to being inverses of each other. Where a conversion refuses its
 * input, the output is preset and has to keep that value.
 */
#include <gtest/gtest.h>

#include <set>

#include "ChessCoord.h"

namespace {

struct ServerCase {
    int camp;
    int x, y;    // local
    int sx, sy;  // server
};

TEST(ChessCoordTest, LocalCellsAsTheServerSeesThemForBothCamps) {
    // Server cells count from 1. Camp 0 is shifted by one, so (3, 0) becomes (4, 1); camp 1 sees
    // the board turned by half, (5 - x, 12 - y), so (3, 0) becomes (2, 12).
    const ServerCase cases[] = {
        {0, 0, 0, 1, 1},  {0, 4, 11, 5, 12}, {0, 3, 0, 4, 1},  {0, 2, 6, 3, 7},
        {1, 0, 0, 5, 12}, {1, 4, 11, 1, 1},  {1, 3, 0, 2, 12}, {1, 2, 6, 3, 6},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "camp " << c.camp << " cell " << c.x << "," << c.y);
        const ServerPoint sent = ChessCoord::toServer(c.x, c.y, c.camp);
        EXPECT_EQ(sent.x, c.sx);
        EXPECT_EQ(sent.y, c.sy);
        ChessPoint back = kNoChessPoint;
        ASSERT_TRUE(ChessCoord::fromServer(c.sx, c.sy, c.camp, back));
        EXPECT_EQ(back.x, c.x);
        EXPECT_EQ(back.y, c.y);
    }
}

TEST(ChessCoordTest, EveryCellGoesToTheServerAndBackForBothCamps) {
    for (int camp = 0; camp < 2; ++camp) {
        // The set drops duplicates, so a size of 60, 5 columns by 12 rows, proves that no two
        // local cells share a server cell.
        std::set<std::pair<int, int>> sent;
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                const ServerPoint s = ChessCoord::toServer(x, y, camp);
                EXPECT_TRUE(s.x >= 1 && s.x <= 5 && s.y >= 1 && s.y <= 12);
                sent.insert({s.x, s.y});
                ChessPoint back = kNoChessPoint;
                ASSERT_TRUE(ChessCoord::fromServer(s.x, s.y, camp, back));
                EXPECT_EQ(back, (ChessPoint{static_cast<unsigned char>(x),
                                            static_cast<unsigned char>(y)}));
            }
        }
        EXPECT_EQ(sent.size(), 60u);
    }
}

TEST(ChessCoordTest, ReceivedCellsOutsideTheServerBoardAreNoCell) {
    // (0, 0) is a path point without a cell, a zero coordinate a flag position without one.
    const ServerPoint outside[] = {{0, 0}, {3, 0}, {0, 7}, {6, 1}, {1, 13}, {-1, 5}, {5, -12}};
    for (int camp = 0; camp < 2; ++camp) {
        for (const ServerPoint& p : outside) {
            ChessPoint local = kNoChessPoint;
            EXPECT_FALSE(ChessCoord::fromServer(p.x, p.y, camp, local)) << p.x << "," << p.y;
            EXPECT_EQ(local, kNoChessPoint);
        }
    }
}

TEST(ChessCoordTest, AnyCampButZeroMapsAsCampOne) {
    const ServerPoint one = ChessCoord::toServer(1, 2, 1);
    // Camp 7 has to turn the board just as camp 1 does: (1, 2) becomes (4, 10) for both, not the
    // (2, 3) of camp 0.
    const ServerPoint other = ChessCoord::toServer(1, 2, 7);
    EXPECT_EQ(one.x, other.x);
    EXPECT_EQ(one.y, other.y);
    EXPECT_EQ(ChessCoord::colorOfCamp(7), CHESS_COLOR_BLUE);
}

TEST(ChessCoordTest, CampsPlayRedAndBlue) {
    EXPECT_EQ(ChessCoord::colorOfCamp(0), CHESS_COLOR_RED);
    EXPECT_EQ(ChessCoord::otherColorOfCamp(0), CHESS_COLOR_BLUE);
    EXPECT_EQ(ChessCoord::colorOfCamp(1), CHESS_COLOR_BLUE);
    EXPECT_EQ(ChessCoord::otherColorOfCamp(1), CHESS_COLOR_RED);
}

TEST(ChessCoordTest, PieceCodesTravelShiftedByOne) {
    // Relies on the piece codes being consecutive from the flag to the mine. They travel as 0 to
    // 11, so -1 and 12 below are the nearest values on either side that must be refused.
    for (int code = CHESS_JUNQI; code <= CHESS_DILEI; ++code) {
        const int wire = ChessCoord::codeToWire(code);
        EXPECT_EQ(wire, code - 1);
        unsigned char back = 0;
        ASSERT_TRUE(ChessCoord::codeFromWire(wire, back));
        EXPECT_EQ(back, code);
    }
    for (int wire : {-1, 12, 255}) {
        // 99 is no piece code, so a refused value that still wrote its output would be noticed.
        unsigned char code = 99;
        EXPECT_FALSE(ChessCoord::codeFromWire(wire, code)) << wire;
        EXPECT_EQ(code, 99);
    }
    EXPECT_EQ(ChessCoord::stateToWire(CELL_FACE_UP), 1);
    EXPECT_EQ(ChessCoord::stateToWire(CELL_FACE_DOWN), 0);
}

TEST(ChessCoordTest, PackedCellsAreDistinctAndUnpackBack) {
    // The column goes into the high four bits and the row into the low four: 4 * 16 + 11 = 75, the
    // largest value a board cell can have. Rows stop at 11, so the values have gaps and 60 of them
    // are in use.
    EXPECT_EQ(ChessCoord::pack(4, 11), 75);
    EXPECT_EQ(ChessCoord::pack(ChessPoint{2, 3}), 0x23);
    std::set<int> packed;
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const int v = ChessCoord::pack(x, y);
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 75);
            packed.insert(v);
            const ChessPoint p = ChessCoord::unpack(v);
            EXPECT_EQ(p.x, x);
            EXPECT_EQ(p.y, y);
        }
    }
    EXPECT_EQ(packed.size(), 60u);
    // Only the low eight bits name a cell, and not every such value lies on the board.
    const ChessPoint masked = ChessCoord::unpack(0x1234);
    // 0x1234 is cut to 0x34, column 3 and row 4. 0xff unpacks to column 15 and row 15, so a caller
    // with an unchecked number has to ask isOnBoard before using the cell as an index.
    EXPECT_EQ(masked.x, 3);
    EXPECT_EQ(masked.y, 4);
    const ChessPoint outside = ChessCoord::unpack(0xff);
    EXPECT_FALSE(ChessCoord::isOnBoard(outside.x, outside.y));
}

}  // namespace
