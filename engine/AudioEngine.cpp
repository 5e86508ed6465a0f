/*
 * Models playback as plain state: each operation updates its own instance's fields, then appends a
 * Call to one list shared by all instances. That list grows until clearRecordedCalls empties it,
 * and calls that change nothing are recorded too.
 */
#include "AudioEngine.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<AudioEngine::Call>& calls() {
    // Allocated once and never freed, so the list stays usable while other static objects are
    // being destroyed.
    static auto* list = new std::vector<AudioEngine::Call>();
    return *list;
}

float clampVolume(float v) {
    // 1.5 becomes 1 and -0.2 becomes 0. NaN also becomes 0, because the comparison in std::max
    // fails and keeps its first argument.
    return std::min(1.0f, std::max(0.0f, v));
}

}  // namespace

const std::vector<AudioEngine::Call>& AudioEngine::recordedCalls() {
    return calls();
}

void AudioEngine::clearRecordedCalls() {
    calls().clear();
}

void AudioEngine::record(const char* op, const std::string& file, bool loop, unsigned handle,
                         float value) {
    Call call;
    call.op = op;
    call.file = file;
    call.loop = loop;
    call.handle = handle;
    call.value = value;
    calls().push_back(call);
}

void AudioEngine::preloadEffect(const std::string& file) {
    m_preloaded.insert(file);
    record("preloadEffect", file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    unsigned handle = m_nextHandle++;
    // After the largest unsigned value the counter wraps to 0, which is skipped so that 0 never
    // names an effect.
    if (m_nextHandle == 0) m_nextHandle = 1;
    m_effects[handle] = file;
    record("playEffect", file, loop, handle);
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    // An unknown handle erases nothing, but the call is still recorded.
    m_effects.erase(handle);
    record("stopEffect", "", false, handle);
}

void AudioEngine::stopAllEffects() {
    m_effects.clear();
    record("stopAllEffects");
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    m_musicFile = file;
    m_musicPlaying = true;
    m_musicPaused = false;
    m_musicLoop = loop;
    record("playBackgroundMusic", file, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    // Without music playing, the paused flag stays false.
    if (m_musicPlaying) m_musicPaused = true;
    record("pauseBackgroundMusic");
}

void AudioEngine::resumeBackgroundMusic() {
    m_musicPaused = false;
    record("resumeBackgroundMusic");
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    m_musicPlaying = false;
    m_musicPaused = false;
    if (releaseData) m_musicFile.clear();
    // The Call's loop field carries releaseData here, not a looping setting.
    record("stopBackgroundMusic", "", releaseData);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    // The recorded value is the clamped volume, not the one passed in.
    record("setBackgroundMusicVolume", "", false, 0, m_musicVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    record("setEffectsVolume", "", false, 0, m_effectsVolume);
}

void AudioEngine::end() {
    // Volumes, the loop flag and the handle counter survive, so numbering continues where it was.
    m_effects.clear();
    m_preloaded.clear();
    m_musicPlaying = false;
    m_musicPaused = false;
    m_musicFile.clear();
    record("end");
}

}  // namespace engine
