#pragma once

#include <memory>
#include <string>

#include "MList.h"

// One replay as the store read it from its file. Copies share the action
// list, which lives as long as the last copy (a record whose file is deleted
// stays playable in a copy).
struct PlayBackModel {
    std::string date;
    std::string nickName;
    int result = 0;  // above 0: the recording player won
    int camp = 0;    // 2 red, 1 blue: the recording player's colour
    std::string chessBoard;
    int maxStep = 0;  // the largest step of a move; 0 when there is none
    std::shared_ptr<const MList> actions;
    std::string path;  // folder, "/" and the file's name
    std::string filename;
};
