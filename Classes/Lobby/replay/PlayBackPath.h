#pragma once

#include <vector>

// One board cell on a path: column x (0 to 4), row y (0 to 11).
struct MovePoint {
    int x = 0;
    int y = 0;
    bool operator==(const MovePoint& o) const { return x == o.x && y == o.y; }
};

// One railway key node (a corner or a junction).
struct KEY_NODE {
    int id;
    int x;
    int y;
};

// One node of a search tree: a key node reached from its parent along a
// straight segment (path: the cells strictly between, from this node back
// towards the parent). A root has id 0 and no parent. The nodes of one
// search are owned by it.
struct TNPoint {
    int id = 0;
    int x = -1;
    int y = -1;
    std::vector<MovePoint> path;
    TNPoint* parent = nullptr;  // not owned
};

// The paths the replay viewer animates a move along: a straight walk for
// every piece but the engineer, and for the engineer a search over the
// railway's key nodes from both ends (at most five expansions), which finds
// the way round an occupied stretch of the railway. The replay's moves were
// refereed by the server; this only draws them, so no rail rule is enforced
// beyond what the search needs.
//
// Threads: any; no state.
class PlayBackPath {
public:
    using Occupied = bool[5][12];
    static const int kMaxExpansions = 5;

    // The start, each cell along the shared row or column up to the end; a
    // diagonal step is just the start and the end.
    static std::vector<MovePoint> getPath(MovePoint start, MovePoint end);
    // The engineer's way from start to end through the key nodes, start and
    // end included; empty when five expansions find none.
    static std::vector<MovePoint> searchPath(const Occupied& board, MovePoint start,
                                             MovePoint end);
    // A straight segment: the cells strictly between (delivered from the end
    // back towards the start) must be empty, and with checkEnd the end too;
    // across the river only columns 0, 2 and 4; a one-cell diagonal step on
    // one side of the river has no cells between.
    static bool checkPath(const Occupied& board, MovePoint from, MovePoint to,
                          std::vector<MovePoint>& cells, bool checkEnd);
    // The nearest key nodes along the railway lines through the cell: up and
    // down its column (columns 0, 2, 4), then left and right along its row
    // (rows 1, 5, 6, 10). A key node on the cell itself is not adjacent.
    static std::vector<KEY_NODE> getAdjacentPoint(MovePoint cell);

    static const KEY_NODE kKeyNodes[10];
};
