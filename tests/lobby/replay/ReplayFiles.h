#pragma once

#include <string>
#include <vector>

#include "JunQi.pb.h"

namespace replay_testing {

// A piece of a starting board: a local cell of the recording player (red,
// camp 0, whose pieces sit on rows 0 to 5) and its code.
struct Piece {
    int x;
    int y;
    int code;
};

// One recorded action in the recording player's local cells.
struct Recorded {
    int action;
    int step;
    std::string result;
    int sx, sy, ex, ey;
};

// The board text the server sends: 60 codes, row 11 down to row 0 of the
// red player's view, each row from column 0 to 4.
std::string boardText(const std::vector<Piece>& pieces);

// A recorded game as the server sends it to the red player (camp 0), the
// cells turned back into the server's 1-based coordinates.
JunQi::Ans_Replay redReplay(const std::string& endTime, int result,
                            const std::vector<Piece>& pieces,
                            const std::vector<Recorded>& actions);

// The game most viewer tests replay: 13 moves with every outcome, a notice
// and the end (the opponent's flag lost).
std::vector<Piece> sampleBoard();
std::vector<Recorded> sampleActions();

}  // namespace replay_testing
