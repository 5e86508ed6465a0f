/*
 * Drives the loading screen and the program's entry points, and checks what they leave in the
 * shared singletons: the saved settings, the sound volumes, the registered screens and the
 * director's view and frame loop. Building a LoadingScene is what applies the settings and
 * registers the other screens, so the tests prepare the host's answers and saved values before it.
 * A scene change shows in runningScreen() after a step().
 */
#include <string>
#include <vector>

#include "AppEntry.h"
#include "AppFixture.h"
#include "GameInfoSave.h"
#include "GameSoundEff.h"
#include "LoadingLayer.h"
#include "LoadingScene.h"
#include "StartGameLayer.h"
#include "StartLobbyLayer.h"
#include "View.h"

namespace app_testing {
namespace {

class LoadingScreenTest : public AppFixture {};

TEST_F(LoadingScreenTest, TheHostsMusicSwitchAndTheSavedVolumesApplyBeforeAnySound) {
    struct Case {
        std::string hostMusic;  // the answer to host action 18
        float savedEffects;     // -1: never saved
        float savedMusic;
        bool platMusic;
        float effects;
        float music;
    };
    // The order of the rows matters: -1 skips the save, so "never saved" holds only while no
    // earlier row has stored a volume. A saved 0.0 gives the default 0.5 just as a missing one
    // does, while 0.8 and 0.3 are kept.
    const std::vector<Case> cases = {
        {"1", -1, -1, false, 0.5f, 0.5f},
        {"0", 0.0f, 0.8f, true, 0.5f, 0.8f},
        {"", 0.3f, 0.0f, true, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        m_host.setAnswer(18, c.hostMusic);
        if (c.savedEffects >= 0) GameInfoSave::instance()->setFloatForKey("game_silder_vol", c.savedEffects);
        if (c.savedMusic >= 0) GameInfoSave::instance()->setFloatForKey("game_backmusic_vol", c.savedMusic);
        LoadingScene* screen = LoadingScene::create();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(GameInfoSave::instance()->getPlatMusic(), c.platMusic) << c.hostMusic;
        EXPECT_FLOAT_EQ(GameSoundEff::Instance()->getEffectsVolume(), c.effects);
        EXPECT_FLOAT_EQ(GameSoundEff::Instance()->getBackgroundMusicVolume(), c.music);
        EXPECT_FALSE(g_lobby.getSoundMap().empty()) << "the sound ids are known";
    }
}

TEST_F(LoadingScreenTest, BuildingItRegistersTheLobbyAndTheGameScreen) {
    engine::Director::getInstance().runWithScene(LoadingScene::createScene());
    step();
    EXPECT_EQ(currentLayer(), -1) << "the loading screen itself is not registered";
    // The test registers no screen itself, so ids 100 and 0 can be opened only because building
    // the loading scene registered them.
    SceneControl::instance()->changeScene({SCENE_REPLACE, 100, SCENE_ACTION_NONE}, false);
    step();
    EXPECT_NE(dynamic_cast<StartGameLayer*>(runningScreen()), nullptr);
    SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_NONE}, false);
    step();
    EXPECT_NE(dynamic_cast<StartLobbyLayer*>(runningScreen()), nullptr);
}

TEST_F(LoadingScreenTest, TheBackKeyOnlyClosesAnOverlay) {
    engine::Director::getInstance().runWithScene(LoadingScene::createScene());
    step();
    BaseLayer* screen = runningScreen();
    ASSERT_NE(screen, nullptr);
    screen->addLoading("");
    screen->keyBackClicked();
    EXPECT_EQ(screen->getLoading(), nullptr);
    advanceMillis(500);
    // No overlay is left for this press, and the step() after it gives a scene change the chance
    // to show, so an unchanged runningScreen() means that none was requested.
    screen->keyBackClicked();
    step();
    EXPECT_EQ(runningScreen(), screen) << "nothing else happens";
}

// What the host program calls: the first surface launches the shell once; a
// surface made again does nothing; background and foreground hold and
// restart the frame loop and the music.
TEST_F(LoadingScreenTest, TheEntryPointsLaunchOnceAndPauseTheLoop) {
    junqi_setPlatformHost(&m_host);
    // An empty view is the starting condition: the first surface call then launches and returns
    // true, and the second returns false and leaves the view as it is.
    ASSERT_EQ(engine::Director::getInstance().getOpenGLView(), nullptr);
    ASSERT_TRUE(junqi_onSurfaceCreated(720, 1280));
    engine::View* view = engine::Director::getInstance().getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getFrameSize(), engine::Size(720, 1280));
    // The design size differs in shape from the surface: 720/576 is 1.25 and 1280/960 is about
    // 1.33. SHOW_ALL uses the smaller scale, so the picture covers 720 by 1200 of the surface.
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(576, 960));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_NE(sdk(), nullptr);
    EXPECT_FALSE(junqi_onSurfaceCreated(720, 1280));
    EXPECT_EQ(engine::Director::getInstance().getOpenGLView(), view);
    junqi_stepFrame(kFrame);
    EXPECT_NE(dynamic_cast<LoadingScene*>(runningScreen()), nullptr);

    // Music is switched on and started before the pause, so that the stop and the later restart
    // both have something to act on.
    GameInfoSave::instance()->setPlatMusic(true);
    GameSoundEff::Instance()->playBgMusic("music.mp3", true);
    junqi_onPause();
    EXPECT_FALSE(engine::Director::getInstance().isAnimating());
    EXPECT_FALSE(GameSoundEff::Instance()->isPlayingBgMusic());
    unsigned long frames = engine::Director::getInstance().getTotalFrames();
    junqi_stepFrame(kFrame);
    junqi_onResume();
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    EXPECT_TRUE(GameSoundEff::Instance()->isPlayingBgMusic());
    junqi_stepFrame(kFrame);
    EXPECT_GT(engine::Director::getInstance().getTotalFrames(), frames);

    junqi_onDestroy();
    EXPECT_FALSE(GameSoundEff::Instance()->isPlayingBgMusic()) << "the shell's end stops the sound";
    // Takes the view out again, which restores the empty state that the assertion at the start of
    // this test relies on.
    engine::Director::getInstance().setOpenGLView(nullptr);
}

}  // namespace
}  // namespace app_testing
