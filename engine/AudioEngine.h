#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The audio engine. There is no sound device here: each instance keeps the
// state a player would hear (the music and whether it plays, the effects
// playing, the volumes) and every call is recorded, so tests can see what the
// game asked for. Any file name is accepted, the empty one too.
//
// Threads: main thread only.
class AudioEngine {
public:
    struct Call {
        std::string op;  // the operation's name, e.g. "playEffect"
        std::string file;
        bool loop = false;
        unsigned handle = 0;
        float value = 0;
    };

    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    void preloadEffect(const std::string& file);
    // Answers the handle of the effect (never 0).
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned handle);
    void stopAllEffects();

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic(bool releaseData = false);
    bool isBackgroundMusicPlaying() const { return m_musicPlaying && !m_musicPaused; }

    // 0.0 to 1.0; other values are clamped.
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    // Stops everything and forgets what was preloaded.
    void end();

    const std::string& getBackgroundMusicFile() const { return m_musicFile; }
    bool isBackgroundMusicPaused() const { return m_musicPaused; }
    bool isBackgroundMusicLooping() const { return m_musicLoop; }
    // Effects started and not stopped, by handle.
    const std::map<unsigned, std::string>& getPlayingEffects() const { return m_effects; }
    bool isEffectPreloaded(const std::string& file) const { return m_preloaded.count(file) != 0; }

    // Every call made on any instance since the last clear, in order.
    static const std::vector<Call>& recordedCalls();
    static void clearRecordedCalls();

private:
    static void record(const char* op, const std::string& file = "", bool loop = false,
                       unsigned handle = 0, float value = 0);

    std::string m_musicFile;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    bool m_musicLoop = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    std::map<unsigned, std::string> m_effects;
    std::set<std::string> m_preloaded;
    unsigned m_nextHandle = 1;
};

}  // namespace engine
