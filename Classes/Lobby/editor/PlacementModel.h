#pragma once

#include <string>
#include <vector>

#include "ChessModel.h"

// One placement of the editor's list: the system placement (index 0, no key)
// or a saved slot (index = slot number, key "user_placement_chess_%d").
// pieces holds the 30 cells of the own half column by column (entry n is
// column n / 6, row n % 6), every piece in colour 1; it is empty for a slot
// whose stored pieces are not a whole piece set.
struct PlacementModel {
    std::string name;
    std::string key;
    std::vector<ChessModel> pieces;
    int index = 0;
};
