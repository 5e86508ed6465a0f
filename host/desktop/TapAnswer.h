#pragma once

#include <string>

#include "BoardText.h"

class GameLayer;

// Why a tap on a board cell changed nothing, decided from what the game
// screen, its controller and the rules engine show once the tap has been
// given to the screen. A tap that changed the board, its marks, the
// selection, the state or the pop-ups, or that sent a move (the screen puts
// the piece down and keeps its marks until the server answers), did
// something and has no answer. One that changed nothing, or only put the
// selected piece down because the move or the placement swap was refused,
// has one line: "cell 0 0: the game has not started", "cell 0 5: not your
// turn (the opponent is to move)", "cell 0 6: not your piece", "cell 4 0:
// your major general at 0 5 cannot reach that cell", "cell 0 5: no swap, the
// flag only changes places with the piece in the other headquarters".
//
// Threads: main thread only.
class TapAnswer {
public:
    // What the screen shows that a tap on the board may change.
    struct Look {
        BoardPicture board;
        int state = 0;
        bool locked = true;
        bool selected = false;
        ChessPoint source = kNoChessPoint;
        bool picker = false;
        bool tips = false;
        bool result = false;
    };
    static Look look(const GameLayer& game);

    // The line for a tap on cell (x, y) given while the screen looked like
    // before; empty when the tap did something.
    static std::string why(const GameLayer& game, const Look& before, int x, int y);
};
