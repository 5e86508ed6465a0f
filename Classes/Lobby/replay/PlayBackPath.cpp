/*
 * Turns a move's two end cells into the list of cells an animation steps through. getPath walks a
 * line without looking at the board. searchPath first tries one direct segment with checkPath,
 * then grows a tree of key nodes from each end: expand asks getAdjacentPoint for neighbours and
 * checkPath whether the way to them is free, until both trees hold the same key node and assemble
 * joins the halves. The trees are matched on the key node's id, 1 to 10. Cells must lie inside the
 * board, as no index is checked.
 */
#include "PlayBackPath.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>

const KEY_NODE PlayBackPath::kKeyNodes[10] = {
    {1, 0, 1}, {2, 0, 5}, {3, 0, 6}, {4, 0, 10}, {5, 2, 5},
    {6, 2, 6}, {7, 4, 1}, {8, 4, 5}, {9, 4, 6}, {10, 4, 10},
};

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

bool sameSide(int y1, int y2) {
    return (y1 <= 5) == (y2 <= 5);
}

// One tree of the two-sided search; its nodes live as long as the search.
struct SearchTree {
    std::deque<TNPoint> nodes;  // stable addresses
    std::vector<TNPoint*> frontier;
    // Children of all rounds in the order they were found. The root, whose id is 0, is not among
    // them, so the trees meet on key nodes only.
    std::vector<TNPoint*> added;

    explicit SearchTree(MovePoint root) {
        nodes.emplace_back();
        nodes.back().x = root.x;
        nodes.back().y = root.y;
        frontier.push_back(&nodes.back());
    }
};

void expand(const PlayBackPath::Occupied& board, SearchTree& tree, MovePoint moveEnd) {
    std::vector<TNPoint*> next;
    std::vector<MovePoint> cells;
    for (TNPoint* node : tree.frontier) {
        for (const KEY_NODE& k : PlayBackPath::getAdjacentPoint({node->x, node->y})) {
            cells.clear();
            // The move's end may hold a piece; any other key node must be empty to become a child.
            const bool isEnd = k.x == moveEnd.x && k.y == moveEnd.y;
            if (!PlayBackPath::checkPath(board, {node->x, node->y}, {k.x, k.y}, cells, !isEnd))
                continue;
            tree.nodes.emplace_back();
            TNPoint* child = &tree.nodes.back();
            child->id = k.id;
            child->x = k.x;
            child->y = k.y;
            child->path = cells;
            child->parent = node;
            tree.added.push_back(child);
            next.push_back(child);
        }
    }
    tree.frontier = std::move(next);
}

// start ... a (forward tree), then b's chain down to the end (backward tree);
// a and b stand on the same cell, which appears once.
std::vector<MovePoint> assemble(const TNPoint* a, const TNPoint* b) {
    // From (0,2) to (2,5) on an otherwise empty board the trees meet on (0,5). The forward half
    // gives (0,2), (0,3), (0,4), and the backward half (0,5), (1,5), (2,5).
    std::vector<const TNPoint*> chain;
    for (const TNPoint* n = a; n; n = n->parent) chain.push_back(n);
    std::reverse(chain.begin(), chain.end());
    std::vector<MovePoint> path;
    for (const TNPoint* n : chain) {
        for (auto c = n->path.rbegin(); c != n->path.rend(); ++c) path.push_back(*c);
        if (n != a) path.push_back({n->x, n->y});
    }
    for (const TNPoint* n = b; n; n = n->parent) {
        path.push_back({n->x, n->y});
        path.insert(path.end(), n->path.begin(), n->path.end());
    }
    return path;
}

}  // namespace

std::vector<MovePoint> PlayBackPath::getPath(MovePoint start, MovePoint end) {
    std::vector<MovePoint> path{start};
    if (start.x != end.x && start.y != end.y) {
        path.push_back(end);
        return path;
    }
    const int dx = sign(end.x - start.x), dy = sign(end.y - start.y);
    for (MovePoint p = start; !(p == end);) {
        p.x += dx;
        p.y += dy;
        path.push_back(p);
    }
    return path;
}

bool PlayBackPath::checkPath(const Occupied& board, MovePoint from, MovePoint to,
                             std::vector<MovePoint>& cells, bool checkEnd) {
    if (from == to) return false;
    if (from.y == to.y || from.x == to.x) {
        // The single step over the river: (1,5) to (1,6) is refused, (2,5) to (2,6) goes on to the
        // occupancy test.
        if (from.x == to.x && std::abs(to.y - from.y) == 1 && std::min(from.y, to.y) == 5 &&
            from.x % 2 != 0)
            return false;
        const int dx = sign(to.x - from.x), dy = sign(to.y - from.y);
        std::vector<MovePoint> between;
        for (MovePoint p{from.x + dx, from.y + dy}; !(p == to); p.x += dx, p.y += dy) {
            if (board[p.x][p.y]) return false;
            between.push_back(p);
        }
        if (checkEnd && board[to.x][to.y]) return false;
        // Stored from the end backwards, so assemble can append the backward tree's cells as they
        // are and reverses only the forward ones. A refused segment leaves the caller's list
        // untouched.
        cells.assign(between.rbegin(), between.rend());
        return true;
    }
    // A diagonal step does not write to cells, so the caller has to pass an empty list.
    return std::abs(to.x - from.x) == 1 && std::abs(to.y - from.y) == 1 &&
           sameSide(from.y, to.y);
}

std::vector<KEY_NODE> PlayBackPath::getAdjacentPoint(MovePoint cell) {
    std::vector<KEY_NODE> adjacent;
    auto nearest = [&](auto onLine, auto distance) {
        const KEY_NODE* best = nullptr;
        for (const KEY_NODE& k : kKeyNodes) {
            // Distances are signed: a node behind the cell, or on it, gives 0 or less and drops
            // out. From (0,3) the column calls find (0,5), then (0,1).
            if (!onLine(k) || distance(k) <= 0) continue;
            if (!best || distance(k) < distance(*best)) best = &k;
        }
        if (best) adjacent.push_back(*best);
    };
    if (cell.x == 0 || cell.x == 2 || cell.x == 4) {
        auto column = [&](const KEY_NODE& k) { return k.x == cell.x; };
        nearest(column, [&](const KEY_NODE& k) { return k.y - cell.y; });
        nearest(column, [&](const KEY_NODE& k) { return cell.y - k.y; });
    }
    if (cell.y == 1 || cell.y == 5 || cell.y == 6 || cell.y == 10) {
        auto row = [&](const KEY_NODE& k) { return k.y == cell.y; };
        nearest(row, [&](const KEY_NODE& k) { return cell.x - k.x; });
        nearest(row, [&](const KEY_NODE& k) { return k.x - cell.x; });
    }
    return adjacent;
}

std::vector<MovePoint> PlayBackPath::searchPath(const Occupied& board, MovePoint start,
                                                MovePoint end) {
    std::vector<MovePoint> cells;
    if (checkPath(board, start, end, cells, false)) {
        std::vector<MovePoint> path{start};
        path.insert(path.end(), cells.rbegin(), cells.rend());
        path.push_back(end);
        return path;
    }
    SearchTree forward(start), backward(end);
    for (int i = 0; i < kMaxExpansions; ++i) {
        expand(board, forward, end);
        expand(board, backward, end);
        // The first forward node, in order, that some backward node shares a
        // key with, and the first such backward node.
        const TNPoint* firstOf[11] = {};
        // Ids start at 1, hence eleven slots with slot 0 unused. The lists keep earlier rounds, so
        // a new node can meet an old one.
        for (const TNPoint* b : backward.added)
            if (!firstOf[b->id]) firstOf[b->id] = b;
        for (const TNPoint* a : forward.added)
            if (firstOf[a->id]) return assemble(a, firstOf[a->id]);
    }
    return {};
}
