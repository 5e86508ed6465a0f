/*
 * Builds the table from sound ids to files, shares it, and passes play and stop calls on to
 * GameSoundEff. The table takes a detour: initGameSound fills m_sounds and copies it to
 * sharedSoundMap, and mapSounds reads that shared map, not m_sounds, when it registers the files
 * with the player. So initGameSound has to run before mapSounds is called or its timer fires;
 * otherwise the player gets whatever the shared map held before.
 */
#include "CVSound.h"

#include "GameConfig.h"
#include "GameResDown.h"
#include "GameSoundEff.h"
#include "SharedSoundMap.h"
#include "Log.h"
#include "Scheduler.h"

namespace {

struct SoundFile {
    int id;
    const char* file;
};

// The game's sounds in the sound pack.
const SoundFile kSounds[] = {
    {400, "sound/chess_equal.mp3"},        // draw
    {401, "sound/chess_light_junqi.mp3"},  // flag revealed
    {402, "sound/chess_loss.mp3"},         // loss
    {403, "sound/chess_move.mp3"},         // move
    {404, "sound/chess_select.mp3"},       // select
    {405, "sound/chess_win.mp3"},          // win
    {406, "sound/Particle_Money.mp3"},     // coins
    {500, "sound/btn.mp3"},                // button click
};

}  // namespace

CVSound* CVSound::Instance() {
    // Never freed: it is the target of timers that must outlive every screen.
    static CVSound* sound = new CVSound();
    return sound;
}

void CVSound::initGameSound() {
    if (!g_pGameConfig) {
        engine::log("error:the game config is null");
        return;
    }
    std::string folder = GameResDown::instance()->getResPath(g_pGameConfig->getGameID());
    // Joined without a separator, so the folder has to end in one: with res/ the id 500 becomes
    // res/sound/btn.mp3.
    for (const SoundFile& sound : kSounds) m_sounds[sound.id] = folder + sound.file;
    engine::log("%s", folder.c_str());
    sharedSoundMap() = m_sounds;
}

void CVSound::mapSounds() {
    engine::log("%s enter", "InitSound");
    // A copy, so the walk does not depend on the shared map staying unchanged while the player is
    // called.
    const std::map<int, std::string> sounds = sharedSoundMap();
    engine::log("====here===%d", static_cast<int>(sounds.size()));
    for (const auto& entry : sounds) {
        engine::log("----m_saveSound(%d, %s)", entry.first, entry.second.c_str());
        GameSoundEff::Instance()->setSoundEff(entry.first, entry.second);
    }
    engine::log("%s exit", "InitSound");
}

void CVSound::scheduleMapSounds(float delay) {
    engine::Scheduler::getInstance().schedule(engine::scheduleSelector(&CVSound::onMapSounds), this,
                                              0.0f, 0, delay, false);
}

void CVSound::onMapSounds(float) {
    mapSounds();
}

void CVSound::playSound(int id, bool loop) {
    engine::log("plat sound:%d", id);
    GameSoundEff::Instance()->playSoundEff(id, loop);
}

void CVSound::stopSound(int effect) {
    engine::log("play sound :%d", effect);
    GameSoundEff::Instance()->stopSoundEff(effect);
}

void CVSound::stopAllSound() {
    GameSoundEff::Instance()->stopAllSoundEff();
}
