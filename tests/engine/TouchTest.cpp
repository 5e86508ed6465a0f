/*
 * Sends simulated touches and back-key presses through the engine's dispatchers and checks which
 * layers hear them and in what order. Probes append their name and the phase to one global log, so
 * a single comparison shows both who was called and when. The fixture clears that log and starts a
 * scene before each test. A probe enables touch while it is created, but it hears touches only
 * while it is also on the stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "KeypadDispatcher.h"
#include "Layer.h"
#include "Touch.h"
#include "TouchDispatcher.h"

namespace {

using engine::InputSimulator;
using engine::Point;
using engine::Touch;
using engine::TouchDispatcher;

std::vector<std::string> g_log;

// A layer that claims touches when told to and logs every phase.
class Probe : public engine::Layer {
public:
    // The pool takes over the reference made by new, so a probe that gets no parent goes away once
    // the pool lets go; after that the parent's reference keeps it alive.
    static Probe* create(const std::string& name, int priority, bool swallows, bool claims) {
        auto* p = new Probe(name, claims);
        p->init();
        p->setTouchPriority(priority);
        p->setSwallowsTouches(swallows);
        p->setTouchEnabled(true);
        p->autorelease();
        return p;
    }
    bool onTouchBegan(Touch*) override {
        g_log.push_back(name + ".began");
        // The hook runs after the log entry, so a probe that removes itself here still leaves its
        // "began" behind.
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(Touch*) override { g_log.push_back(name + ".moved"); }
    void onTouchEnded(Touch*) override { g_log.push_back(name + ".ended"); }
    void onTouchCancelled(Touch*) override { g_log.push_back(name + ".cancelled"); }
    void keyBackClicked() override { g_log.push_back(name + ".back"); }

    std::string name;
    // Becomes the answer of onTouchBegan. A probe that answers false hears no later phase of that
    // touch.
    bool claims;
    std::function<void()> onBegan;

private:
    Probe(std::string n, bool c) : name(std::move(n)), claims(c) {}
};

class TouchTest : public engine_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_log.clear();
        m_scene = runScene();
    }
    Probe* add(const std::string& name, int priority, bool swallows, bool claims) {
        Probe* p = Probe::create(name, priority, swallows, claims);
        m_scene->addChild(p);
        return p;
    }
    engine::Scene* m_scene = nullptr;
};

TEST_F(TouchTest, LowerPriorityRunsFirstAndASwallowingClaimStopsTheWalk) {
    // The adding order is the reverse of the asking order: -5000 comes before -205 and -112. The
    // overlay claims and swallows, so the other two are never asked.
    add("board", -112, false, true);
    add("popup", -205, true, false);
    add("overlay", -5000, true, true);
    InputSimulator::touchAt(Point(10, 10));
    EXPECT_EQ(g_log, (std::vector<std::string>{"overlay.began", "overlay.ended"}));
}

TEST_F(TouchTest, ANonSwallowingClaimLetsTheTouchGoOnAndEachClaimerFollowsIt) {
    add("low", 10, true, true);
    add("board", -112, false, true);
    add("watcher", -200, false, false);
    InputSimulator::touchBegan(Point(5, 5));
    InputSimulator::touchMoved(Point(6, 6));
    InputSimulator::touchEnded(Point(7, 7));
    // watcher (-200) declines and so logs only its "began". board (-112) claims without
    // swallowing, which lets low (10) be asked as well; both then follow the touch in the same
    // priority order.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"watcher.began", "board.began", "low.began", "board.moved",
                                        "low.moved", "board.ended", "low.ended"}));
}

TEST_F(TouchTest, EqualPrioritiesGoToTheLaterRegistrationFirst) {
    add("first", 0, true, true);
    add("second", 0, true, true);
    InputSimulator::touchAt(Point(1, 1));
    // Both probes would claim and swallow, so the log can name only the one that was asked first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"second.began", "second.ended"}));
}

TEST_F(TouchTest, PriorityCanChangeAfterRegistration) {
    Probe* a = add("a", -100, true, true);
    add("b", -200, true, true);
    // Moves a from behind b (-200) to in front of it. Without the reordering b would swallow the
    // touch and a would log nothing.
    a->setTouchPriority(-300);
    EXPECT_EQ(TouchDispatcher::getInstance().getPriority(a), -300);
    InputSimulator::touchAt(Point(1, 1));
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.began", "a.ended"}));
}

TEST_F(TouchTest, CancelReachesOnlyClaimers) {
    add("claims", 0, false, true);
    add("ignores", 1, false, false);
    InputSimulator::touchBegan(Point(1, 1));
    InputSimulator::touchCancelled();
    // claims does not swallow, so ignores is asked too and logs its "began", but having declined
    // it gets no cancel.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"claims.began", "ignores.began", "claims.cancelled"}));
}

TEST_F(TouchTest, DisablingTouchOrLeavingTheStageUnregisters) {
    Probe* p = add("p", 0, true, true);
    p->setTouchEnabled(false);
    InputSimulator::touchAt(Point(1, 1));
    p->setTouchEnabled(true);
    // The scene's reference goes with removeFromParent, so the test holds one of its own until the
    // probe has a parent again.
    p->retain();
    p->removeFromParent();
    InputSimulator::touchAt(Point(1, 1));
    // Covers both touches above: one while touch was disabled, one while the probe was enabled but
    // off the stage.
    EXPECT_TRUE(g_log.empty());
    // Coming back to the stage is enough to register again; setTouchEnabled is not repeated.
    m_scene->addChild(p);
    p->release();
    InputSimulator::touchAt(Point(1, 1));
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.began", "p.ended"}));
}

TEST_F(TouchTest, AHandlerRemovedOrAddedDuringADispatchSitsOutThatTouch) {
    Probe* late = nullptr;
    Probe* first = add("first", -10, false, true);
    Probe* victim = add("victim", 0, false, true);
    // Both changes happen inside the walk: victim (0) was still to be asked, and late (-20) would
    // have come before first (-10).
    first->onBegan = [&] {
        victim->removeFromParent();  // freed: never called again
        late = add("late", -20, false, true);
    };
    InputSimulator::touchAt(Point(1, 1));
    EXPECT_EQ(g_log, (std::vector<std::string>{"first.began", "first.ended"}));
    // The hook must be gone before the second touch, or it would use victim after its removal and
    // add another late.
    first->onBegan = nullptr;
    g_log.clear();
    InputSimulator::touchAt(Point(1, 1));
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"late.began", "first.began", "late.ended", "first.ended"}));
    EXPECT_NE(late, nullptr);
}

// A pop-up that closes itself while claiming a touch is freed by its own
// handler; the touch it swallowed still reaches nothing below.
TEST_F(TouchTest, AClaimerThatRemovesItselfStillSwallows) {
    Probe* below = add("below", 0, true, true);
    Probe* popup = add("popup", -10, true, true);
    popup->onBegan = [popup] { popup->removeFromParent(); };
    step();  // the pool lets go: the scene is the pop-up's only owner
    InputSimulator::touchAt(Point(1, 1));
    // There is no "popup.ended", because the pop-up is gone before that phase, and no
    // "below.began", because its claim still counts.
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup.began"}));
    g_log.clear();
    InputSimulator::touchAt(Point(1, 1));
    EXPECT_EQ(g_log, (std::vector<std::string>{"below.began", "below.ended"}));
    (void)below;
}

TEST_F(TouchTest, BackKeyReachesEveryEnabledLayerOnStageInEnablingOrder) {
    Probe* b = add("b", 0, true, false);
    Probe* a = add("a", 0, true, false);
    Probe* off = add("off", 0, true, false);
    b->setKeypadEnabled(true);
    a->setKeypadEnabled(true);
    Probe* detached = Probe::create("detached", 0, true, false);
    detached->setKeypadEnabled(true);  // not on stage: not registered
    (void)off;
    InputSimulator::pressBack();
    // off is on the stage without the keypad enabled, and detached has it enabled without being on
    // the stage, so neither appears.
    EXPECT_EQ(g_log, (std::vector<std::string>{"b.back", "a.back"}));
    b->setKeypadEnabled(false);
    g_log.clear();
    InputSimulator::pressBack();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.back"}));
}

}  // namespace
