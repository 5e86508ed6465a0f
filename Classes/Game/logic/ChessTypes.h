#pragma once

// The board as every part of the game core and the game screens sees it: 5 columns by 12
// rows of three-byte cells, always from the local player's side. x is the column 0 to 4 from
// left to right, y the row 0 to 11 from the local back row upwards; rows 0 to 5 are the local
// half (row 0 holds the local headquarters), rows 6 to 11 the opponent's. A board is an
// array tagChessItem[5][12] indexed [x][y] and is copied as one block of 180 bytes.

const int kBoardWidth = 5;
const int kBoardHeight = 12;
// Rows 0 to kOwnHalfRows - 1 belong to the local player.
const int kOwnHalfRows = 6;

// Piece codes. Codes 2 to 10 rise with rank; the client never decides an encounter.
enum eChessCode {
    CHESS_NONE = 0,      // no piece, or an opponent's piece whose rank the client was not told
    CHESS_JUNQI = 1,     // flag
    CHESS_GONGBING = 2,  // engineer
    CHESS_PAIZHANG = 3,
    CHESS_LIANZHANG = 4,
    CHESS_YINGZHANG = 5,
    CHESS_TUANZHANG = 6,
    CHESS_LVZHANG = 7,
    CHESS_SHIZHANG = 8,
    CHESS_JUNZHANG = 9,
    CHESS_SILING = 10,  // field marshal
    CHESS_ZHADAN = 11,  // bomb
    CHESS_DILEI = 12,   // landmine
};
const int kChessCodeCount = 12;
const int kPiecesPerSide = 25;

enum eChessColor {
    CHESS_COLOR_NONE = 0,
    CHESS_COLOR_BLUE = 1,
    CHESS_COLOR_RED = 2,
};

// Cell states; a cell is empty when its state is CELL_EMPTY.
enum eCellState {
    CELL_EMPTY = 0,
    CELL_FACE_DOWN = 1,
    CELL_FACE_UP = 2,
};

// One board cell. An own piece always carries its code; an opponent's piece whose rank is
// unknown has its colour, code 0 and state 1 or 2.
struct tagChessItem {
    unsigned char color;
    unsigned char code;
    unsigned char state;
};
static_assert(sizeof(tagChessItem) == 3, "a cell is three bytes");
static_assert(sizeof(tagChessItem[kBoardWidth][kBoardHeight]) == 180, "a board is 180 bytes");

inline bool operator==(const tagChessItem& a, const tagChessItem& b) {
    return a.color == b.color && a.code == b.code && a.state == b.state;
}
inline bool operator!=(const tagChessItem& a, const tagChessItem& b) {
    return !(a == b);
}

// A cell; (255, 255) stands for no cell.
struct ChessPoint {
    unsigned char x;
    unsigned char y;
};
// The same pair as a piece item stores it.
using MyPoint = ChessPoint;

const ChessPoint kNoChessPoint = {255, 255};

inline bool operator==(const ChessPoint& a, const ChessPoint& b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const ChessPoint& a, const ChessPoint& b) {
    return !(a == b);
}

// What a cell's piece item shows. Arrow rotations are clockwise in degrees, up is towards
// higher rows.
enum ChessState {
    CHESS_STATE_NORMAL = 0,
    CHESS_STATE_SELECTED = 1,          // frame, blinking light, enlarged
    CHESS_STATE_REACHABLE = 2,         // reachable marker
    CHESS_STATE_LAST_MOVE = 3,         // frame, enlarged
    CHESS_STATE_ARROW_LEFT = 4,        // 180
    CHESS_STATE_ARROW_RIGHT = 5,       // 0
    CHESS_STATE_ARROW_UP = 6,          // -90
    CHESS_STATE_ARROW_DOWN = 7,        // 90
    CHESS_STATE_ARROW_UP_RIGHT = 8,    // -45
    CHESS_STATE_ARROW_DOWN_RIGHT = 9,  // 45
    CHESS_STATE_ARROW_UP_LEFT = 10,    // -135
    CHESS_STATE_ARROW_DOWN_LEFT = 11,  // 135
};

// The outcome of a move as the controller hands it to the screen and the board.
enum ChessAction {
    CHESS_ACTION_NONE = 0,  // the mover's time ran out
    CHESS_ACTION_MOVE = 1,
    CHESS_ACTION_OWN_STANDS = 2,    // encounter; the local player's piece stands on the target
    CHESS_ACTION_OTHER_STANDS = 3,  // encounter; the opponent's piece stands there
    CHESS_ACTION_BOTH_REMOVED = 4,
};

// The kind of a placement swap animation; any value but 0 shows nothing.
enum eActionType {
    ACTION_TYPE_SWAP = 0,
};

// The layouts a board is filled with before it is shown (ChessLayout::fill).
enum eChessType {
    CHESS_TYPE_PLACING = 0,  // own half empty, for placing pieces one by one
    CHESS_TYPE_WAITING = 1,  // every piece face down
    CHESS_TYPE_DEFAULT = 2,  // own half holds the default placement
    CHESS_TYPE_PRESET = 3,   // the saved placement chosen by number
};
