#pragma once

// An independent model of where a piece may go, written from the board's geometry alone:
// the roads, the camps and their diagonals, the railway graph and an engineer turning on it,
// searched breadth-first. The rules tests compare the rules engine with it; the benchmark
// measures it as the plain search the engine's figures are read against.

#include <array>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChessTypes.h"

namespace reference {

struct Cell {
    int x;
    int y;
};

inline bool operator==(Cell a, Cell b) {
    return a.x == b.x && a.y == b.y;
}

// Up to eight neighbouring cells.
struct Neighbours {
    Cell cells[8];
    int count = 0;
    void push_back(Cell c) { cells[count++] = c; }
    const Cell* begin() const { return cells; }
    const Cell* end() const { return cells + count; }
};

inline int indexOf(Cell c) {
    return c.x * kBoardHeight + c.y;
}

inline bool onBoard(Cell c) {
    return c.x >= 0 && c.x < kBoardWidth && c.y >= 0 && c.y < kBoardHeight;
}

// The board from above, row 11 first: H headquarters, C camp, = railway, . road only.
inline char mapAt(Cell c) {
    static const char* const kMap[kBoardHeight] = {
        ".H.H.", "=====", "=C.C=", "=.C.=", "=C.C=", "=====",
        "=====", "=C.C=", "=.C.=", "=C.C=", "=====", ".H.H.",
    };
    return kMap[kBoardHeight - 1 - c.y][c.x];
}

inline bool isCamp(Cell c) {
    return onBoard(c) && mapAt(c) == 'C';
}
inline bool isHeadquarters(Cell c) {
    return onBoard(c) && mapAt(c) == 'H';
}
inline bool isRail(Cell c) {
    return onBoard(c) && mapAt(c) == '=';
}

// Mountains stand between the halves in columns 1 and 3.
inline bool acrossMountain(Cell a, Cell b) {
    return a.x == b.x && (a.x == 1 || a.x == 3) && a.y + b.y == 11 && (a.y == 5 || a.y == 6);
}

// Neighbours along a road: the four sides, and the diagonals that lead into or out of a camp.
inline Neighbours roadNeighbours(Cell c) {
    Neighbours out;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Cell n{c.x + dx, c.y + dy};
            if ((dx == 0 && dy == 0) || !onBoard(n) || acrossMountain(c, n)) {
                continue;
            }
            if (dx == 0 || dy == 0 || isCamp(c) || isCamp(n)) {
                out.push_back(n);
            }
        }
    }
    return out;
}

inline bool roadLinked(Cell a, Cell b) {
    for (Cell n : roadNeighbours(a)) {
        if (n == b) {
            return true;
        }
    }
    return false;
}

inline bool railLinked(Cell a, Cell b) {
    const int d = std::abs(a.x - b.x) + std::abs(a.y - b.y);
    return d == 1 && isRail(a) && isRail(b) && !acrossMountain(a, b);
}

inline Neighbours railNeighbours(Cell c) {
    Neighbours out;
    const Cell sides[] = {{c.x, c.y + 1}, {c.x, c.y - 1}, {c.x + 1, c.y}, {c.x - 1, c.y}};
    for (Cell n : sides) {
        if (railLinked(c, n)) {
            out.push_back(n);
        }
    }
    return out;
}

// Where the railway turns or branches: rails leave the cell along both axes.
inline bool isJunction(Cell c) {
    bool across = false;
    bool along = false;
    for (Cell n : railNeighbours(c)) {
        (n.x == c.x ? along : across) = true;
    }
    return across && along;
}

// For every cell: -1 when the piece cannot go there, else the length of the shortest path
// (cells after the start up to the target) that the rules allow.
struct Reach {
    bool movable = false;
    std::array<int, kBoardWidth * kBoardHeight> length;
    bool reaches(Cell c) const { return length[indexOf(c)] >= 0; }
};

// The rules: a piece of the own colour other than a landmine, outside the headquarters, moves
// - one step along a road into an empty cell, or onto an opponent's piece outside a camp;
// - from a railway cell straight along the railway over empty cells, ending on an empty cell
//   or on an opponent's piece whose rank is unknown (code 0);
// - as an engineer, over empty railway cells turning anywhere the railway does, ending on an
//   empty cell or an opponent's piece; one whose code is shown only once the engineer has
//   passed a junction (a straight run from the start never ends on it).
inline Reach reach(const tagChessItem board[kBoardWidth][kBoardHeight], Cell start, int own) {
    Reach r;
    r.length.fill(-1);
    const tagChessItem& piece = board[start.x][start.y];
    if (piece.color != own || piece.code == CHESS_NONE || piece.code == CHESS_DILEI ||
        isHeadquarters(start)) {
        return r;
    }
    r.movable = true;
    auto at = [&](Cell c) -> const tagChessItem& { return board[c.x][c.y]; };
    auto empty = [&](Cell c) { return at(c).state == CELL_EMPTY; };
    auto enemy = [&](Cell c) { return !empty(c) && at(c).color != own; };
    auto offer = [&](Cell c, int length) {
        int& known = r.length[indexOf(c)];
        if (known < 0 || length < known) {
            known = length;
        }
    };

    for (Cell n : roadNeighbours(start)) {
        if (empty(n) || (enemy(n) && !isCamp(n))) {
            offer(n, 1);
        }
    }
    if (!isRail(start)) {
        return r;
    }

    if (piece.code != CHESS_GONGBING) {
        const Cell dirs[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        for (Cell d : dirs) {
            Cell prev = start;
            for (int k = 1;; ++k) {
                const Cell c{prev.x + d.x, prev.y + d.y};
                if (!railLinked(prev, c)) {
                    break;
                }
                if (!empty(c)) {
                    if (enemy(c) && at(c).code == CHESS_NONE) {
                        offer(c, k);
                    }
                    break;
                }
                offer(c, k);
                prev = c;
            }
        }
        return r;
    }

    // States are (cell, has passed a junction); the start never lies on a path again.
    std::array<int, kBoardWidth * kBoardHeight * 2> dist;
    dist.fill(-1);
    struct State {
        Cell cell;
        bool turned;
    };
    std::deque<State> queue;
    const State first{start, isJunction(start)};
    dist[indexOf(start) * 2 + first.turned] = 0;
    queue.push_back(first);
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        const int d = dist[indexOf(s.cell) * 2 + s.turned];
        for (Cell n : railNeighbours(s.cell)) {
            if (n == start) {
                continue;
            }
            if (empty(n)) {
                const State next{n, s.turned || isJunction(n)};
                int& seen = dist[indexOf(n) * 2 + next.turned];
                if (seen < 0) {
                    seen = d + 1;
                    queue.push_back(next);
                }
                offer(n, d + 1);
            } else if (enemy(n) && (at(n).code == CHESS_NONE || s.turned)) {
                offer(n, d + 1);
            }
        }
    }
    return r;
}

// Empty when the path is one the rules allow for a move from start to target: it ends at the
// target, each cell follows the one before along a road (one step) or the railway, it passes
// only empty cells, never the start and no cell twice, and a piece other than an engineer
// keeps one direction. Otherwise what is wrong with it.
inline std::string pathFault(const tagChessItem board[kBoardWidth][kBoardHeight], Cell start,
                             Cell target, const std::vector<Cell>& path) {
    if (path.empty()) {
        return "empty path";
    }
    if (!(path.back() == target)) {
        return "does not end at the target";
    }
    if (path.size() == 1) {
        return roadLinked(start, target) || railLinked(start, target) ? ""
                                                                      : "one step off the roads";
    }
    const bool engineer = board[start.x][start.y].code == CHESS_GONGBING;
    const Cell dir{path[0].x - start.x, path[0].y - start.y};
    Cell prev = start;
    std::array<bool, kBoardWidth * kBoardHeight> seen{};
    for (size_t i = 0; i < path.size(); ++i) {
        const Cell c = path[i];
        if (!onBoard(c) || !railLinked(prev, c)) {
            return "leaves the railway at cell " + std::to_string(i);
        }
        if (!engineer && !(Cell{c.x - prev.x, c.y - prev.y} == dir)) {
            return "turns, and the piece is no engineer";
        }
        if (c == start || seen[indexOf(c)]) {
            return "passes a cell twice";
        }
        seen[indexOf(c)] = true;
        if (i + 1 < path.size() && board[c.x][c.y].state != CELL_EMPTY) {
            return "passes a piece at cell " + std::to_string(i);
        }
        prev = c;
    }
    return "";
}

// A mid-game board: pieces of both sides scattered over the cells with the given chance in
// percent, engineers frequent among the own, most opponent pieces of unknown rank.
inline void randomBoard(std::mt19937& rng, int fillPercent, int own, int other,
                        tagChessItem board[kBoardWidth][kBoardHeight]) {
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> code(1, kChessCodeCount);
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            tagChessItem& cell = board[x][y];
            cell = {0, 0, 0};
            if (percent(rng) >= fillPercent) {
                continue;
            }
            if (percent(rng) < 50) {
                const int c = percent(rng) < 30 ? CHESS_GONGBING : code(rng);
                cell = {static_cast<unsigned char>(own), static_cast<unsigned char>(c),
                        CELL_FACE_UP};
            } else {
                const bool shown = percent(rng) < 15;
                cell = {
                    static_cast<unsigned char>(other),
                    static_cast<unsigned char>(shown ? code(rng) : CHESS_NONE),
                    static_cast<unsigned char>(percent(rng) < 50 ? CELL_FACE_DOWN : CELL_FACE_UP)};
            }
        }
    }
}

// The board as text, row 11 first: . empty, digits and letters a to c the own codes 1 to 12,
// x an opponent's piece of unknown rank, X one whose code is shown.
inline std::string picture(const tagChessItem board[kBoardWidth][kBoardHeight], int own) {
    static const char kOwn[] = ".123456789abc";
    std::ostringstream out;
    for (int y = kBoardHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kBoardWidth; ++x) {
            const tagChessItem& c = board[x][y];
            char ch = '.';
            if (c.state != CELL_EMPTY) {
                ch = c.color == own ? kOwn[c.code % 13] : (c.code == CHESS_NONE ? 'x' : 'X');
            }
            out << ch;
        }
        out << "  " << y << '\n';
    }
    return out.str();
}

}  // namespace reference
