/*
 * Checks the path rules on plain cell coordinates, with no viewer involved: the engineer's search
 * around occupied cells, the straight walk of other pieces, and the segment and key node lookups.
 * An empty path means that no way was found.
 */
#include "PlayBackPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<MovePoint>;

struct PathCase {
    const char* what;
    Points occupied;  // the mover's start cell is occupied too
    MovePoint start, end;
    Points want;
};

TEST(PlayBackPathTest, TheEngineerFollowsTheRailway) {
    // The last case blocks row 1 and both side columns at row 3, so no route is left.
    const std::vector<PathCase> cases = {
        {"straight up an empty column", {}, {0, 1}, {0, 5},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
        {"around an occupied stretch of row 1", {{2, 1}}, {0, 1}, {4, 1},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {4, 4},
          {4, 3}, {4, 2}, {4, 1}}},
        {"across the river on column 2", {}, {2, 5}, {2, 6}, {{2, 5}, {2, 6}}},
        {"onto an occupied end cell", {{0, 5}}, {0, 1}, {0, 5},
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
        {"no way in five expansions", {{2, 1}, {0, 3}, {4, 3}}, {0, 1}, {4, 1}, {}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayBackPath::Occupied board = {};
        // The start is marked as on a real board, so the search must not take the mover for an
        // obstacle.
        board[c.start.x][c.start.y] = true;
        for (const MovePoint& p : c.occupied) board[p.x][p.y] = true;
        EXPECT_EQ(PlayBackPath::searchPath(board, c.start, c.end), c.want);
    }
}

TEST(PlayBackPathTest, OtherPiecesWalkTheirRowOrColumn) {
    EXPECT_EQ(PlayBackPath::getPath({1, 3}, {1, 6}), (Points{{1, 3}, {1, 4}, {1, 5}, {1, 6}}));
    EXPECT_EQ(PlayBackPath::getPath({4, 5}, {2, 5}), (Points{{4, 5}, {3, 5}, {2, 5}}));
    // A diagonal shares neither row nor column, so the path is just its two ends.
    EXPECT_EQ(PlayBackPath::getPath({1, 1}, {2, 2}), (Points{{1, 1}, {2, 2}}));
}

TEST(PlayBackPathTest, SegmentsAndKeyNodes) {
    PlayBackPath::Occupied board = {};
    Points cells;
    // Column 1 has no crossing between rows 5 and 6, while column 4 has one.
    EXPECT_FALSE(PlayBackPath::checkPath(board, {1, 5}, {1, 6}, cells, true));
    EXPECT_TRUE(PlayBackPath::checkPath(board, {4, 5}, {4, 6}, cells, true));
    EXPECT_TRUE(PlayBackPath::checkPath(board, {1, 1}, {2, 2}, cells, true));
    EXPECT_FALSE(PlayBackPath::checkPath(board, {1, 5}, {2, 6}, cells, true));
    EXPECT_FALSE(PlayBackPath::checkPath(board, {1, 1}, {1, 1}, cells, false));
    ASSERT_TRUE(PlayBackPath::checkPath(board, {0, 1}, {0, 5}, cells, true));
    EXPECT_EQ(cells, (Points{{0, 4}, {0, 3}, {0, 2}}));  // from the end back
    board[0][5] = true;
    // The last argument decides whether an occupied end cell blocks the segment; cells in between
    // are free here.
    EXPECT_FALSE(PlayBackPath::checkPath(board, {0, 1}, {0, 5}, cells, true));
    EXPECT_TRUE(PlayBackPath::checkPath(board, {0, 1}, {0, 5}, cells, false));

    // Reduces the nodes to their ids; their order is compared too.
    auto ids = [](MovePoint cell) {
        std::vector<int> out;
        for (const KEY_NODE& k : PlayBackPath::getAdjacentPoint(cell)) out.push_back(k.id);
        return out;
    };
    EXPECT_EQ(ids({0, 1}), (std::vector<int>{2, 7}));
    EXPECT_EQ(ids({2, 5}), (std::vector<int>{6, 2, 8}));
    EXPECT_EQ(ids({1, 1}), (std::vector<int>{1, 7}));
    EXPECT_EQ(ids({0, 3}), (std::vector<int>{2, 1}));
    // A cell off the railway has no key nodes.
    EXPECT_TRUE(ids({1, 3}).empty());
}

}  // namespace
