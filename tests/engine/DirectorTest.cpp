/*
 * Drives the director one frame at a time and checks when scene changes, timers, actions and
 * posted calls take effect. Scene changes are requests: nothing enters or exits until a later
 * step, and the tests compare the whole log of enter, exit and tick entries, so a wrong order or
 * an extra call fails them too. The log is one vector shared by the logged scenes. Tests that need
 * a scene already running start with runLogged, whose step puts that scene's enter first in the
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionInterval.h"
#include "Application.h"
#include "EngineFixture.h"
#include "MainThread.h"
#include "Scheduler.h"
#include "TransitionScene.h"
#include "View.h"

namespace {

using engine::Director;
using engine::Scene;
using engine::TransitionKind;
using engine::TransitionScene;

std::vector<std::string> g_events;

// A scene that logs its enter and exit steps.
class LoggedScene : public Scene {
public:
    // The new scene's first reference goes to the autorelease pool, so the caller owns nothing. A
    // test has to hand the scene to the director or to a parent before the frame ends, or it is
    // freed.
    static LoggedScene* create(const std::string& name) {
        auto* s = new LoggedScene(name);
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        g_events.push_back(m_name + ".enter");
    }
    // Logs before the base call, while onEnter logs after it: the base class's work on entering
    // comes before the enter entry and its work on leaving comes after the exit entry.
    void onExit() override {
        g_events.push_back(m_name + ".exit");
        Scene::onExit();
    }
    // Writes one entry for each firing whatever the time step, so the number of entries is the
    // number of times the timer fired.
    void tick(float) { g_events.push_back(m_name + ".tick"); }

private:
    explicit LoggedScene(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
};

class DirectorTest : public engine_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared after the base SetUp, because the director's reset there may still end scenes of
        // an earlier test and so add to the log.
        g_events.clear();
    }
    LoggedScene* runLogged(const std::string& name) {
        LoggedScene* s = LoggedScene::create(name);
        director().runWithScene(s);
        // One step is needed: runWithScene alone leaves the scene waiting and the log empty.
        step();
        return s;
    }
};

TEST_F(DirectorTest, DesignSizeIsTheWindowSize) {
    EXPECT_EQ(director().getWinSize(), engine::Size(576, 960));
    EXPECT_EQ(director().getVisibleSize(), engine::Size(576, 960));
    EXPECT_EQ(Scene::create()->getContentSize(), engine::Size(576, 960));
}

class Shell : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        Director& d = Director::getInstance();
        d.setDisplayStats(false);
        d.setAnimationInterval(1.0 / 60);
        d.getOpenGLView()->setDesignResolutionSize(576, 960, engine::ResolutionPolicy::SHOW_ALL);
        d.runWithScene(Scene::create());
        // True on the first launch and false on later ones, which lets one shell show both results
        // of run: 0, then 1.
        return launches++ == 0;
    }
    void applicationDidEnterBackground() override { Director::getInstance().stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance().startAnimation(); }
    int launches = 0;
};

// The frame and the design size have different shapes (1080 / 576 = 1.875, but 1920 / 960 = 2),
// yet the window size must stay the design size while the view keeps its own frame size.
TEST_F(DirectorTest, TheApplicationShellLaunchesOnTheViewTheHostMade) {
    auto view = std::make_unique<engine::View>();
    view->setFrameSize(1080, 1920);
    director().setOpenGLView(std::move(view));
    Shell shell;
    EXPECT_EQ(engine::Application::getInstance(), &shell);
    EXPECT_EQ(shell.run(), 0);
    EXPECT_EQ(shell.run(), 1);  // a launch that answers false
    EXPECT_EQ(director().getOpenGLView()->getFrameSize(), engine::Size(1080, 1920));
    EXPECT_EQ(director().getWinSize(), engine::Size(576, 960));
    step();
    EXPECT_NE(director().getRunningScene(), nullptr);
    shell.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    shell.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    // The director outlives this test, so the view made here is taken out of it again.
    director().setOpenGLView(nullptr);
}

TEST_F(DirectorTest, RunEntersOnTheNextFrame) {
    LoggedScene* a = LoggedScene::create("a");
    director().runWithScene(a);
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    step();
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter"}));
}

// The old scene's exit (which removes event listeners) must not run inside
// the firing that asked for the change.
TEST_F(DirectorTest, AReplaceInsideAnEventTakesEffectOnTheNextFrame) {
    LoggedScene* a = runLogged("a");
    // The pool's reference to b ends with the first step, but b is entered only in the second. The
    // waiting change has to keep it alive in between.
    LoggedScene* b = LoggedScene::create("b");
    engine::postToMainThread([&] {
        g_events.push_back("event.begin");
        director().replaceScene(b);
        g_events.push_back("event.end");
    });
    step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "event.begin", "event.end"}));
    EXPECT_EQ(director().getRunningScene(), a);
    step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "event.begin", "event.end", "a.exit",
                                                  "b.enter"}));
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

// The scene b is replaced before its turn comes, so it must leave no trace: neither an enter nor
// an exit.
TEST_F(DirectorTest, OnlyTheLastChangeOfAFrameIsMade) {
    runLogged("a");
    director().replaceScene(LoggedScene::create("b"));
    director().replaceScene(LoggedScene::create("c"));
    step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "a.exit", "c.enter"}));
}

TEST_F(DirectorTest, PushKeepsTheOldSceneAndPopReturnsToIt) {
    LoggedScene* a = runLogged("a");
    a->schedule(engine::scheduleSelector(&LoggedScene::tick), 0);
    director().pushScene(LoggedScene::create("b"));
    step();
    EXPECT_EQ(director().getSceneCount(), 2u);
    step(2);  // a's timer stands still while b runs
    // This change is also made before the frame's timers, so a enters and ticks within the same
    // step. That gives exactly one a.tick, although four frames have passed since the timer was
    // set.
    director().popScene();
    step();
    EXPECT_EQ(director().getRunningScene(), a);
    // The push is made before the frame's timers: a never ticks under b.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.exit",
                                                  "a.enter", "a.tick"}));
}

// Changes asked for in one frame all reach the stack; only the final top enters.
TEST_F(DirectorTest, SeveralStackChangesInOneFrameAreAllMade) {
    // The push and the pop cancel out. The top is a again when the frame comes, so a must not exit
    // and enter once more.
    LoggedScene* a = runLogged("a");
    director().pushScene(LoggedScene::create("b"));
    director().popScene();
    step();
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter"}));

    LoggedScene* b = LoggedScene::create("b");
    director().pushScene(b);
    // The stack becomes a, b, c, but b is covered before the frame and is not entered until c is
    // popped.
    director().pushScene(LoggedScene::create("c"));
    step();
    EXPECT_EQ(director().getSceneCount(), 3u);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "a.exit", "c.enter"}));
    director().popScene();
    step();
    EXPECT_EQ(director().getRunningScene(), b);
    // From a, b the stack goes to a, then to empty, then to d. Being empty for a moment within the
    // frame must not end the run. Only b exits here, because a already left when it was first
    // covered.
    director().popScene();
    director().popScene();
    director().pushScene(LoggedScene::create("d"));
    step();
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "a.exit", "c.enter", "c.exit",
                                                  "b.enter", "b.exit", "d.enter"}));
}

TEST_F(DirectorTest, TransitionEntersTheNewSceneAtOnceAndExitsTheOldAfterItsDuration) {
    LoggedScene* a = runLogged("a");
    LoggedScene* b = LoggedScene::create("b");
    director().replaceScene(TransitionScene::create(TransitionKind::Fade, 0.3f, b));
    step(1, 0.1f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "b.enter"}));
    // While the transition lasts, it is itself the running scene, and both a and b are running
    // beneath it.
    auto* transition = dynamic_cast<TransitionScene*>(director().getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getKind(), TransitionKind::Fade);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.3f);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());

    // The frame that starts the transition counts: 0.1 s so far.
    step(1, 0.1f);  // 0.2 s
    EXPECT_TRUE(a->isRunning());
    step(1, 0.1f);  // 0.3 s: the old scene leaves
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.enter", "b.enter", "a.exit"}));
    // The old scene left in the step before, but b becomes the director's running scene only in
    // this one. It has been entered since the transition began, so the log must stay at three
    // entries.
    step(1, 0.1f);
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(g_events.size(), 3u);  // b is not entered twice
}

TEST_F(DirectorTest, AReplaceDuringATransitionEndsBothOfItsScenes) {
    runLogged("a");
    director().replaceScene(
        TransitionScene::create(TransitionKind::SlideInL, 0.3f, LoggedScene::create("b")));
    step(1, 0.1f);
    // Comes after 0.1 s of the 0.3 s, with a and b both entered. Both must exit, the old scene
    // first, before c enters.
    director().replaceScene(LoggedScene::create("c"));
    step(1, 0.1f);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a.enter", "b.enter", "a.exit", "b.exit", "c.enter"}));
    // Another second goes by, well past the 0.3 s. The abandoned transition must not finish late
    // and bring b back or end a scene twice.
    step(10, 0.1f);
    EXPECT_EQ(g_events.size(), 5u);
}

TEST_F(DirectorTest, StoppedFrameLoopHoldsTimersActionsAndTheQueue) {
    engine::Scene* scene = runScene();
    LoggedScene* ticking = LoggedScene::create("t");
    scene->addChild(ticking);
    ticking->schedule(engine::scheduleSelector(&LoggedScene::tick), 0);
    engine::Node* mover = engine::Node::create();
    scene->addChild(mover);
    mover->runAction(engine::MoveTo::create(1.0f, engine::Point(100, 0)));
    bool queued = false;

    director().stopAnimation();
    engine::postToMainThread([&] { queued = true; });
    unsigned long frames = director().getTotalFrames();
    // These 30 frames would make up 0.5 s. If the stopped loop counted them, the mover would reach
    // x = 100 after the next half second instead of 50.
    step(30);
    EXPECT_EQ(director().getTotalFrames(), frames);
    EXPECT_FALSE(queued);
    EXPECT_EQ(mover->getPosition(), engine::Point::ZERO);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "t.tick"), 0);

    director().startAnimation();
    // Half of the one-second move in a single frame gives x = 50. The posted call held back during
    // the stop runs now, and the timer fires once, without making up for the frames it missed.
    step(1, 0.5f);
    EXPECT_TRUE(queued);
    EXPECT_EQ(mover->getPosition(), engine::Point(50, 0));
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "t.tick"), 1);
}

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheFrameEnds) {
    engine::Node* node = engine::Node::create();
    // The test's own reference keeps the node readable after the step. The count is 2 with the
    // pool's share and 1 once the frame has dropped it; the release at the end frees the node.
    node->retain();
    EXPECT_EQ(node->getReferenceCount(), 2u);
    step();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

}  // namespace
