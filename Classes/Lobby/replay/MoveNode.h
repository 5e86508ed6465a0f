#pragma once

#include <string>

// One recorded action of a replay: a move (action 0), the end of the game (1)
// or a notice (2 to 4), with its move number, its outcome text and its cells
// in the recording player's own view (-1 where there is no cell). A node is
// linked into one MList, which owns it.
struct MoveNode {
    int action = 0;
    int step = 0;
    std::string result;
    int startX = -1;
    int startY = -1;
    int endX = -1;
    int endY = -1;
    MoveNode* previous = nullptr;  // not owned
    MoveNode* next = nullptr;      // not owned
};
