#pragma once

#include <string>
#include <utility>
#include <vector>

#include "AudioEngine.h"
#include "GameSoundEff.h"

namespace board_test {

// The board's sounds under short names: 400 "draw", 402 "loss", 403 "move",
// 405 "win".
inline void mapBoardSounds() {
    for (auto [id, file] : {std::pair{400, "draw"}, std::pair{402, "loss"}, std::pair{403, "move"},
                            std::pair{405, "win"}})
        GameSoundEff::Instance()->setSoundEff(id, file);
    engine::AudioEngine::clearRecordedCalls();
}

// The sounds played since the last look.
inline std::vector<std::string> takeSounds() {
    std::vector<std::string> out;
    for (const auto& call : engine::AudioEngine::recordedCalls())
        if (call.op == "playEffect") out.push_back(call.file);
    engine::AudioEngine::clearRecordedCalls();
    return out;
}

}  // namespace board_test
