#pragma once

#include <string>
#include <vector>

#include "ChessTypes.h"
#include "GameLayer.h"

// Tells each encounter on the game screen in words, from the player's side,
// once: "encounter: your major general took their piece at 0 6", "encounter:
// their piece from 2 6 and your captain at 2 5 were both removed", with the
// pieces named where the board knows them (an opponent's piece whose rank is
// not known is "their piece"); and each piece the game shows, "flag: their
// flag is shown at 1 11", "flag: your flag at 3 0 is shown to the opponent".
// It reads the move the controller last handed the screen, with what the two
// cells held before it, and the cells whose piece the screen was told to show.
//
// Threads: main thread only.
class EncounterReport {
public:
    // What happened on the screen since the last call; nothing the first
    // time a screen is seen (what it showed before is no news).
    std::vector<std::string> update(const GameLayer* game);

    // The line of an encounter; empty for a plain move or a time-out.
    static std::string describe(const GameLayer::ShownMove& move, int ownColour);

private:
    const GameLayer* m_game = nullptr;  // not owned; only compared
    unsigned m_moves = 0;
    bool m_shown[kBoardWidth][kBoardHeight] = {};
};
