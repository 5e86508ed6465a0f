#include "ReplayFiles.h"

namespace replay_testing {

std::string boardText(const std::vector<Piece>& pieces) {
    int codes[5][12] = {};
    for (const Piece& p : pieces) codes[p.x][p.y] = p.code;
    std::string text;
    for (int i = 0; i < 60; ++i) {
        if (i) text += '|';
        text += std::to_string(codes[i % 5][11 - i / 5]);
    }
    return text;
}

JunQi::Ans_Replay redReplay(const std::string& endTime, int result,
                            const std::vector<Piece>& pieces,
                            const std::vector<Recorded>& actions) {
    JunQi::Ans_Replay replay;
    replay.set_gameendtime(endTime);
    replay.set_armynickname("Bob");
    replay.set_result(result);
    replay.set_camp(0);
    replay.set_chessboard(boardText(pieces));
    for (const Recorded& r : actions) {
        JunQi::ActionInfos* a = replay.add_actions();
        a->set_action(r.action);
        a->set_step(r.step);
        a->set_result(r.result);
        a->set_startx(r.sx + 1);
        a->set_starty(r.sy + 1);
        a->set_endx(r.ex + 1);
        a->set_endy(r.ey + 1);
    }
    return replay;
}

std::vector<Piece> sampleBoard() {
    return {
        {0, 1, 2},   // red engineer
        {2, 3, 10},  // red marshal
        {3, 3, 3},   // red platoon leader
        {1, 0, 1},   // red flag
        {1, 10, 5},  // blue
        {4, 6, 4},   // blue
        {3, 7, 11},  // blue bomb
        {1, 11, 1},  // blue flag
        {4, 8, 9},   // blue
    };
}

std::vector<Recorded> sampleActions() {
    return {
        {0, 1, "1", 0, 1, 0, 5},    // engineer straight up the rail
        {0, 2, "1", 1, 10, 1, 9},
        {2, 2, "0|1|5", 1, 10, 1, 9},  // the red player's time-out notice
        {0, 3, "1", 0, 5, 4, 5},    // engineer along row 5
        {0, 4, "1", 1, 9, 1, 8},
        {0, 5, "2", 4, 5, 4, 6},    // engineer takes the blue piece
        {0, 6, "1", 3, 7, 3, 6},
        {0, 7, "1", 2, 3, 2, 4},
        {0, 8, "1", 3, 6, 3, 5},
        {0, 9, "1", 3, 3, 3, 4},
        {0, 10, "4", 3, 5, 3, 4},   // bomb and platoon leader both gone
        {0, 11, "1", 2, 4, 2, 5},
        {0, 12, "1", 1, 8, 1, 7},
        {0, 13, "3", 4, 6, 4, 8},   // engineer runs into the blue piece
        {1, 13, "2", 4, 6, 4, 8},   // the end: a flag lost
    };
}

}  // namespace replay_testing
