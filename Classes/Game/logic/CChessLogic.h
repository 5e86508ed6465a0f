#pragma once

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

// The client's rules engine: which cells are headquarters, camps and railway, which pieces
// may move, which placement swaps are allowed, whether a move is legal and along which path,
// and which cells a piece can reach. It never judges an encounter: the server does.
//
// Moves are one step along a road, diagonally into or out of a camp, straight runs along the
// railway, and, for the engineer, runs that turn at the railway junctions. A straight run
// stops at the first piece it meets; an opponent's piece whose rank is unknown (code 0) may be
// attacked at the end of a run, one whose code is shown only from a neighbouring cell or by an
// engineer that has passed a junction. The engineer's railway moves are found by one
// breadth-first search over the railway cells, trying up, down, right and left at every cell:
// the first path it finds to a cell is the shortest one that turns earliest in that order.
//
// The object keeps the path of its last move check, so one instance serves one caller at a
// time, on the main thread; every holder keeps its own. "Own colour" is
// chessSideColors().mine (GlobalValue::getMyChessColor), read at the start of every move check
// and reachable-cell query.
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
    // One of the ten railway junctions.
    static bool inTheHub(int x, int y);
    // The junction index by column and row: column 2 gives 8 in row 5 and 9 in any other row;
    // otherwise rows 1, 5, 6 and 10 give 0 to 3 in column 0 and 4 to 7 in any other column, and
    // any other row 255. It names the junction only of a cell that is one: test inTheHub first.
    static unsigned char getHubByPos(int x, int y);

    // Whether the piece at (x, y) may be picked up to move: it has the given colour and a
    // code, stands outside the headquarters and is no landmine.
    bool AbleMove(int color, const tagChessItem board[kBoardWidth][kBoardHeight], int x,
                  int y) const;

    // Whether the pieces at two cells may change places during placement: both have a code
    // and the same colour, the flag only moves two columns along its row (between the two
    // headquarters), a landmine only to rows 0 and 1, a bomb not to row 5. With doSwap a
    // permitted swap is carried out (all three bytes of both cells).
    enum SwapVerdict {
        SWAP_ALLOWED,
        SWAP_NOT_A_PAIR,  // a cell off the board or without a coded piece, or two colours
        SWAP_FLAG,        // the flag would leave the headquarters
        SWAP_MINE_ROW,    // a landmine would come above row 1
        SWAP_BOMB_ROW,    // a bomb would come to row 5
    };
    // The first of those rules a swap breaks, in that order (a screen says why it refused).
    static SwapVerdict swapVerdict(const tagChessItem board[kBoardWidth][kBoardHeight], int x1,
                                   int y1, int x2, int y2);
    bool swapChess(tagChessItem board[kBoardWidth][kBoardHeight], int x1, int y1, int x2, int y2,
                   bool doSwap);

    // Whether the piece at (sx, sy) may move to (tx, ty). On true getPath() holds the cells
    // after the start up to and including the target; an engineer's path is a shortest one.
    // clear empties the path first (the game screen always passes true).
    bool MoveChess(const tagChessItem board[kBoardWidth][kBoardHeight], int sx, int sy, int tx,
                   int ty, bool clear);

    // Fills out with every cell (packed, ChessCoord::pack) the piece at (x, y) can reach: the
    // one-step cells in step order, then the railway cells (an engineer's sorted by x, then y,
    // each once); a cell may appear twice. False, with out empty, when it is no own piece that
    // may move. Gives exactly the targets MoveChess accepts for such a piece.
    bool getChessPath(const tagChessItem board[kBoardWidth][kBoardHeight], int x, int y,
                      std::vector<int>& out);

    // The path of the last legal move found by MoveChess.
    const std::vector<ChessPoint>& getPath() const { return m_vPath; }

private:
    using ConstBoard = const tagChessItem (*)[kBoardHeight];

    // A piece with this code can move at all: it has one and is no landmine. The one piece
    // test of AbleMove, MoveChess and getChessPath; AbleMove adds the colour and the
    // headquarters.
    static bool codeMayMove(unsigned char code);
    bool moveEngineer(ConstBoard board, ChessPoint start, ChessPoint target);
    void reachEngineer(ConstBoard board, ChessPoint start, std::vector<int>& out) const;

    std::vector<ChessPoint> m_vPath;
    int m_nMyColor;
};

// a before b when a.x < b.x, or when the x are equal and a.y < b.y.
bool SortByChessPoint(const ChessPoint& a, const ChessPoint& b);
// a and b are the same cell.
bool UninByChessPoint(const ChessPoint& a, const ChessPoint& b);
