#include "ChessLayout.h"

#include <cstring>

#include "CChessLogic.h"

namespace {

// Row 0 first, each row from column 0 to 4; 0 at the five camps. The flag sits in the
// headquarters (3, 0), the landmines in rows 0 and 1 and the bombs below row 5.
const unsigned char kDefaultPlacement[kOwnHalfRows][kBoardWidth] = {
    {6, 3, 12, 1, 12}, {10, 2, 5, 12, 3}, {9, 0, 2, 0, 4},
    {11, 5, 0, 6, 7},  {7, 0, 4, 0, 11},  {8, 2, 4, 3, 8},
};

const int kPiecesPerCode[kChessCodeCount + 1] = {0, 1, 3, 3, 3, 2, 2, 2, 2, 1, 1, 2, 3};

// What a layout puts on the non-camp cells of each half.
struct HalfFill {
    unsigned char state;  // CELL_EMPTY leaves the half empty
    bool defaultCodes;    // the default placement's codes, otherwise code 0
};

struct LayoutRow {
    HalfFill own;
    HalfFill other;
};

const LayoutRow kLayouts[] = {
    {{CELL_EMPTY, false}, {CELL_FACE_UP, false}},        // CHESS_TYPE_PLACING
    {{CELL_FACE_DOWN, false}, {CELL_FACE_DOWN, false}},  // CHESS_TYPE_WAITING
    {{CELL_FACE_UP, true}, {CELL_FACE_UP, false}},       // CHESS_TYPE_DEFAULT
    {{CELL_FACE_UP, false}, {CELL_FACE_UP, false}},      // CHESS_TYPE_PRESET, other than number 1
};

}  // namespace

unsigned char ChessLayout::defaultCode(int x, int y) {
    if (x < 0 || x >= kBoardWidth || y < 0 || y >= kOwnHalfRows) {
        return CHESS_NONE;
    }
    return kDefaultPlacement[y][x];
}

int ChessLayout::piecesPerSide(int code) {
    if (code < 1 || code > kChessCodeCount) {
        return 0;
    }
    return kPiecesPerCode[code];
}

bool ChessLayout::fill(int type, int placementNum, int ownColor, int otherColor,
                       tagChessItem board[kBoardWidth][kBoardHeight]) {
    if (type < CHESS_TYPE_PLACING || type > CHESS_TYPE_PRESET) {
        return false;
    }
    const bool presetIsDefault = type == CHESS_TYPE_PRESET && placementNum == 1;
    const LayoutRow& layout =
        kLayouts[presetIsDefault ? static_cast<int>(CHESS_TYPE_DEFAULT) : type];
    std::memset(board, 0, sizeof(tagChessItem) * kBoardWidth * kBoardHeight);
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const bool own = y < kOwnHalfRows;
            const HalfFill& half = own ? layout.own : layout.other;
            if (half.state == CELL_EMPTY || CChessLogic::IsBarback(x, y)) {
                continue;
            }
            tagChessItem& cell = board[x][y];
            cell.color = static_cast<unsigned char>(own ? ownColor : otherColor);
            cell.code =
                half.defaultCodes ? defaultCode(x, y) : static_cast<unsigned char>(CHESS_NONE);
            cell.state = half.state;
        }
    }
    return true;
}
