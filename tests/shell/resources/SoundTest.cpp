/*
 * Checks how the sound code decides whether a request reaches the audio engine. CVSound fills an
 * id-to-file map and forwards plays and stops; GameSoundEff looks the id up and applies the
 * settings; AudioEngine records the calls, which the tests read back instead of listening. The
 * players and the settings are singletons, so state outlives a test, and the fixture resets the
 * switches it depends on. Each test that needs the plat music setting sets it before playing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioEngine.h"
#include "CVSound.h"
#include "ConfigTestEnv.h"
#include "Director.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameSoundEff.h"
#include "SharedSoundMap.h"
#include "Scene.h"
#include "TestEnv.h"

namespace {

using engine::AudioEngine;

// The effects the player asked the audio engine for, by file.
std::vector<std::string> playedEffects() {
    std::vector<std::string> files;
    for (const AudioEngine::Call& call : AudioEngine::recordedCalls())
        if (call.op == "playEffect") files.push_back(call.file);
    return files;
}

class SoundTest : public ::testing::Test {
protected:
    // The recorded calls and the player switches are process-wide, so leftovers of an earlier test
    // would change the results here. Both switches must be on, otherwise a refusal could not be
    // put down to the plat music setting alone. The configuration is written before GameConfig is
    // built.
    void SetUp() override {
        AudioEngine::clearRecordedCalls();
        GameSoundEff::Instance()->setPlaySound(true);
        GameSoundEff::Instance()->setPlayBgMusic(true);
        GameSoundEff::Instance()->stopBgMusic(true);
        m_assets.write("game_config.xml", R"(<config><game gameid="1001"/></config>)");
        m_config = std::make_unique<GameConfig>();
        m_global = std::make_unique<shell_testing::ScopedGlobalConfig>(m_config.get());
    }
    // The global registration was given a raw pointer to m_config, so it is dropped while that
    // object still exists.
    void TearDown() override { m_global.reset(); }
    static GameSoundEff* player() { return GameSoundEff::Instance(); }

    testing_support::ScopedWritablePath m_writable;
    shell_testing::ScopedAssets m_assets;
    std::unique_ptr<GameConfig> m_config;
    std::unique_ptr<shell_testing::ScopedGlobalConfig> m_global;
};

TEST_F(SoundTest, EffectsPlayOnlyWhenPlatMusicIsOn) {
    CVSound::Instance()->initGameSound();
    CVSound::Instance()->mapSounds();
    std::string btn = m_writable.path() + "V1001/sound/btn.mp3";
    EXPECT_EQ(CVSound::Instance()->getSoundMap().at(500), btn);
    EXPECT_EQ(CVSound::Instance()->getSoundMap().size(), 8u);
    EXPECT_EQ(sharedSoundMap(), CVSound::Instance()->getSoundMap());

    GameInfoSave::instance()->setPlatMusic(false);
    // ~0u is the answer for an effect that was not played; the engine must not see a call either.
    EXPECT_EQ(player()->playSoundEff(500), ~0u);
    EXPECT_TRUE(playedEffects().empty());

    GameInfoSave::instance()->setPlatMusic(true);
    EXPECT_NE(player()->playSoundEff(500), ~0u);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{btn}));

    // Plat music is still on here, so the player's own switch alone refuses the effect. The count
    // stays at the one play from before.
    player()->setPlaySound(false);
    EXPECT_EQ(player()->playSoundEff(500, true), ~0u);
    EXPECT_EQ(playedEffects().size(), 1u);
}

TEST_F(SoundTest, TheLastMappingOfAnIdWinsAndAnUnmappedIdPlaysAnEmptyName) {
    GameInfoSave::instance()->setPlatMusic(true);
    player()->setSoundEff(403, "a.mp3");
    player()->setSoundEff(403, "b.mp3");
    player()->playSoundEff(403);
    // An id without a mapping is not filtered out: the engine still gets a call, with an empty
    // file name.
    player()->playSoundEff(9999);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"b.mp3", ""}));
}

TEST_F(SoundTest, MusicFollowsTheSettingExceptThatPausingAlwaysWorks) {
    GameInfoSave::instance()->setPlatMusic(true);
    player()->playBgMusic("sound/game_backMusic.mp3", true);
    EXPECT_TRUE(player()->isPlayingBgMusic());

    GameInfoSave::instance()->setPlatMusic(false);
    // Pausing works with the setting off, while the resume after it is refused and the music stays
    // paused until the setting is back on.
    player()->parseBgMusic();
    EXPECT_FALSE(player()->isPlayingBgMusic());
    player()->resumeBgMusic();
    EXPECT_FALSE(player()->isPlayingBgMusic());

    GameInfoSave::instance()->setPlatMusic(true);
    player()->resumeBgMusic();
    EXPECT_TRUE(player()->isPlayingBgMusic());

    player()->setPlayBgMusic(false);
    // The music is still playing from the resume above, so it is stopped first; otherwise the last
    // check could not tell a refused play from old music.
    player()->stopBgMusic(true);
    player()->playBgMusic("sound/game_backMusic.mp3", true);
    EXPECT_FALSE(player()->isPlayingBgMusic());
}

TEST_F(SoundTest, VolumesReachTheAudioEngine) {
    player()->setEffectsVolume(0.5f);
    player()->setBackgroundMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(player()->getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(player()->getBackgroundMusicVolume(), 0.25f);
}

// The base screen asks for the mapping 1.0 s after the pack is unzipped; the
// screen may be gone by then.
TEST_F(SoundTest, TheDelayedMappingSurvivesTheScreenThatAskedForIt) {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.runWithScene(engine::Scene::create());
    director.stepFrame(0.1f);
    CVSound::Instance()->initGameSound();
    // A wrong file is planted so that the later play shows whether the mapping really ran.
    player()->setSoundEff(500, "stale.mp3");
    CVSound::Instance()->scheduleMapSounds(1.0f);
    director.replaceScene(engine::Scene::create());
    // The two half-second frames add up to the 1.0 s delay, with the scene replaced before the
    // first and all scenes dropped before the second.
    director.stepFrame(0.5f);
    director.reset();  // every screen gone
    director.stepFrame(0.5f);

    GameInfoSave::instance()->setPlatMusic(true);
    player()->playSoundEff(500);
    EXPECT_EQ(playedEffects(),
              (std::vector<std::string>{m_writable.path() + "V1001/sound/btn.mp3"}));
    director.stepFrame(2.0f);  // once only
    director.reset();
}

TEST_F(SoundTest, CVSoundPassesPlaysAndStopsToThePlayer) {
    GameInfoSave::instance()->setPlatMusic(true);
    player()->setSoundEff(404, "select.mp3");
    testing_support::LogCapture logs;
    CVSound::Instance()->playSound(404, false);
    EXPECT_TRUE(logs.contains("plat sound:404"));
    CVSound::Instance()->stopAllSound();
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"select.mp3"}));
    EXPECT_EQ(AudioEngine::recordedCalls().back().op, "stopAllEffects");
}

}  // namespace
