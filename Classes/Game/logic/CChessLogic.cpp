#include "CChessLogic.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ChessCoord.h"
#include "ChessSideColors.h"

namespace {

const int kHubCount = 10;
const unsigned char kNoHub = 255;
// One check records at most 15 paths (on an empty board); the store starts with room for
// twice that and grows rather than overflow.
const int kCandidateLists = 30;
// Longer than any path on the board: the best length before a candidate is found.
const size_t kNoLength = 255;

const ChessPoint kHeadquarters[] = {{1, 0}, {3, 0}, {1, 11}, {3, 11}};
const ChessPoint kCamps[] = {{1, 2}, {3, 2}, {2, 3}, {1, 4}, {3, 4},
                             {1, 7}, {3, 7}, {2, 8}, {1, 9}, {3, 9}};

// The junctions in index order, with the directions in which the railway leaves them.
const tagHub kHubTable[kHubCount] = {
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
const Step kSteps[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// The straight runs along the railway, in the order in which they are tried.
const Step kRuns[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// The engineer's walks from a junction: the direction flag they need, the step, the most cells
// they take and the direction the search continues in from the next junction.
struct Walk {
    bool tagHub::*open;
    Step step;
    int maxCells;
    int direction;
};

const Walk kWalks[] = {
    {&tagHub::up, {0, 1}, 11, DIRECTION_UP},
    {&tagHub::down, {0, -1}, 11, DIRECTION_DOWN},
    {&tagHub::right, {1, 0}, 4, DIRECTION_RIGHT},
    {&tagHub::left, {-1, 0}, 4, DIRECTION_LEFT},
};

// Placement: the highest row a piece of the code may come to.
struct RowLimit {
    unsigned char code;
    int maxRow;
};

const RowLimit kRowLimits[] = {{CHESS_DILEI, 1}, {CHESS_ZHADAN, 4}};

ChessPoint cellAt(int x, int y) {
    return {static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
}

template <size_t N>
bool contains(const ChessPoint (&cells)[N], int x, int y) {
    for (const ChessPoint& c : cells) {
        if (c.x == x && c.y == y) {
            return true;
        }
    }
    return false;
}

// Columns 1 and 3 have no road and no railway between the halves.
bool crossesMountain(int x, int y, int dx, int dy) {
    return dx == 0 && (x == 1 || x == 3) && ((y == 5 && dy == 1) || (y == 6 && dy == -1));
}

// The k-th cell of a straight run along the railway from (x, y); false once the run has left
// the board or the railway. A run across the mountains finds nothing.
bool runCell(int x, int y, const Step& run, int k, ChessPoint& cell) {
    if (crossesMountain(x, y, run.dx, run.dy)) {
        return false;
    }
    const int cx = x + run.dx * k;
    const int cy = y + run.dy * k;
    if (!ChessCoord::isOnBoard(cx, cy) || CChessLogic::NotOnRail(cx, cy)) {
        return false;
    }
    cell = cellAt(cx, cy);
    return true;
}

bool exceedsRowLimit(unsigned char code, int toRow) {
    for (const RowLimit& limit : kRowLimits) {
        if (limit.code == code && toRow > limit.maxRow) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool SortByChessPoint(const ChessPoint& a, const ChessPoint& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool UninByChessPoint(const ChessPoint& a, const ChessPoint& b) {
    return a == b;
}

CChessLogic::CChessLogic()
    : m_hubs(), m_vCandidates(kCandidateLists), m_nCandidateNum(0), m_nMyColor(0) {}

CChessLogic::~CChessLogic() = default;

bool CChessLogic::IsHeadquarters(int x, int y) {
    return contains(kHeadquarters, x, y);
}

bool CChessLogic::IsBarback(int x, int y) {
    return contains(kCamps, x, y);
}

bool CChessLogic::NotOnRail(int x, int y) {
    const bool middleColumns = x >= 1 && x <= 3;
    return (middleColumns && y >= 2 && y <= 4) || (middleColumns && y >= 7 && y <= 9) || y < 1 ||
           y > 10;
}

bool CChessLogic::inTheHub(int x, int y) {
    return getHubByPos(x, y) != kNoHub;
}

unsigned char CChessLogic::getHubByPos(int x, int y) {
    for (int i = 0; i < kHubCount; ++i) {
        if (kHubTable[i].x == x && kHubTable[i].y == y) {
            return static_cast<unsigned char>(i);
        }
    }
    return kNoHub;
}

bool CChessLogic::AbleMove(int color, const tagChessItem board[kBoardWidth][kBoardHeight], int x,
                           int y) const {
    if (!ChessCoord::isOnBoard(x, y)) {
        return false;
    }
    const tagChessItem& piece = board[x][y];
    return piece.color == color && piece.code != CHESS_NONE && !IsHeadquarters(x, y) &&
           piece.code != CHESS_DILEI;
}

bool CChessLogic::swapChess(tagChessItem board[kBoardWidth][kBoardHeight], int x1, int y1, int x2,
                            int y2, bool doSwap) {
    if (!ChessCoord::isOnBoard(x1, y1) || !ChessCoord::isOnBoard(x2, y2)) {
        return false;
    }
    const tagChessItem& a = board[x1][y1];
    const tagChessItem& b = board[x2][y2];
    if (a.code == CHESS_NONE || b.code == CHESS_NONE || a.color != b.color) {
        return false;
    }
    const bool flag = a.code == CHESS_JUNQI || b.code == CHESS_JUNQI;
    if (flag && !(y1 == y2 && std::abs(x1 - x2) == 2)) {
        return false;
    }
    if (exceedsRowLimit(a.code, y2) || exceedsRowLimit(b.code, y1)) {
        return false;
    }
    if (doSwap) {
        std::swap(board[x1][y1], board[x2][y2]);
    }
    return true;
}

void CChessLogic::initHub() {
    std::copy(std::begin(kHubTable), std::end(kHubTable), m_hubs);
    for (std::vector<ChessPoint>& list : m_vCandidates) {
        list.clear();
    }
    m_nCandidateNum = 0;
}

void CChessLogic::initOneHub(int index) {
    tagHub& hub = m_hubs[index];
    const tagHub& table = kHubTable[index];
    hub.up = table.up;
    hub.down = table.down;
    hub.left = table.left;
    hub.right = table.right;
}

void CChessLogic::collectSteps(ConstBoard board, int x, int y, std::vector<ChessPoint>& out) const {
    const bool fromCamp = IsBarback(x, y);
    for (const Step& step : kSteps) {
        const int nx = x + step.dx;
        const int ny = y + step.dy;
        if (!ChessCoord::isOnBoard(nx, ny) || crossesMountain(x, y, step.dx, step.dy)) {
            continue;
        }
        const tagChessItem& cell = board[nx][ny];
        const bool orthogonal = std::abs(step.dx) + std::abs(step.dy) == 1;
        bool reached;
        if (IsBarback(nx, ny)) {
            // A camp shelters its piece: only an empty one can be entered, from any side.
            reached = !holdsPiece(cell);
        } else {
            reached = (fromCamp || orthogonal) && (!holdsPiece(cell) || isEnemy(cell));
        }
        if (reached) {
            out.push_back(cellAt(nx, ny));
        }
    }
}

void CChessLogic::collectRun(ConstBoard board, int x, int y, int dx, int dy,
                             std::vector<ChessPoint>& out) const {
    const Step run = {dx, dy};
    ChessPoint cell;
    for (int k = 1; runCell(x, y, run, k, cell); ++k) {
        const tagChessItem& item = board[cell.x][cell.y];
        if (k == 1 ? holdsPiece(item) : item.code != CHESS_NONE) {
            return;
        }
        out.push_back(cell);
        if (holdsPiece(item)) {
            return;
        }
    }
}

void CChessLogic::recordCandidate(ChessPoint target, size_t keep) {
    m_vCandidates[m_nCandidateNum].push_back(target);
    ++m_nCandidateNum;
    if (static_cast<int>(m_vCandidates.size()) <= m_nCandidateNum) {
        m_vCandidates.emplace_back();
    }
    const std::vector<ChessPoint>& recorded = m_vCandidates[m_nCandidateNum - 1];
    m_vCandidates[m_nCandidateNum].assign(recorded.begin(), recorded.begin() + keep);
}

bool CChessLogic::searchPointByHub(int hub, int direction, std::vector<int>& hubList,
                                   ChessPoint start, ConstBoard board,
                                   std::vector<ChessPoint>& reachable, ChessPoint target,
                                   bool findPath) {
    if (std::count(hubList.begin(), hubList.end(), hub) > 1) {
        hubList.pop_back();
        return false;
    }
    tagHub& here = m_hubs[hub];
    switch (direction) {
        case DIRECTION_UP:
            here.down = false;
            break;
        case DIRECTION_DOWN:
            here.up = false;
            break;
        case DIRECTION_LEFT:
            here.right = false;
            break;
        case DIRECTION_RIGHT:
            here.left = false;
            break;
        default:
            break;
    }
    for (const Walk& walk : kWalks) {
        if (!(here.*walk.open)) {
            continue;
        }
        here.*walk.open = false;
        const size_t base = buildingPath().size();
        for (int w = 1; w <= walk.maxCells; ++w) {
            const int x = here.x + walk.step.dx * w;
            const int y = here.y + walk.step.dy * w;
            if (!ChessCoord::isOnBoard(x, y)) {
                break;
            }
            const ChessPoint cell = cellAt(x, y);
            if (cell == start || NotOnRail(x, y)) {
                break;
            }
            if (findPath && cell == target) {
                recordCandidate(target, base);
                break;
            }
            const tagChessItem& item = board[x][y];
            if (holdsPiece(item)) {
                if (isEnemy(item)) {
                    reachable.push_back(cell);
                }
                break;
            }
            reachable.push_back(cell);
            buildingPath().push_back(cell);
            if (inTheHub(x, y)) {
                const int next = getHubByPos(x, y);
                hubList.push_back(next);
                searchPointByHub(next, walk.direction, hubList, start, board, reachable, target,
                                 findPath);
                break;
            }
        }
        // The walk's own cells are kept only inside the candidates it recorded.
        buildingPath().resize(base);
    }
    hubList.pop_back();
    initOneHub(hub);
    return true;
}

void CChessLogic::searchFromHub(ConstBoard board, ChessPoint hubCell, ChessPoint start,
                                std::vector<ChessPoint>& reachable, ChessPoint target,
                                bool findPath) {
    const int hub = getHubByPos(hubCell.x, hubCell.y);
    std::vector<int> hubList(1, hub);
    searchPointByHub(hub, DIRECTION_NONE, hubList, start, board, reachable, target, findPath);
}

bool CChessLogic::MoveChess(const tagChessItem board[kBoardWidth][kBoardHeight], int sx, int sy,
                            int tx, int ty, bool clear) {
    m_nMyColor = chessSideColors().mine;
    if (!ChessCoord::isOnBoard(sx, sy) || !ChessCoord::isOnBoard(tx, ty)) {
        return false;
    }
    const tagChessItem& mover = board[sx][sy];
    const tagChessItem& aim = board[tx][ty];
    if (mover.code == CHESS_NONE || mover.code == CHESS_DILEI) {
        return false;
    }
    if (holdsPiece(aim) && (aim.color == mover.color || IsBarback(tx, ty))) {
        return false;
    }
    if (clear) {
        m_vPath.clear();
    }
    const ChessPoint target = cellAt(tx, ty);
    std::vector<ChessPoint> cells;
    collectSteps(board, sx, sy, cells);
    if (std::find(cells.begin(), cells.end(), target) != cells.end()) {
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
    for (const Step& run : kRuns) {
        if (crossesMountain(sx, sy, run.dx, run.dy)) {
            continue;
        }
        cells.clear();
        collectRun(board, sx, sy, run.dx, run.dy, cells);
        const auto hit = std::find(cells.begin(), cells.end(), target);
        if (hit != cells.end()) {
            m_vPath.insert(m_vPath.end(), cells.begin(), hit + 1);
            return true;
        }
        m_vPath.clear();
    }
    return false;
}

bool CChessLogic::moveEngineer(ConstBoard board, ChessPoint start, ChessPoint target) {
    initHub();
    std::vector<ChessPoint> reachable;
    if (inTheHub(start.x, start.y)) {
        searchFromHub(board, start, start, reachable, target, true);
        if (m_nCandidateNum == 0) {
            return false;
        }
        int best = 0;
        size_t bestLength = kNoLength;
        for (int i = 0; i < m_nCandidateNum; ++i) {
            const std::vector<ChessPoint>& candidate = m_vCandidates[i];
            if (candidate.back() == target && candidate.size() < bestLength) {
                best = i;
                bestLength = candidate.size();
            }
        }
        m_vPath.insert(m_vPath.end(), m_vCandidates[best].begin(), m_vCandidates[best].end());
        return true;
    }

    bool answer = false;
    size_t bestLength = kNoLength;
    std::vector<ChessPoint> runPath;
    for (const Step& run : kRuns) {
        runPath.clear();
        ChessPoint cell;
        for (int k = 1; runCell(start.x, start.y, run, k, cell); ++k) {
            const tagChessItem& item = board[cell.x][cell.y];
            if (k == 1 ? holdsPiece(item) : item.code != CHESS_NONE) {
                break;
            }
            runPath.push_back(cell);
            if (cell == target) {
                m_vPath = runPath;
                return true;
            }
            if (holdsPiece(item)) {
                break;
            }
            if (inTheHub(cell.x, cell.y)) {
                // Also at the first step, so that every junction the run enters is searched
                // just as the reachable-cell query searches it.
                const int first = m_nCandidateNum;
                searchFromHub(board, cell, cell, reachable, target, true);
                for (int i = first; i < m_nCandidateNum; ++i) {
                    const std::vector<ChessPoint>& candidate = m_vCandidates[i];
                    if (candidate.back() == target &&
                        runPath.size() + candidate.size() < bestLength) {
                        m_vPath = runPath;
                        m_vPath.insert(m_vPath.end(), candidate.begin(), candidate.end());
                        bestLength = m_vPath.size();
                    }
                }
                if (m_nCandidateNum > first) {
                    answer = true;
                }
                break;
            }
        }
    }
    return answer;
}

bool CChessLogic::getChessPath(const tagChessItem board[kBoardWidth][kBoardHeight], int x, int y,
                               std::vector<int>& out) {
    out.clear();
    m_nMyColor = chessSideColors().mine;
    if (!ChessCoord::isOnBoard(x, y)) {
        return false;
    }
    const tagChessItem& piece = board[x][y];
    if (piece.color != m_nMyColor || piece.code == CHESS_NONE || piece.code == CHESS_DILEI ||
        IsHeadquarters(x, y)) {
        return false;
    }
    std::vector<ChessPoint> cells;
    collectSteps(board, x, y, cells);
    for (const ChessPoint& cell : cells) {
        out.push_back(ChessCoord::pack(cell));
    }
    if (NotOnRail(x, y)) {
        return true;
    }
    if (piece.code == CHESS_GONGBING) {
        reachEngineer(board, cellAt(x, y), out);
        return true;
    }
    for (const Step& run : kRuns) {
        cells.clear();
        collectRun(board, x, y, run.dx, run.dy, cells);
        // The first cell of a run is one step away and listed already.
        for (size_t i = 1; i < cells.size(); ++i) {
            out.push_back(ChessCoord::pack(cells[i]));
        }
    }
    return true;
}

void CChessLogic::reachEngineer(ConstBoard board, ChessPoint start, std::vector<int>& out) {
    initHub();
    std::vector<ChessPoint> found;
    if (inTheHub(start.x, start.y)) {
        searchFromHub(board, start, start, found, kNoChessPoint, false);
        std::sort(found.begin(), found.end(), SortByChessPoint);
        found.erase(std::unique(found.begin(), found.end(), UninByChessPoint), found.end());
        for (const ChessPoint& cell : found) {
            out.push_back(ChessCoord::pack(cell));
        }
        return;
    }
    for (const Step& run : kRuns) {
        ChessPoint cell;
        for (int k = 1; runCell(start.x, start.y, run, k, cell); ++k) {
            const tagChessItem& item = board[cell.x][cell.y];
            if (k == 1) {
                if (holdsPiece(item)) {
                    if (isEnemy(item)) {
                        out.push_back(ChessCoord::pack(cell));
                    }
                    break;
                }
            } else if (item.code != CHESS_NONE) {
                break;
            }
            out.push_back(ChessCoord::pack(cell));
            if (holdsPiece(item)) {
                break;
            }
            if (inTheHub(cell.x, cell.y)) {
                found.clear();
                searchFromHub(board, cell, cell, found, kNoChessPoint, false);
                for (const ChessPoint& c : found) {
                    out.push_back(ChessCoord::pack(c));
                }
            }
        }
    }
}
