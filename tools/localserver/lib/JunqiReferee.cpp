#include "JunqiReferee.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace localserver {
namespace {

using Cell = JunqiReferee::Cell;

constexpr int kCounts[JunqiReferee::kCodes + 1] = {0, 1, 3, 3, 3, 2, 2, 2, 2, 1, 1, 2, 3};

// Camp 0's placement when it has not placed in time, row 0 first, columns 0
// to 4 in each row, 0 for the camps; camp 1 gets it turned half round.
constexpr int kDefaultRows[6][5] = {
    {6, 3, 12, 1, 12}, {10, 2, 5, 12, 3}, {9, 0, 2, 0, 4},
    {11, 5, 0, 6, 7},  {7, 0, 4, 0, 11},  {8, 2, 4, 3, 8},
};

int sign(int v) {
    return (v > 0) - (v < 0);
}

// One step along a road: to an orthogonal neighbour (columns 1 and 3 do not
// cross the middle), or diagonally into or out of a camp.
bool roadLinked(Cell a, Cell b) {
    int dx = std::abs(a.x - b.x);
    int dy = std::abs(a.y - b.y);
    if (dx + dy == 1) return !(dx == 0 && (a.x == 1 || a.x == 3) && std::min(a.y, b.y) == 5);
    return dx == 1 && dy == 1 && (JunqiReferee::isCamp(a) || JunqiReferee::isCamp(b));
}

// Neighbours joined by the railway: along rows 1, 5, 6 and 10, down columns 0
// and 4, and across the middle in column 2.
bool railLinked(Cell a, Cell b) {
    if (!JunqiReferee::onBoard(a) || !JunqiReferee::onBoard(b) || !JunqiReferee::isRail(a) ||
        !JunqiReferee::isRail(b))
        return false;
    int dx = std::abs(a.x - b.x);
    int dy = std::abs(a.y - b.y);
    if (dx == 1 && dy == 0) return a.y == 1 || a.y == 5 || a.y == 6 || a.y == 10;
    if (dx == 0 && dy == 1) return a.x == 0 || a.x == 4 || (a.x == 2 && std::min(a.y, b.y) == 5);
    return false;
}

bool inHalf(int camp, Cell c) {
    return camp == 0 ? c.y <= 5 : c.y >= 6;
}

}  // namespace

bool JunqiReferee::onBoard(Cell c) {
    return c.x >= 0 && c.x < kColumns && c.y >= 0 && c.y < kRows;
}

bool JunqiReferee::isCamp(Cell c) {
    // Camp 0's five; camp 1's are the same turned half round.
    static const Cell kCamps[] = {{1, 2}, {3, 2}, {2, 3}, {1, 4}, {3, 4}};
    if (c.y > 5) c = {kColumns - 1 - c.x, kRows - 1 - c.y};
    return std::find(std::begin(kCamps), std::end(kCamps), c) != std::end(kCamps);
}

bool JunqiReferee::isHeadquarters(Cell c) {
    return (c.y == 0 || c.y == kRows - 1) && (c.x == 1 || c.x == 3);
}

bool JunqiReferee::isRail(Cell c) {
    return c.y == 1 || c.y == 5 || c.y == 6 || c.y == 10 ||
           ((c.x == 0 || c.x == kColumns - 1) && c.y >= 1 && c.y <= 10);
}

int JunqiReferee::countOf(int code) {
    return code >= 1 && code <= kCodes ? kCounts[code] : 0;
}

const char* JunqiReferee::refusalText(Refusal r) {
    switch (r) {
        case Refusal::None:
            return "allowed";
        case Refusal::OffBoard:
            return "a cell outside the board";
        case Refusal::NotOwnPiece:
            return "no piece of the mover's on the start";
        case Refusal::Immovable:
            return "a flag or a mine never moves";
        case Refusal::InHeadquarters:
            return "a piece in a headquarters stays there";
        case Refusal::OwnTarget:
            return "the target holds the mover's own piece";
        case Refusal::ProtectedCamp:
            return "a piece in a camp cannot be attacked";
        case Refusal::NoRoad:
            return "no road or railway run reaches the target";
    }
    return "refused";
}

std::string JunqiReferee::placementError(int camp, const std::vector<Placed>& pieces) {
    if (camp != 0 && camp != 1) return "no such camp";
    if (pieces.size() != static_cast<size_t>(kPiecesPerSide)) return "a placement has 25 pieces";
    int backLow = camp == 0 ? 0 : kRows - 2;
    int frontRow = camp == 0 ? 5 : 6;
    int counts[kCodes + 1] = {};
    bool used[kColumns][kRows] = {};
    for (const Placed& p : pieces) {
        if (p.code < 1 || p.code > kCodes) return "a piece code outside 1 to 12";
        if (!onBoard(p.cell)) return "a cell outside the board";
        if (!inHalf(camp, p.cell)) return "a piece outside the side's half";
        if (isCamp(p.cell)) return "a piece in a camp";
        if (used[p.cell.x][p.cell.y]) return "two pieces on one cell";
        used[p.cell.x][p.cell.y] = true;
        ++counts[p.code];
        if (p.code == kMine && (p.cell.y < backLow || p.cell.y > backLow + 1))
            return "a mine outside the back two rows";
        if (p.code == kBomb && p.cell.y == frontRow) return "a bomb in the front row";
        if (p.code == kFlag && !isHeadquarters(p.cell)) return "the flag outside a headquarters";
    }
    for (int code = 1; code <= kCodes; ++code)
        if (counts[code] != kCounts[code]) return "not the full piece set";
    return std::string();
}

std::vector<JunqiReferee::Placed> JunqiReferee::defaultPlacement(int camp) {
    std::vector<Placed> pieces;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (kDefaultRows[y][x] == 0) continue;
            Cell c{x, y};
            if (camp == 1) c = {kColumns - 1 - x, kRows - 1 - y};
            pieces.push_back({c, kDefaultRows[y][x]});
        }
    }
    return pieces;
}

JunqiReferee::Outcome JunqiReferee::encounter(int attacker, int defender) {
    if (attacker == kBomb || defender == kBomb) return Outcome::BothRemoved;
    if (defender == kMine)
        return attacker == kEngineer ? Outcome::AttackerWins : Outcome::DefenderWins;
    if (defender == kFlag || attacker > defender) return Outcome::AttackerWins;
    return attacker == defender ? Outcome::BothRemoved : Outcome::DefenderWins;
}

void JunqiReferee::clear() {
    m_board = {};
}

void JunqiReferee::place(int camp, const std::vector<Placed>& pieces) {
    for (const Placed& p : pieces) m_board[p.cell.x][p.cell.y] = {camp, p.code};
}

JunqiReferee::Move JunqiReferee::check(int camp, Cell from, Cell to) const {
    Move m;
    if (!onBoard(from) || !onBoard(to)) {
        m.refusal = Refusal::OffBoard;
        return m;
    }
    const Piece& mover = at(from);
    const Piece& target = at(to);
    m.mover = mover;
    if (mover.empty() || mover.camp != camp)
        m.refusal = Refusal::NotOwnPiece;
    else if (mover.code == kFlag || mover.code == kMine)
        m.refusal = Refusal::Immovable;
    else if (isHeadquarters(from))
        m.refusal = Refusal::InHeadquarters;
    else if (from == to || (!target.empty() && target.camp == camp))
        m.refusal = Refusal::OwnTarget;
    else if (!target.empty() && isCamp(to))
        m.refusal = Refusal::ProtectedCamp;
    else if (!reachable(mover, from, to, &m.path))
        m.refusal = Refusal::NoRoad;
    if (m.refusal != Refusal::None) return m;
    m.defender = target;
    m.outcome = target.empty() ? Outcome::Move : encounter(mover.code, target.code);
    return m;
}

JunqiReferee::Move JunqiReferee::play(int camp, Cell from, Cell to) {
    Move m = check(camp, from, to);
    if (m.refusal != Refusal::None) return m;
    Piece& start = m_board[from.x][from.y];
    Piece& target = m_board[to.x][to.y];
    switch (m.outcome) {
        case Outcome::Move:
        case Outcome::AttackerWins:
            target = start;
            break;
        case Outcome::BothRemoved:
            target = Piece();
            break;
        case Outcome::DefenderWins:
            break;
    }
    start = Piece();
    return m;
}

bool JunqiReferee::hasLegalMove(int camp) const {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const Piece& p = m_board[x][y];
            if (p.empty() || p.camp != camp || p.code == kFlag || p.code == kMine ||
                isHeadquarters({x, y}))
                continue;
            for (int tx = 0; tx < kColumns; ++tx)
                for (int ty = 0; ty < kRows; ++ty)
                    if (check(camp, {x, y}, {tx, ty}).refusal == Refusal::None) return true;
        }
    return false;
}

bool JunqiReferee::hasPiece(int camp, int code) const {
    for (const auto& column : m_board)
        for (const Piece& p : column)
            if (p.camp == camp && p.code == code) return true;
    return false;
}

bool JunqiReferee::flagCell(int camp, Cell* out) const {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (m_board[x][y].camp == camp && m_board[x][y].code == kFlag) {
                *out = {x, y};
                return true;
            }
    return false;
}

bool JunqiReferee::reachable(const Piece& mover, Cell from, Cell to,
                             std::vector<Cell>* path) const {
    path->clear();
    if (roadLinked(from, to)) return true;
    if (!isRail(from) || !isRail(to)) return false;
    return mover.code == kEngineer ? engineerRun(from, to, path) : straightRun(from, to, path);
}

// Any piece: straight along one railway line over empty cells.
bool JunqiReferee::straightRun(Cell from, Cell to, std::vector<Cell>* path) const {
    if (from.x != to.x && from.y != to.y) return false;
    Cell step{sign(to.x - from.x), sign(to.y - from.y)};
    for (Cell cur = from;;) {
        Cell next{cur.x + step.x, cur.y + step.y};
        if (!railLinked(cur, next)) break;
        if (next == to) return true;
        if (!at(next).empty()) break;
        path->push_back(next);
        cur = next;
    }
    path->clear();
    return false;
}

// The engineer: the shortest way over the railway's empty cells, turning at
// any junction.
bool JunqiReferee::engineerRun(Cell from, Cell to, std::vector<Cell>* path) const {
    static const Cell kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    Cell parent[kColumns][kRows];
    bool seen[kColumns][kRows] = {};
    std::deque<Cell> queue{from};
    seen[from.x][from.y] = true;
    while (!queue.empty()) {
        Cell cur = queue.front();
        queue.pop_front();
        for (const Cell& s : kSteps) {
            Cell next{cur.x + s.x, cur.y + s.y};
            if (!railLinked(cur, next) || seen[next.x][next.y]) continue;
            seen[next.x][next.y] = true;
            parent[next.x][next.y] = cur;
            if (next == to) {
                for (Cell c = cur; c != from; c = parent[c.x][c.y]) path->push_back(c);
                std::reverse(path->begin(), path->end());
                return true;
            }
            if (at(next).empty()) queue.push_back(next);
        }
    }
    return false;
}

}  // namespace localserver
