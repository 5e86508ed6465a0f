/*
 * Passes sound requests on to one audio engine after checking the switches that may silence them.
 * Starting an effect or music needs both the host's setting and the player's own toggle, whereas
 * stopping, pausing and volume changes go straight through. Effects are played by id through the
 * map that setSoundEff() fills.
 */
#include "GameSoundEff.h"

#include "AudioEngine.h"
#include "GameInfoSave.h"
#include "Log.h"

namespace {

constexpr unsigned kNothingPlayed = ~0u;

// Asked anew at each call, so a changed setting counts from the next sound on.
bool soundAllowed() {
    return GameInfoSave::instance()->getPlatMusic();
}

}  // namespace

GameSoundEff* GameSoundEff::Instance() {
    static GameSoundEff player;
    return &player;
}

// Defined here, like the destructor, because the header only declares AudioEngine and unique_ptr
// needs the complete type to delete it.
GameSoundEff::GameSoundEff() : m_pAudio(std::make_unique<engine::AudioEngine>()) {}

GameSoundEff::~GameSoundEff() {
    if (!m_pAudio) return;
    m_pAudio->stopAllEffects();
    m_pAudio->stopBackgroundMusic(true);
}

void GameSoundEff::setSoundEff(int id, std::string file) {
    if (!m_pAudio) return;
    m_effects[id] = file;
    loadSound(file);
}

void GameSoundEff::loadSound(std::string file) {
    if (m_pAudio) m_pAudio->preloadEffect(file);
}

unsigned GameSoundEff::playSoundEff(int id, bool loop) {
    if (!m_pAudio) return kNothingPlayed;
    engine::log("play sound music");
    // Tested only at the start: switching a toggle off does not silence what is already playing.
    if (!soundAllowed() || !m_bPlaySound) return kNothingPlayed;
    auto it = m_effects.find(id);
    return m_pAudio->playEffect(it == m_effects.end() ? std::string() : it->second, loop);
}

unsigned GameSoundEff::playSoundEff(int id) {
    return playSoundEff(id, false);
}

void GameSoundEff::stopSoundEff(int effect) {
    // The cast turns an int back into the unsigned handle playSoundEff() returned; -1 becomes the
    // all-bits-set value again.
    if (m_pAudio) m_pAudio->stopEffect(static_cast<unsigned>(effect));
}

void GameSoundEff::stopAllSoundEff() {
    if (m_pAudio) m_pAudio->stopAllEffects();
}

void GameSoundEff::playBgMusic(std::string file, bool loop) {
    if (!m_pAudio) return;
    engine::log("play bg music");
    if (soundAllowed() && m_bPlayMusic) m_pAudio->playBackgroundMusic(file, loop);
}

void GameSoundEff::parseBgMusic() {
    if (m_pAudio) m_pAudio->pauseBackgroundMusic();
}

void GameSoundEff::resumeBgMusic() {
    // Resuming makes sound again, so unlike pausing it asks the host's setting.
    if (m_pAudio && soundAllowed()) m_pAudio->resumeBackgroundMusic();
}

void GameSoundEff::stopBgMusic(bool releaseData) {
    if (m_pAudio) m_pAudio->stopBackgroundMusic(releaseData);
}

bool GameSoundEff::isPlayingBgMusic() {
    return m_pAudio && m_pAudio->isBackgroundMusicPlaying();
}

float GameSoundEff::getBackgroundMusicVolume() {
    return m_pAudio ? m_pAudio->getBackgroundMusicVolume() : 0.0f;
}

void GameSoundEff::setBackgroundMusicVolume(float volume) {
    if (m_pAudio) m_pAudio->setBackgroundMusicVolume(volume);
}

float GameSoundEff::getEffectsVolume() {
    return m_pAudio ? m_pAudio->getEffectsVolume() : 0.0f;
}

void GameSoundEff::setEffectsVolume(float volume) {
    if (m_pAudio) m_pAudio->setEffectsVolume(volume);
}
