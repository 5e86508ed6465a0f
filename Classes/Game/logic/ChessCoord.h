#pragma once

#include "ChessTypes.h"

// A cell in the server's board coordinates: 1-based, x 1 to 5, y 1 to 12, rows 1 to 6 on
// camp 0's side.
struct ServerPoint {
    int x;
    int y;
};

// The one place where cells, piece codes and camps change form: local cells to and from the
// server's coordinates for either own camp, cells packed into integers, piece codes and cell
// states as they travel, and the colours each camp plays. Camp 0 plays red; any other camp is
// treated as camp 1 (blue), so an unexpected camp value never indexes anything.
class ChessCoord {
public:
    static bool isOnBoard(int x, int y) {
        return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight;
    }

    // A cell as one integer, (x << 4) | y, for lists of reachable or marked cells.
    static int pack(int x, int y) { return (x << 4) | y; }
    static int pack(ChessPoint p) { return pack(p.x, p.y); }
    // Gives any cell the integer names; callers test isOnBoard before using it.
    static ChessPoint unpack(int value);

    // The local cell as the server sees it with the given own camp.
    static ServerPoint toServer(int x, int y, int ownCamp);
    static ServerPoint toServer(ChessPoint local, int ownCamp) {
        return toServer(local.x, local.y, ownCamp);
    }
    // A received cell in the local view; false when it lies outside the server's board,
    // which covers the (0, 0) and zero-coordinate forms that stand for "no cell".
    static bool fromServer(int x, int y, int ownCamp, ChessPoint& local);

    // Piece codes travel as code - 1; a received code outside 0 to 11 gives false.
    static int codeToWire(int code) { return code - 1; }
    static bool codeFromWire(int wire, unsigned char& code);

    // A cell state travels as state - 1 in a placement.
    static int stateToWire(int state) { return state - 1; }

    static int colorOfCamp(int camp) { return camp == 0 ? CHESS_COLOR_RED : CHESS_COLOR_BLUE; }
    static int otherColorOfCamp(int camp) { return camp == 0 ? CHESS_COLOR_BLUE : CHESS_COLOR_RED; }
};
