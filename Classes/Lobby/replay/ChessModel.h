#pragma once

// One piece of the replay viewer's and the placement editor's boards.
struct ChessModel {
    int row = 0;
    int col = 0;
    int color = 0;  // 1 blue, 2 red
    int id = 0;     // piece code 1 to 12; 0 none
};
