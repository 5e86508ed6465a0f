#pragma once

#include <map>
#include <string>

#include "Ref.h"

// The game's own sound ids and their files in the downloaded sound pack, and
// the hand-over of that table to the player once the pack is there.
//
// The hand-over may be delayed (the base screen waits 1.0 s after the pack is
// unzipped). Its timer runs on this object, which lives as long as the
// process, so it still fires when the screen that asked for it has gone.
//
// Threads: main thread only.
class CVSound : public engine::Ref {
public:
    static CVSound* Instance();

    // Fills the table with the game's ids, each file under the game's resource
    // folder (nothing without a configuration).
    void initGameSound();
    const std::map<int, std::string>& getSoundMap() const { return m_sounds; }

    // Hands every entry of the table to the player (GameSoundEff::setSoundEff).
    void mapSounds();
    // mapSounds once after the delay, on this object's timer.
    void scheduleMapSounds(float delay);
    void onMapSounds(float dt);

    void playSound(int id, bool loop);
    void stopSound(int effect);
    void stopAllSound();

private:
    CVSound() = default;
    std::map<int, std::string> m_sounds;
};
