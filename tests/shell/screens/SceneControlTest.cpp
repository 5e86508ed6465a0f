/*
 * Checks how SceneControl turns a request for a layer id into a running scene. A request passes
 * the same-layer and debounce checks, waits for the screen's pictures if it has some, calls the
 * registered create function and hands the new scene to the Director, which shows it on the next
 * frame. The tests set the millisecond clock by hand and step frames separately, so debounce and
 * animation time never mix. SceneControl and the Director are singletons and are reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "ConfigTestEnv.h"
#include "Director.h"
#include "GameConfig.h"
#include "Layer.h"
#include "LoadImages.h"
#include "SceneControl.h"
#include "TestEnv.h"
#include "TransitionScene.h"

namespace {

using engine::Director;
using testing_support::LogCapture;

// A screen that knows which layer id it was built for.
class Screen : public engine::Layer {
public:
    // Ownership goes to the autorelease pool, so the screen lives on only if the scene built for
    // it takes a reference.
    static Screen* create(int id) {
        auto* s = new Screen();
        s->init();
        s->id = id;
        s->autorelease();
        return s;
    }
    int id = -1;
};

const char kConfig[] = R"(<config><game gameid="1001" confversion="1"/></config>)";

// Builds just the first 24 bytes of a PNG: signature, IHDR chunk start, then width and height as
// big-endian 32-bit numbers, so 4 becomes 00 00 00 04. The length 16 is passed because the literal
// contains zero bytes, at which a plain C string would end.
std::string png(uint32_t w, uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
    return b;
}

class SceneControlTest : public ::testing::Test {
protected:
    // The clock is replaced before any request is made, so each stamp comes from m_now. The
    // configuration must be in place too, because without one no switch happens.
    void SetUp() override {
        Director::getInstance().reset();
        SceneControl::instance()->resetForTest();
        engine::setMillisClock([this] { return m_now; });
        m_assets.write("game_config.xml", kConfig);
        m_config = std::make_unique<GameConfig>();
        m_globalConfig = std::make_unique<shell_testing::ScopedGlobalConfig>(m_config.get());
    }
    void TearDown() override {
        m_globalConfig.reset();
        SceneControl::instance()->resetForTest();
        Director::getInstance().reset();
        // The clock function captures this fixture, so it must be removed before the fixture is
        // destroyed.
        engine::setMillisClock(nullptr);
    }

    // Registers a screen whose create function counts its calls.
    void registScreen(int id, std::vector<std::string> pictures = {}) {
        // With an empty picture list the create function runs inside the request itself; with
        // pictures it runs in a later frame. The function captures the fixture, and TearDown
        // resets the control that holds it.
        ScenePreload preload;
        preload.pictures = std::move(pictures);
        preload.create = [this, id]() -> engine::Layer* {
            ++m_created[id];
            return Screen::create(id);
        };
        control()->registScene(id, preload);
    }
    static SceneControl* control() { return SceneControl::instance(); }
    // Always asks for a replace; debounce decides whether the time since the last stamp is looked
    // at.
    void change(int layer, bool debounce, SceneAction action = SCENE_ACTION_NONE) {
        control()->changeScene(SceneChange{SCENE_REPLACE, layer, action}, debounce);
    }
    void step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) Director::getInstance().stepFrame(dt);
    }
    // The screen shown by the running scene, or -1.
    int shownScreen() const {
        // During a transition the running scene is the TransitionScene itself, so the incoming
        // scene is looked at instead. A scene that is missing, empty or led by some other node
        // gives -1.
        engine::Scene* scene = Director::getInstance().getRunningScene();
        if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getInScene();
        if (!scene || scene->getChildren().empty()) return -1;
        auto* screen = dynamic_cast<Screen*>(scene->getChildren().front());
        return screen ? screen->id : -1;
    }

    // Milliseconds, moved only by the tests, which makes limits such as 500 against 501 exact.
    int64_t m_now = 100000;
    // Reading an id that was never built inserts it with 0, so the tests can compare without
    // checking first.
    std::map<int, int> m_created;
    shell_testing::ScopedAssets m_assets;
    std::unique_ptr<GameConfig> m_config;
    std::unique_ptr<shell_testing::ScopedGlobalConfig> m_globalConfig;
};

TEST_F(SceneControlTest, TheFirstRequestIsAcceptedAndTheScreenShowsOnTheNextFrame) {
    registScreen(0);
    registScreen(100);
    change(0, false);
    EXPECT_EQ(control()->getCurrentLayer(), 0);
    EXPECT_EQ(control()->getSceneStore(), (std::vector<int>{0}));
    EXPECT_EQ(m_created[0], 1);  // no pictures: the switch is made within the request
    // The control already names layer 0 as current, but the Director puts the scene up only with
    // the next frame.
    EXPECT_EQ(shownScreen(), -1);
    step();
    EXPECT_EQ(shownScreen(), 0);

    m_now += 1000;
    change(100, true);
    step();
    EXPECT_EQ(shownScreen(), 100);
    EXPECT_EQ(control()->getSceneStore(), (std::vector<int>{0, 100}));
}

TEST_F(SceneControlTest, AChangeToTheCurrentLayerIsIgnoredWithoutMovingTheStamp) {
    registScreen(0);
    registScreen(100);
    change(0, false);  // stamp at 100000
    step();
    m_now += 300;
    LogCapture logs;
    change(0, false);
    EXPECT_FALSE(logs.contains("switchScene"));
    EXPECT_EQ(m_created[0], 1);
    // Had the ignored request moved the stamp to 100300, only 201 ms would have passed and the
    // next change would be refused.
    m_now += 201;  // 501 ms after the stamp, which did not move
    change(100, true);
    EXPECT_EQ(control()->getCurrentLayer(), 100);
}

TEST_F(SceneControlTest, DebounceIgnoresRequestsWithin500MsOfTheLastChange) {
    registScreen(0);
    registScreen(100);
    change(0, false);
    // The limit itself still counts as too soon: 500 ms is refused and 501 ms accepted.
    m_now += 500;
    change(100, true);
    EXPECT_EQ(control()->getCurrentLayer(), 0);
    m_now += 1;  // 501 ms
    change(100, true);
    EXPECT_EQ(control()->getCurrentLayer(), 100);

    // Without debounce a change is accepted at once, and still moves the stamp.
    m_now += 10;
    change(0, false);
    EXPECT_EQ(control()->getCurrentLayer(), 0);
    // The undebounced change moved the stamp to 100511, so this request at 100911 is only 400 ms
    // later and is refused.
    m_now += 400;
    change(100, true);
    EXPECT_EQ(control()->getCurrentLayer(), 0);

    // Absolute difference: a clock that went back counts as well.
    m_now -= 2000;
    // The clock now reads 98911, which is 1600 ms before the stamp. The size of the gap counts,
    // not its sign, so the change is accepted.
    change(100, true);
    EXPECT_EQ(control()->getCurrentLayer(), 100);
}

TEST_F(SceneControlTest, AnUnregisteredLayerOnlyMovesTheStamp) {
    registScreen(100);
    change(55, false);
    EXPECT_EQ(control()->getCurrentLayer(), -1);
    EXPECT_TRUE(control()->getSceneStore().empty());
    // Layer 100 is registered, so only the stamp left by the failed request, 100 ms ago, can
    // refuse this one.
    m_now += 100;
    change(100, true);
    EXPECT_EQ(control()->getCurrentLayer(), -1);
}

TEST_F(SceneControlTest, TransitionsOutsideOneTo26ShowTheScreenWithoutOne) {
    registScreen(0);
    registScreen(100);
    change(0, false);
    step();
    // The target alternates between the two screens, because a change to the current layer would
    // be ignored and prove nothing.
    int target = 100;
    for (int action : {0, 27, -1}) {
        m_now += 1000;
        change(target, true, static_cast<SceneAction>(action));
        step();
        EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(Director::getInstance().getRunningScene()),
                  nullptr)
            << action;
        EXPECT_EQ(shownScreen(), target);
        target = target == 100 ? 0 : 100;
    }
}

TEST_F(SceneControlTest, AFadeTransitionLastsTheTransitionTime) {
    registScreen(0);
    registScreen(100);
    change(0, false);
    step();
    m_now += 1000;
    change(100, true, SCENE_ACTION_FADE);
    step(1, 0.1f);
    auto* t = dynamic_cast<engine::TransitionScene*>(Director::getInstance().getRunningScene());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getKind(), engine::TransitionKind::Fade);
    EXPECT_FLOAT_EQ(t->getDuration(), 0.3f);
    // With the first step this makes 0.4 s, past the 0.3 s of the transition, so the plain scene
    // must be running again.
    step(3, 0.1f);
    EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(Director::getInstance().getRunningScene()),
              nullptr);
    EXPECT_EQ(shownScreen(), 100);
}

TEST_F(SceneControlTest, TransitionIdsOneTo26MapToTheirKinds) {
    using K = engine::TransitionKind;
    // Listed in id order from 1, so id n is found at index n - 1; id 20, for example, is Fade at
    // index 19. Moving an entry changes what the test expects of two ids.
    const K kinds[] = {K::MoveInL,          K::MoveInR,
                       K::MoveInT,          K::MoveInB,
                       K::JumpZoom,         K::ProgressRadialCCW,
                       K::ProgressRadialCW, K::ProgressHorizontal,
                       K::ProgressVertical, K::ProgressInOut,
                       K::ProgressOutIn,    K::CrossFade,
                       K::FadeTR,           K::FadeBL,
                       K::FadeUp,           K::FadeDown,
                       K::TurnOffTiles,     K::SplitRows,
                       K::SplitCols,        K::Fade,
                       K::ShrinkGrow,       K::RotoZoom,
                       K::SlideInL,         K::SlideInR,
                       K::SlideInT,         K::SlideInB};
    for (int id = 1; id <= 26; ++id) {
        engine::Scene* scene = engine::Scene::create();
        auto* t = dynamic_cast<engine::TransitionScene*>(
            control()->getTransition(scene, static_cast<SceneAction>(id)));
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->getKind(), kinds[id - 1]) << id;
        EXPECT_FLOAT_EQ(t->getDuration(), 0.3f) << id;
    }
    LogCapture logs;
    // Without a scene to show there is nothing to wrap: the answer is null and the reason is
    // logged.
    EXPECT_EQ(control()->getTransition(nullptr, SCENE_ACTION_FADE), nullptr);
    EXPECT_TRUE(logs.contains("get transition error : the pScene is null"));
}

TEST_F(SceneControlTest, ACreateFunctionAnsweringNullKeepsTheRunningScene) {
    registScreen(0);
    ScenePreload broken;
    broken.create = [] { return static_cast<engine::Layer*>(nullptr); };
    control()->registScene(100, broken);
    change(0, false);
    step();
    m_now += 1000;
    LogCapture logs;
    // The null layer yields no scene, and the null scene is then refused by the replace step. Each
    // stage logs its own error, and screen 0 stays up.
    change(100, true);
    step();
    EXPECT_TRUE(logs.contains("push scene error : the pLayer is null"));
    EXPECT_TRUE(logs.contains("replace scene error : the pScene is null"));
    EXPECT_EQ(shownScreen(), 0);
}

TEST_F(SceneControlTest, StoreKeepsEachLayerOnceMostRecentLast) {
    control()->addLayerToStore(0);
    control()->addLayerToStore(100);
    control()->addLayerToStore(0);
    // Adding 0 a second time moves it to the end instead of storing it twice: 0, then 0 and 100,
    // then 100 and 0.
    EXPECT_EQ(control()->getSceneStore(), (std::vector<int>{100, 0}));
    control()->delLastLayerFromStore();
    EXPECT_EQ(control()->getSceneStore(), (std::vector<int>{100}));
    // Removing a layer that is not stored changes nothing.
    control()->delLayerFromStore(7);
    EXPECT_EQ(control()->getSceneStore(), (std::vector<int>{100}));
}

TEST_F(SceneControlTest, PicturesLoadFirstAndANewerRequestVoidsAStaleLoad) {
    m_assets.write("Hall/a.png", png(4, 4));
    m_assets.write("Hall/b.png", png(4, 4));
    // The third picture is never written, so this load has one failure among its three entries.
    registScreen(0, {"Hall/a.png", "Hall/b.png", "Hall/missing.png"});
    registScreen(100);
    registScreen(7, {"Hall/a.png"});

    change(0, false);
    EXPECT_EQ(m_created[0], 0);  // waits for its pictures
    // The pictures arrive at an unknown moment, so frames are stepped until the create function
    // has run. One more step then shows the scene.
    ASSERT_TRUE(testing_support::waitFor([&] {
        step();
        return m_created[0] == 1;
    }));
    step();
    EXPECT_EQ(shownScreen(), 0);  // a missing picture does not hold the switch up

    m_now += 1000;
    change(7, true);  // pictures on their way...
    m_now += 1000;
    change(100, true);  // ...when a newer request switches at once
    // Thirty frames give the load for layer 7 time to report. Its create function must still not
    // run, or the late screen would replace the newer one.
    step(30);
    EXPECT_EQ(m_created[7], 0);
    EXPECT_EQ(shownScreen(), 100);
    EXPECT_EQ(control()->getCurrentLayer(), 100);
}

TEST_F(SceneControlTest, WithoutAConfigurationNothingSwitches) {
    registScreen(0);
    // The fixture's registration is released before the null one is made, so the two do not
    // overlap. TearDown then resets an empty pointer, which does nothing.
    m_globalConfig.reset();
    shell_testing::ScopedGlobalConfig none(nullptr);
    LogCapture logs;
    change(0, false);
    EXPECT_TRUE(logs.contains("error:the game config is null"));
    EXPECT_EQ(m_created[0], 0);
}

TEST_F(SceneControlTest, PopGoesBackToThePreviousLayerAtMostOncePer400Ms) {
    registScreen(0);
    registScreen(100);
    change(0, false);
    m_now += 1000;
    change(100, true);
    step();
    m_now += 1000;
    // The store holds 0 and 100. The pop drops 100 and returns to 0, which stays stored exactly
    // once.
    control()->popScene(SCENE_REPLACE, SCENE_ACTION_NONE);
    step();
    EXPECT_EQ(control()->getCurrentLayer(), 0);
    EXPECT_EQ(shownScreen(), 0);
    EXPECT_EQ(control()->getSceneStore(), (std::vector<int>{0}));

    LogCapture logs;
    // Exactly 400 ms after the last pop is still too soon, and the refused pop leaves the store as
    // it was.
    m_now += 400;
    control()->popScene(SCENE_REPLACE, SCENE_ACTION_NONE);
    EXPECT_TRUE(logs.contains("curTime-m_preTime <= 400"));
    EXPECT_EQ(control()->getSceneStore(), (std::vector<int>{0}));
    // At 401 ms the time check passes, but layer 0 was the only one stored, so there is no earlier
    // layer to go back to.
    m_now += 1;
    control()->popScene(SCENE_REPLACE, SCENE_ACTION_NONE);
    EXPECT_TRUE(logs.contains("m_scenceStores.size() <= 0"));
}

}  // namespace
