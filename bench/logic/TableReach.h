/*
 * Tables built by the constructor turn the reference geometry into flat cell indexes, and a search
 * then fills one result with the shortest length to each cell the piece may go to, -1 elsewhere.
 * Road steps are offered first at length 1; a piece on the railway then gets straight runs or, for
 * CHESS_GONGBING, a breadth-first search. The queue, distances and result are members rewritten by
 * the search, so one object cannot serve two threads at once.
 */
#pragma once

// The reference search of the rules tests done as a good breadth-first search is done: the
// roads, the railway links, the camps and the junctions are looked up once, when the object is
// built, from the reference's own geometry, and a search allocates nothing (its queue and its
// distances are arrays of the object). It answers exactly what reference::reach answers; the
// benchmark checks that on every board before it times anything.

#include <array>

#include "ChessTypes.h"
#include "ReferenceRules.h"

namespace reference {

class TableReach {
public:
    TableReach() {
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                const Cell c{x, y};
                const int i = indexOf(c);
                m_camp[i] = isCamp(c);
                m_headquarters[i] = isHeadquarters(c);
                m_rail[i] = isRail(c);
                m_junction[i] = isJunction(c);
                for (Cell n : roadNeighbours(c)) {
                    m_road[i].push(indexOf(n));
                }
                for (Cell n : railNeighbours(c)) {
                    m_railLinks[i].push(indexOf(n));
                }
                const Cell dirs[kDirections] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
                // Holds the next railway cell one step on in direction d, or -1 where the line
                // stops, so a straight run is a chain of lookups ended by the sign.
                for (int d = 0; d < kDirections; ++d) {
                    const Cell n{x + dirs[d].x, y + dirs[d].y};
                    m_straight[i][d] = railLinked(c, n) ? static_cast<signed char>(indexOf(n)) : -1;
                }
            }
        }
    }

    // The same answer as reach(board, start, own), valid until the next call.
    const Reach& reach(const tagChessItem board[kBoardWidth][kBoardHeight], Cell start, int own) {
        Reach& r = m_result;
        r.length.fill(-1);
        r.movable = false;
        const int from = indexOf(start);
        const tagChessItem& piece = board[start.x][start.y];
        if (piece.color != own || piece.code == CHESS_NONE || piece.code == CHESS_DILEI ||
            m_headquarters[from]) {
            return r;
        }
        r.movable = true;
        // The board is read through the same index as the tables, so indexOf must number cells as
        // the array lays them out: x * kBoardHeight + y.
        const tagChessItem* cells = &board[0][0];
        auto empty = [cells](int i) { return cells[i].state == CELL_EMPTY; };
        auto enemy = [cells, own](int i) {
            return cells[i].state != CELL_EMPTY && cells[i].color != own;
        };
        // A cell can be offered by road and by railway, or in both junction states, so the smaller
        // length must win whatever the order.
        auto offer = [&r](int i, int length) {
            int& known = r.length[i];
            if (known < 0 || length < known) {
                known = length;
            }
        };

        for (int n : m_road[from]) {
            if (empty(n) || (enemy(n) && !m_camp[n])) {
                offer(n, 1);
            }
        }
        if (!m_rail[from]) {
            return r;
        }

        if (piece.code != CHESS_GONGBING) {
            for (int d = 0; d < kDirections; ++d) {
                int k = 1;
                for (int c = m_straight[from][d]; c >= 0; c = m_straight[c][d], ++k) {
                    if (!empty(c)) {
                        // The first occupied cell ends the run; it is a target only if it holds an
                        // enemy whose code is CHESS_NONE.
                        if (enemy(c) && cells[c].code == CHESS_NONE) {
                            offer(c, k);
                        }
                        break;
                    }
                    offer(c, k);
                }
            }
            return r;
        }

        // States are cell * 2 + (has passed a junction).
        m_dist.fill(-1);
        int head = 0;
        int tail = 0;
        // Cell 7 without a junction starts as state 14; stepping to junction cell 8 gives 17,
        // which decodes back to cell 8 with the flag set.
        const int first = from * 2 + (m_junction[from] ? 1 : 0);
        m_dist[first] = 0;
        m_queue[tail++] = static_cast<unsigned char>(first);
        while (head < tail) {
            const int s = m_queue[head++];
            const int cell = s / 2;
            const bool turned = (s & 1) != 0;
            const int d = m_dist[s];
            for (int n : m_railLinks[cell]) {
                if (n == from) {
                    continue;
                }
                if (empty(n)) {
                    const int next = n * 2 + ((turned || m_junction[n]) ? 1 : 0);
                    // A state gets its distance when queued, so it enters the queue at most once
                    // and kCells * 2 slots suffice.
                    if (m_dist[next] < 0) {
                        m_dist[next] = d + 1;
                        m_queue[tail++] = static_cast<unsigned char>(next);
                    }
                    offer(n, d + 1);
                } else if (enemy(n) && (cells[n].code == CHESS_NONE || turned)) {
                    // The flag is that of the cell being left, so a junction occupied by the enemy
                    // does not count for its own capture.
                    offer(n, d + 1);
                }
            }
        }
        return r;
    }

private:
    static constexpr int kCells = kBoardWidth * kBoardHeight;
    static constexpr int kDirections = 4;

    // Room for eight links; push does not check, so no cell may have more neighbours of one kind.
    struct Links {
        signed char cells[8];
        int count = 0;
        void push(int i) { cells[count++] = static_cast<signed char>(i); }
        const signed char* begin() const { return cells; }
        const signed char* end() const { return cells + count; }
    };

    std::array<bool, kCells> m_camp{};
    std::array<bool, kCells> m_headquarters{};
    std::array<bool, kCells> m_rail{};
    std::array<bool, kCells> m_junction{};
    std::array<Links, kCells> m_road{};
    std::array<Links, kCells> m_railLinks{};
    signed char m_straight[kCells][kDirections];
    std::array<int, kCells * 2> m_dist{};
    std::array<unsigned char, kCells * 2> m_queue{};
    Reach m_result;
};

}  // namespace reference
