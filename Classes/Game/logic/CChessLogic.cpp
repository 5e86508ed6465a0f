#include "CChessLogic.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ChessCoord.h"
#include "ChessSideColors.h"

namespace {

using Board = const tagChessItem (*)[kBoardHeight];

const int kHubCount = 10;
const unsigned char kNoHub = 255;
const int kCellCount = kBoardWidth * kBoardHeight;

constexpr ChessPoint kHeadquarters[] = {{1, 0}, {3, 0}, {1, 11}, {3, 11}};
constexpr ChessPoint kCamps[] = {{1, 2}, {3, 2}, {2, 3}, {1, 4}, {3, 4},
                             {1, 7}, {3, 7}, {2, 8}, {1, 9}, {3, 9}};

// The junctions in index order, with the directions in which the railway leaves them.
constexpr tagHub kHubTable[kHubCount] = {
    // x, y, up, down, left, right
    {0, 1, true, false, false, true}, {0, 5, true, true, false, true},
    {0, 6, true, true, false, true},  {0, 10, false, true, false, true},
    {4, 1, true, false, true, false}, {4, 5, true, true, true, false},
    {4, 6, true, true, true, false},  {4, 10, false, true, true, false},
    {2, 5, true, false, true, true},  {2, 6, false, true, true, true},
};

struct Step {
    int dx;
    int dy;
};

// The neighbour steps in the order in which they are tried.
constexpr Step kSteps[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// The railway directions in the order in which runs and the engineer's search try them: up,
// down, right, left. The order decides which of several shortest paths an engineer takes.
const int kRunCount = 4;
constexpr Step kRuns[kRunCount] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// Placement: the highest row a piece of the code may come to, and the refusal past it.
struct RowLimit {
    unsigned char code;
    int maxRow;
    CChessLogic::SwapVerdict refusal;
};

const RowLimit kRowLimits[] = {{CHESS_DILEI, 1, CChessLogic::SWAP_MINE_ROW},
                               {CHESS_ZHADAN, 4, CChessLogic::SWAP_BOMB_ROW}};

ChessPoint cellAt(int x, int y) {
    return {static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
}

// Cells as one index, x * kBoardHeight + y: the index order is the order by x, then y.
constexpr int indexOf(int x, int y) {
    return x * kBoardHeight + y;
}

ChessPoint pointOf(int index) {
    return cellAt(index / kBoardHeight, index % kBoardHeight);
}

const tagChessItem& itemAt(Board board, int index) {
    return board[index / kBoardHeight][index % kBoardHeight];
}

bool holdsPiece(const tagChessItem& cell) {
    return cell.state != CELL_EMPTY;
}

bool isEnemy(const tagChessItem& cell, int own) {
    return holdsPiece(cell) && cell.color != own;
}

template <size_t N>
constexpr bool contains(const ChessPoint (&cells)[N], int x, int y) {
    for (const ChessPoint& c : cells) {
        if (c.x == x && c.y == y) {
            return true;
        }
    }
    return false;
}

constexpr bool onBoard(int x, int y) {
    return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight;
}

constexpr bool offRail(int x, int y) {
    const bool middleColumns = x >= 1 && x <= 3;
    return (middleColumns && y >= 2 && y <= 4) || (middleColumns && y >= 7 && y <= 9) || y < 1 ||
           y > 10;
}

constexpr unsigned char hubIndex(int x, int y) {
    if (x == 2) {
        return y == 5 ? 8 : 9;
    }
    int first = 0;
    switch (y) {
        case 1:
            first = 0;
            break;
        case 5:
            first = 1;
            break;
        case 6:
            first = 2;
            break;
        case 10:
            first = 3;
            break;
        default:
            return kNoHub;
    }
    return static_cast<unsigned char>(x == 0 ? first : first + 4);
}

constexpr bool isHub(int x, int y) {
    const unsigned char index = hubIndex(x, y);
    return index != kNoHub && kHubTable[index].x == x && kHubTable[index].y == y;
}

// Columns 1 and 3 have no road and no railway between the halves.
constexpr bool crossesMountain(int x, int y, int dx, int dy) {
    return dx == 0 && (x == 1 || x == 3) && ((y == 5 && dy == 1) || (y == 6 && dy == -1));
}

// The railway as a graph: for each cell the next railway cell in each run direction (-1 for
// none, and for every direction of a cell off the railway) and whether it is a junction.
struct RailMap {
    signed char next[kCellCount][kRunCount];
    bool hub[kCellCount];
};

constexpr RailMap buildRailMap() {
    RailMap map{};
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const int cell = indexOf(x, y);
            map.hub[cell] = isHub(x, y);
            for (int d = 0; d < kRunCount; ++d) {
                const int nx = x + kRuns[d].dx;
                const int ny = y + kRuns[d].dy;
                const bool linked = !offRail(x, y) && onBoard(nx, ny) && !offRail(nx, ny) &&
                                    !crossesMountain(x, y, kRuns[d].dx, kRuns[d].dy);
                map.next[cell][d] = static_cast<signed char>(linked ? indexOf(nx, ny) : -1);
            }
        }
    }
    return map;
}

constexpr RailMap kRail = buildRailMap();

// The junction table names the railway's branches: the railway leaves each junction in
// exactly its table directions, and every other railway cell only straight on, so a piece
// that has passed no junction can only keep its direction.
constexpr bool junctionsAreTheBranches() {
    for (const tagHub& hub : kHubTable) {
        const signed char* next = kRail.next[indexOf(hub.x, hub.y)];
        if ((next[0] >= 0) != hub.up || (next[1] >= 0) != hub.down ||
            (next[2] >= 0) != hub.right || (next[3] >= 0) != hub.left) {
            return false;
        }
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        const signed char* next = kRail.next[cell];
        const bool along = next[0] >= 0 || next[1] >= 0;
        const bool across = next[2] >= 0 || next[3] >= 0;
        if (!kRail.hub[cell] && along && across) {
            return false;
        }
    }
    return true;
}
static_assert(junctionsAreTheBranches(), "the junction table and the railway disagree");

// What a move along the railway does at a cell: go on over it, end on it, or stop before it.
enum RailCell { RAIL_STOPS, RAIL_GOES_ON, RAIL_ENDS_ON };

// A straight run from the start (one that has passed no junction): its first cell, one step
// away, must be empty; later it goes on over empty cells and ends on an opponent's piece of
// unknown rank; a piece whose code it sees stops it.
RailCell straightRunCell(const tagChessItem& item, bool firstCell) {
    if (firstCell ? holdsPiece(item) : item.code != CHESS_NONE) {
        return RAIL_STOPS;
    }
    return holdsPiece(item) ? RAIL_ENDS_ON : RAIL_GOES_ON;
}

// An engineer that has passed a junction goes on over empty cells and ends on any piece.
RailCell turnedCell(const tagChessItem& item) {
    return holdsPiece(item) ? RAIL_ENDS_ON : RAIL_GOES_ON;
}

// The straight run from the railway cell start in run direction d: hands each cell it takes,
// in order, to take, which answers whether the run goes on.
template <typename Take>
void walkRun(Board board, int start, int d, Take take) {
    bool first = true;
    for (int cell = kRail.next[start][d]; cell >= 0; cell = kRail.next[cell][d]) {
        const RailCell what = straightRunCell(itemAt(board, cell), first);
        if (what == RAIL_STOPS || !take(cell) || what == RAIL_ENDS_ON) {
            return;
        }
        first = false;
    }
}

// The roads as a table: for each cell the cells one step away in step-table order (on the
// board, not across a mountain), each with whether the step is orthogonal and the cell a
// camp, and whether the cell itself is a camp.
struct RoadMap {
    struct Link {
        unsigned char x;
        unsigned char y;
        bool orthogonal;
        bool camp;
    };
    Link links[kCellCount][8];
    unsigned char count[kCellCount];
    bool camp[kCellCount];
};

constexpr RoadMap buildRoadMap() {
    RoadMap map{};
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const int cell = indexOf(x, y);
            map.camp[cell] = contains(kCamps, x, y);
            for (const Step& step : kSteps) {
                const int nx = x + step.dx;
                const int ny = y + step.dy;
                if (!onBoard(nx, ny) || crossesMountain(x, y, step.dx, step.dy)) {
                    continue;
                }
                const bool orthogonal = (step.dx == 0) != (step.dy == 0);
                map.links[cell][map.count[cell]++] = {static_cast<unsigned char>(nx),
                                                      static_cast<unsigned char>(ny), orthogonal,
                                                      contains(kCamps, nx, ny)};
            }
        }
    }
    return map;
}

constexpr RoadMap kRoad = buildRoadMap();

// Hands reach each cell one step away along a road or through a camp's diagonal, in
// step-table order.
template <typename Reach>
void forEachStep(Board board, int x, int y, int own, Reach reach) {
    const int from = indexOf(x, y);
    const bool fromCamp = kRoad.camp[from];
    for (int i = 0; i < kRoad.count[from]; ++i) {
        const RoadMap::Link& link = kRoad.links[from][i];
        const tagChessItem& cell = board[link.x][link.y];
        bool reached;
        if (link.camp) {
            // A camp shelters its piece: only an empty one can be entered, from any side.
            reached = !holdsPiece(cell);
        } else {
            reached = (fromCamp || link.orthogonal) && (!holdsPiece(cell) || isEnemy(cell, own));
        }
        if (reached) {
            reach(ChessPoint{link.x, link.y});
        }
    }
}

// The engineer's railway moves from start: a breadth-first search over the railway cells that
// tries the run directions in order at every cell, so the first path it finds to a cell is the
// shortest that turns earliest in that order. Until it has passed a junction the engineer
// follows the rules of a straight run; the start itself is never entered again.
class RailSearch {
public:
    RailSearch(Board board, int start, int own) : m_board(board), m_start(start), m_own(own) {
        std::memset(m_from, -1, sizeof m_from);
        std::memset(m_reached, 0, sizeof m_reached);
    }

    // Searches until the cell target is reached, or everything for a target of -1. The
    // target's piece is not looked at beyond the rules of the railway: the move check has
    // judged it.
    bool run(int target) {
        signed char queue[kCellCount];
        int head = 0;
        int tail = 0;
        m_from[m_start] = static_cast<signed char>(m_start);
        m_turned[m_start] = kRail.hub[m_start];
        queue[tail++] = static_cast<signed char>(m_start);
        while (head < tail) {
            const int from = queue[head++];
            const bool turned = m_turned[from];
            for (int d = 0; d < kRunCount; ++d) {
                const int cell = kRail.next[from][d];
                if (cell < 0 || m_from[cell] >= 0) {
                    continue;
                }
                const tagChessItem& item = itemAt(m_board, cell);
                const RailCell what =
                    turned ? turnedCell(item) : straightRunCell(item, from == m_start);
                if (what == RAIL_STOPS) {
                    continue;
                }
                if (cell == target) {
                    m_from[cell] = static_cast<signed char>(from);
                    return true;
                }
                if (what == RAIL_ENDS_ON) {
                    if (isEnemy(item, m_own)) {
                        m_from[cell] = static_cast<signed char>(from);
                        m_reached[cell] = true;
                    }
                    continue;
                }
                m_from[cell] = static_cast<signed char>(from);
                m_turned[cell] = turned || kRail.hub[cell];
                m_reached[cell] = true;
                queue[tail++] = static_cast<signed char>(cell);
            }
        }
        return false;
    }

    // After a search to the end: the cells the engineer can move to.
    bool reached(int cell) const { return m_reached[cell]; }

    // After a search that reached target: appends its path, the cells after the start up to
    // and including the target.
    void appendPath(int target, std::vector<ChessPoint>& path) const {
        const size_t first = path.size();
        for (int cell = target; cell != m_start; cell = m_from[cell]) {
            path.push_back(pointOf(cell));
        }
        std::reverse(path.begin() + static_cast<std::ptrdiff_t>(first), path.end());
    }

private:
    Board m_board;
    int m_start;
    int m_own;
    // The cell before each cell on the path found to it; -1 for a cell not reached yet.
    signed char m_from[kCellCount];
    // Whether that path has passed a junction (set with m_from for the cells searched on).
    bool m_turned[kCellCount];
    bool m_reached[kCellCount];
};

CChessLogic::SwapVerdict rowVerdict(unsigned char code, int toRow) {
    for (const RowLimit& limit : kRowLimits) {
        if (limit.code == code && toRow > limit.maxRow) {
            return limit.refusal;
        }
    }
    return CChessLogic::SWAP_ALLOWED;
}

}  // namespace

bool SortByChessPoint(const ChessPoint& a, const ChessPoint& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool UninByChessPoint(const ChessPoint& a, const ChessPoint& b) {
    return a == b;
}

CChessLogic::CChessLogic() : m_nMyColor(0) {}

CChessLogic::~CChessLogic() = default;

bool CChessLogic::IsHeadquarters(int x, int y) {
    return contains(kHeadquarters, x, y);
}

bool CChessLogic::IsBarback(int x, int y) {
    return contains(kCamps, x, y);
}

bool CChessLogic::NotOnRail(int x, int y) {
    return offRail(x, y);
}

bool CChessLogic::inTheHub(int x, int y) {
    return isHub(x, y);
}

unsigned char CChessLogic::getHubByPos(int x, int y) {
    return hubIndex(x, y);
}

bool CChessLogic::codeMayMove(unsigned char code) {
    return code != CHESS_NONE && code != CHESS_DILEI;
}

bool CChessLogic::AbleMove(int color, const tagChessItem board[kBoardWidth][kBoardHeight], int x,
                           int y) const {
    if (!ChessCoord::isOnBoard(x, y)) {
        return false;
    }
    const tagChessItem& piece = board[x][y];
    return piece.color == color && codeMayMove(piece.code) && !IsHeadquarters(x, y);
}

CChessLogic::SwapVerdict CChessLogic::swapVerdict(const tagChessItem board[kBoardWidth][kBoardHeight],
                                                  int x1, int y1, int x2, int y2) {
    if (!ChessCoord::isOnBoard(x1, y1) || !ChessCoord::isOnBoard(x2, y2)) {
        return SWAP_NOT_A_PAIR;
    }
    const tagChessItem& a = board[x1][y1];
    const tagChessItem& b = board[x2][y2];
    if (a.code == CHESS_NONE || b.code == CHESS_NONE || a.color != b.color) {
        return SWAP_NOT_A_PAIR;
    }
    const bool flag = a.code == CHESS_JUNQI || b.code == CHESS_JUNQI;
    if (flag && !(y1 == y2 && std::abs(x1 - x2) == 2)) {
        return SWAP_FLAG;
    }
    const SwapVerdict first = rowVerdict(a.code, y2);
    return first != SWAP_ALLOWED ? first : rowVerdict(b.code, y1);
}

bool CChessLogic::swapChess(tagChessItem board[kBoardWidth][kBoardHeight], int x1, int y1, int x2,
                            int y2, bool doSwap) {
    if (swapVerdict(board, x1, y1, x2, y2) != SWAP_ALLOWED) {
        return false;
    }
    if (doSwap) {
        std::swap(board[x1][y1], board[x2][y2]);
    }
    return true;
}

bool CChessLogic::MoveChess(const tagChessItem board[kBoardWidth][kBoardHeight], int sx, int sy,
                            int tx, int ty, bool clear) {
    m_nMyColor = chessSideColors().mine;
    if (!ChessCoord::isOnBoard(sx, sy) || !ChessCoord::isOnBoard(tx, ty)) {
        return false;
    }
    const tagChessItem& mover = board[sx][sy];
    const tagChessItem& aim = board[tx][ty];
    if (!codeMayMove(mover.code)) {
        return false;
    }
    if (holdsPiece(aim) && (aim.color == mover.color || IsBarback(tx, ty))) {
        return false;
    }
    if (clear) {
        m_vPath.clear();
    }
    const ChessPoint target = cellAt(tx, ty);
    bool stepped = false;
    forEachStep(board, sx, sy, m_nMyColor, [&](ChessPoint cell) { stepped |= cell == target; });
    if (stepped) {
        m_vPath.push_back(target);
        return true;
    }
    if (NotOnRail(sx, sy)) {
        m_vPath.clear();
        return false;
    }
    if (mover.code == CHESS_GONGBING) {
        return moveEngineer(board, cellAt(sx, sy), target);
    }
    // The runs are built in the path; a run that misses the target leaves it empty.
    const int goal = indexOf(tx, ty);
    for (int d = 0; d < kRunCount; ++d) {
        bool hit = false;
        walkRun(board, indexOf(sx, sy), d, [&](int cell) {
            m_vPath.push_back(pointOf(cell));
            hit = cell == goal;
            return !hit;
        });
        if (hit) {
            return true;
        }
        m_vPath.clear();
    }
    return false;
}

bool CChessLogic::moveEngineer(ConstBoard board, ChessPoint start, ChessPoint target) {
    RailSearch search(board, indexOf(start.x, start.y), m_nMyColor);
    const int goal = indexOf(target.x, target.y);
    if (!search.run(goal)) {
        return false;
    }
    // From a junction the path is added to the one kept (which clear has emptied), from any
    // other railway cell it replaces it.
    if (!inTheHub(start.x, start.y)) {
        m_vPath.clear();
    }
    search.appendPath(goal, m_vPath);
    return true;
}

bool CChessLogic::getChessPath(const tagChessItem board[kBoardWidth][kBoardHeight], int x, int y,
                               std::vector<int>& out) {
    out.clear();
    m_nMyColor = chessSideColors().mine;
    if (!AbleMove(m_nMyColor, board, x, y)) {
        return false;
    }
    forEachStep(board, x, y, m_nMyColor,
                [&out](ChessPoint cell) { out.push_back(ChessCoord::pack(cell)); });
    if (NotOnRail(x, y)) {
        return true;
    }
    if (board[x][y].code == CHESS_GONGBING) {
        reachEngineer(board, cellAt(x, y), out);
        return true;
    }
    for (int d = 0; d < kRunCount; ++d) {
        bool first = true;
        walkRun(board, indexOf(x, y), d, [&](int cell) {
            // The first cell of a run is one step away and listed already.
            if (!first) {
                out.push_back(ChessCoord::pack(pointOf(cell)));
            }
            first = false;
            return true;
        });
    }
    return true;
}

void CChessLogic::reachEngineer(ConstBoard board, ChessPoint start, std::vector<int>& out) const {
    RailSearch search(board, indexOf(start.x, start.y), m_nMyColor);
    search.run(-1);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (search.reached(cell)) {
            out.push_back(ChessCoord::pack(pointOf(cell)));
        }
    }
}
