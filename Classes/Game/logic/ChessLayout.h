#pragma once

#include "ChessTypes.h"

// The built-in boards: the default placement of the own half, the number of pieces of each
// code a side has, and the layouts a board is filled with before it is shown.
class ChessLayout {
public:
    // The code the default placement puts at a cell of the own half (rows 0 to 5); 0 for
    // the camps and for any cell outside the own half.
    static unsigned char defaultCode(int x, int y);

    // How many pieces of a code one side has (0 for a code outside 1 to 12).
    static int piecesPerSide(int code);

    // Fills every cell of the board with a layout; the camps are always left empty. A
    // preset layout holds the default placement only for placement number 1: the screens
    // fill the codes of the other saved placements themselves. A type above 3 leaves the
    // board as it was and answers false.
    static bool fill(int type, int placementNum, int ownColor, int otherColor,
                     tagChessItem board[kBoardWidth][kBoardHeight]);
};
