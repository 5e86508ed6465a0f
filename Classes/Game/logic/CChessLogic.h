#pragma once

#include <cstddef>
#include <vector>

#include "ChessTypes.h"

// A railway junction and the directions in which the railway leaves it (up is +y).
struct tagHub {
    int x;
    int y;
    bool up;
    bool down;
    bool left;
    bool right;
};

// The walk directions of the engineer's search.
enum eDrection {
    DIRECTION_NONE = 0,
    DIRECTION_UP = 1,
    DIRECTION_DOWN = 2,
    DIRECTION_LEFT = 3,
    DIRECTION_RIGHT = 4,
};

// The client's rules engine: which cells are headquarters, camps and railway, which pieces
// may move, which placement swaps are allowed, whether a move is legal and along which path,
// and which cells a piece can reach. It never judges an encounter: the server does.
//
// Moves are one step along a road, diagonally into or out of a camp, straight runs along the
// railway, and, for the engineer, runs that turn at the railway junctions. A straight run
// stops at the first piece it meets; an opponent's piece whose rank is unknown (code 0) may be
// attacked at the end of a run, one whose code is shown only from a neighbouring cell or by an
// engineer that has passed a junction.
//
// Every holder keeps its own instance: the object keeps the state of its last check (the path,
// the junction table, the candidate paths), so one instance serves one caller at a time, on
// the main thread. "Own colour" is chessSideColors().mine (GlobalValue::getMyChessColor), read at the start of every
// move check and reachable-cell query.
class CChessLogic {
public:
    CChessLogic();
    virtual ~CChessLogic();

    // Cell classes of the local view.
    static bool IsHeadquarters(int x, int y);
    // One of the ten camps.
    static bool IsBarback(int x, int y);
    // Rows 0 and 11 and the cells between the railways of each half; the column is not tested
    // otherwise, so callers keep x within 0 to 4.
    static bool NotOnRail(int x, int y);
    // One of the ten railway junctions, and its index in the junction table (255 for none).
    static bool inTheHub(int x, int y);
    static unsigned char getHubByPos(int x, int y);

    // Whether the piece at (x, y) may be picked up to move: it has the given colour and a
    // code, stands outside the headquarters and is no landmine.
    bool AbleMove(int color, const tagChessItem board[kBoardWidth][kBoardHeight], int x,
                  int y) const;

    // Whether the pieces at two cells may change places during placement: both have a code
    // and the same colour, the flag only moves two columns along its row (between the two
    // headquarters), a landmine only to rows 0 and 1, a bomb not to row 5. With doSwap a
    // permitted swap is carried out (all three bytes of both cells).
    bool swapChess(tagChessItem board[kBoardWidth][kBoardHeight], int x1, int y1, int x2, int y2,
                   bool doSwap);

    // Whether the piece at (sx, sy) may move to (tx, ty). On true getPath() holds the cells
    // after the start up to and including the target; an engineer's path is a shortest one.
    // clear empties the path first (the game screen always passes true).
    bool MoveChess(const tagChessItem board[kBoardWidth][kBoardHeight], int sx, int sy, int tx,
                   int ty, bool clear);

    // Fills out with every cell (packed, ChessCoord::pack) the piece at (x, y) can reach; a
    // cell may appear more than once. False, with out empty, when it is no own piece that may
    // move. Gives exactly the targets MoveChess accepts for such a piece.
    bool getChessPath(const tagChessItem board[kBoardWidth][kBoardHeight], int x, int y,
                      std::vector<int>& out);

    // The path of the last legal move found by MoveChess.
    const std::vector<ChessPoint>& getPath() const { return m_vPath; }

private:
    using ConstBoard = const tagChessItem (*)[kBoardHeight];

    void initHub();
    void initOneHub(int index);
    // The engineer's depth-first walk over the junction table from one junction; hubList
    // holds the junction indices of the current path (the caller puts the first in it).
    // Reachable cells are appended to reachable; with findPath, every path that reaches the
    // target is recorded as a candidate.
    bool searchPointByHub(int hub, int direction, std::vector<int>& hubList, ChessPoint start,
                          ConstBoard board, std::vector<ChessPoint>& reachable, ChessPoint target,
                          bool findPath);
    // A search from the junction at hubCell with nothing closed.
    void searchFromHub(ConstBoard board, ChessPoint hubCell, ChessPoint start,
                       std::vector<ChessPoint>& reachable, ChessPoint target, bool findPath);
    // Records the path being built, followed by the target, as a candidate; the next path
    // being built starts as the first keep cells of it.
    void recordCandidate(ChessPoint target, std::size_t keep);
    std::vector<ChessPoint>& buildingPath() { return m_vCandidates[m_nCandidateNum]; }

    // The cells one step away along a road or through a camp's diagonal, in step-table order.
    void collectSteps(ConstBoard board, int x, int y, std::vector<ChessPoint>& out) const;
    // The straight railway run of a piece other than an engineer: the first cell must be empty
    // to go on; later cells with a code end it, an unknown opponent's piece is its last cell.
    void collectRun(ConstBoard board, int x, int y, int dx, int dy,
                    std::vector<ChessPoint>& out) const;
    bool moveEngineer(ConstBoard board, ChessPoint start, ChessPoint target);
    void reachEngineer(ConstBoard board, ChessPoint start, std::vector<int>& out);
    bool holdsPiece(const tagChessItem& cell) const { return cell.state != CELL_EMPTY; }
    bool isEnemy(const tagChessItem& cell) const {
        return holdsPiece(cell) && cell.color != m_nMyColor;
    }

    std::vector<ChessPoint> m_vPath;
    tagHub m_hubs[10];
    // The recorded candidate paths of one move check, from the first on, then the path being
    // built.
    std::vector<std::vector<ChessPoint>> m_vCandidates;
    int m_nCandidateNum;
    int m_nMyColor;
};

// a before b when a.x < b.x, or when the x are equal and a.y < b.y.
bool SortByChessPoint(const ChessPoint& a, const ChessPoint& b);
// a and b are the same cell.
bool UninByChessPoint(const ChessPoint& a, const ChessPoint& b);
