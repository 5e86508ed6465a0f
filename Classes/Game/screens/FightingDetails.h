#pragma once

#include <map>

#include "PopupLayer.h"

// How many of the player's own pieces have been lost so far, per rank, with
// their total (tag and z 128). A touch outside its background closes it; a
// touch inside is swallowed.
//
// Threads: main thread only.
class FightingDetails : public PopupLayer {
public:
    static FightingDetails* create();
    bool init() override;

    // Piece code -> pieces lost; a missing code counts 0. The flag has no
    // label of its own but counts in the total.
    void setDetails(std::map<int, int> lost);

protected:
    FightingDetails() = default;
};
