/*
 * Makes a fixed series of calls on an audio engine and checks both the state it keeps (effects
 * playing, music on or paused, volume) and the list of calls it records.
 */
#include "AudioEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioEngine;

TEST(AudioEngineTest, KeepsWhatAPlayerWouldHearAndRecordsEveryCall) {
    // The record is reached through the class, not through one engine, so calls made earlier in
    // the process would upset the count below.
    AudioEngine::clearRecordedCalls();
    AudioEngine audio;
    audio.preloadEffect("sound/btn.mp3");
    unsigned a = audio.playEffect("sound/btn.mp3");
    unsigned b = audio.playEffect("", true);  // an empty name is accepted
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio.getPlayingEffects().size(), 2u);
    audio.stopEffect(a);
    EXPECT_EQ(audio.getPlayingEffects().count(b), 1u);

    audio.playBackgroundMusic("sound/game_backMusic.mp3", true);
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setEffectsVolume(1.5f);
    // A volume above the range is cut to 1.0.
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    audio.end();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.getPlayingEffects().empty());

    const auto& calls = AudioEngine::recordedCalls();
    // The preload, two effects, the stop, three music calls, the volume and the end make nine.
    // Queries such as getPlayingEffects are not recorded.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[1].op, "playEffect");
    EXPECT_EQ(calls[1].file, "sound/btn.mp3");
    EXPECT_EQ(calls[2].file, "");
    EXPECT_TRUE(calls[2].loop);
    EXPECT_EQ(calls[8].op, "end");
}

}  // namespace
