#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioEngine;
}

// The sound player: owns an audio engine, maps sound ids to files, plays the
// background music and the effects and keeps the volumes. Nothing plays unless
// the setting "plat_music" is true (the host's music switch) and the player's
// own toggle for music or effects is on.
//
// Threads: main thread only.
class GameSoundEff {
public:
    static GameSoundEff* Instance();

    GameSoundEff(const GameSoundEff&) = delete;
    GameSoundEff& operator=(const GameSoundEff&) = delete;
    // Stops every effect and the music (releasing it); the engine goes with it.
    ~GameSoundEff();

    // Maps the id to the file (replacing an earlier one) and preloads it.
    void setSoundEff(int id, std::string file);
    void loadSound(std::string file);
    // The effect's handle, or the value with all bits set when nothing played.
    // An id never mapped plays the empty file name.
    unsigned playSoundEff(int id, bool loop);
    unsigned playSoundEff(int id);
    void stopSoundEff(int effect);
    void stopAllSoundEff();

    void playBgMusic(std::string file, bool loop);
    // Pauses the music whatever the setting.
    void parseBgMusic();
    void resumeBgMusic();
    void stopBgMusic(bool releaseData);
    bool isPlayingBgMusic();

    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    void setPlayBgMusic(bool on) { m_bPlayMusic = on; }
    void setPlaySound(bool on) { m_bPlaySound = on; }

private:
    GameSoundEff();

    bool m_bPlayMusic = true;
    bool m_bPlaySound = true;
    std::unique_ptr<engine::AudioEngine> m_pAudio;
    std::map<int, std::string> m_effects;
};
