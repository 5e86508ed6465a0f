/*
 * Drives the scheduler one frame at a time and checks which callbacks fire, in what order and with
 * what time. step() plays the frames, by count and optionally by length in seconds, and the
 * targets record their calls for the test to compare. Timers of nodes depend on the node being on
 * stage, whereas plain targets tick without a scene. Several tests change the schedule from inside
 * a callback, where the scheduler is in the middle of its run. Frame lengths such as 0.25 and 0.5
 * add up exactly in floating point, so the expected frame is certain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Node.h"
#include "Scheduler.h"

namespace {

using engine::Node;
using engine::Scheduler;
using engine::scheduleSelector;

// A node that records which of its timers fired, with the time each was given.
class Ticker : public Node {
public:
    static Ticker* create() {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
    void a(float dt) {
        fired.push_back("a");
        times.push_back(dt);
    }
    void b(float) { fired.push_back("b"); }
    void once(float) { fired.push_back("once"); }
    void selfRemoving(float) {
        fired.push_back("self");
        unschedule(scheduleSelector(&Ticker::selfRemoving));
    }
    // Stops a timer other than its own. Scheduled ahead of b, it does so before b has had its turn
    // in the frame.
    void removesB(float) {
        fired.push_back("removesB");
        unschedule(scheduleSelector(&Ticker::b));
    }
    void update(float) override { fired.push_back("update"); }

    std::vector<std::string> fired;
    std::vector<float> times;
};

// Not a node: the global client state schedules itself like this.
class GlobalTarget : public engine::Ref {
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// Scheduled by its constructor while the program loads, as the global client
// state is; it runs through every test's frames.
class LoadTimeTarget : public engine::Ref {
public:
    // This runs before main, so the scheduler has to be usable while globals are still being
    // constructed.
    LoadTimeTarget() {
        Scheduler::getInstance().schedule(scheduleSelector(&LoadTimeTarget::tick), this, 0, false);
    }
    void tick(float) { ++ticks; }
    int ticks = 0;
};
LoadTimeTarget g_loadTimeTarget;

class SchedulerTest : public engine_test::EngineFixture {
protected:
    // Timers of a node stand still until it is on stage, so the ticker goes straight into a
    // running scene. The scene holds it from then on, and the tests use the plain pointer.
    Ticker* onStage() {
        engine::Scene* scene = runScene();
        Ticker* t = Ticker::create();
        scene->addChild(t);
        return t;
    }
    int count(const Ticker* t, const std::string& what) {
        return static_cast<int>(std::count(t->fired.begin(), t->fired.end(), what));
    }
};

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrameWithTheFrameTime) {
    Ticker* t = onStage();
    t->schedule(scheduleSelector(&Ticker::a), 0);
    step(3, 0.25f);
    EXPECT_EQ(count(t, "a"), 3);
    EXPECT_EQ(t->times, (std::vector<float>{0.25f, 0.25f, 0.25f}));
}

TEST_F(SchedulerTest, RepeatingTimerFiresWhenItsIntervalHasPassed) {
    Ticker* t = onStage();
    t->schedule(scheduleSelector(&Ticker::a), 1.0f);
    // 59 steps of 1/60 s come to about 0.98 s, just short of the interval.
    step(59);
    EXPECT_EQ(count(t, "a"), 0);
    step(1);  // sixty steps of 1/60 s make the second
    EXPECT_EQ(count(t, "a"), 1);
    step(60);
    EXPECT_EQ(count(t, "a"), 2);
}

TEST_F(SchedulerTest, SchedulingAgainOnlyUpdatesTheInterval) {
    Ticker* t = onStage();
    t->schedule(scheduleSelector(&Ticker::a), 2.0f);
    step(1, 1.0f);
    // One second has been gathered by now. If scheduling again started from zero, the next half
    // second would not be enough to fire.
    t->schedule(scheduleSelector(&Ticker::a), 1.5f);
    EXPECT_FLOAT_EQ(Scheduler::getInstance().getInterval(scheduleSelector(&Ticker::a), t), 1.5f);
    step(1, 0.5f);  // the time already gathered counts towards the new interval
    EXPECT_EQ(count(t, "a"), 1);
    // After firing, the time gathers anew: 1.0 is short of 1.5, and the following 0.5 completes
    // it.
    step(1, 1.0f);
    EXPECT_EQ(count(t, "a"), 1);
    step(1, 0.5f);
    EXPECT_EQ(count(t, "a"), 2);
}

TEST_F(SchedulerTest, OneShotFiresOnceAfterItsDelayAndZeroMeansNextFrame) {
    Ticker* t = onStage();
    // A delay of 0 does not call at once; the callback comes with the next frame.
    t->scheduleOnce(scheduleSelector(&Ticker::once), 0);
    EXPECT_EQ(count(t, "once"), 0);
    step();
    EXPECT_EQ(count(t, "once"), 1);
    step(5);
    EXPECT_EQ(count(t, "once"), 1);
    // A spent one-shot is no longer scheduled, which is why the same callback can be given a new
    // delay below.
    EXPECT_FALSE(t->isScheduled(scheduleSelector(&Ticker::once)));

    t->scheduleOnce(scheduleSelector(&Ticker::once), 0.5f);
    step(1, 0.25f);
    EXPECT_EQ(count(t, "once"), 1);
    step(1, 0.25f);
    EXPECT_EQ(count(t, "once"), 2);
    step(4, 0.25f);
    EXPECT_EQ(count(t, "once"), 2);
}

TEST_F(SchedulerTest, UnscheduleInsideTheCallbackStopsThatTimerAndOthers) {
    Ticker* t = onStage();
    t->schedule(scheduleSelector(&Ticker::selfRemoving), 0);
    t->schedule(scheduleSelector(&Ticker::removesB), 0);
    t->schedule(scheduleSelector(&Ticker::b), 0);
    step(3);
    // selfRemoving fires once and takes itself out during the run, which must not make the run
    // skip removesB behind it. b never fires, not even in the first frame, because removesB comes
    // before it.
    EXPECT_EQ(t->fired, (std::vector<std::string>{"self", "removesB", "removesB", "removesB"}));
}

TEST_F(SchedulerTest, OrderWithinAFrameIsUpdatesThenTimersInSchedulingOrder) {
    Ticker* t = onStage();
    t->schedule(scheduleSelector(&Ticker::b), 0);
    t->schedule(scheduleSelector(&Ticker::a), 0);
    t->scheduleUpdate();
    step();
    // The update was scheduled last and still comes first. b ahead of a shows that the timers
    // follow the order of scheduling.
    EXPECT_EQ(t->fired, (std::vector<std::string>{"update", "b", "a"}));
}

TEST_F(SchedulerTest, ATimerScheduledDuringAFrameStartsOnTheNext) {
    struct Chain : Ticker {
        void first(float) {
            fired.push_back("first");
            // Scheduled with no delay while the frame's timers are running. If the run picked it
            // up at once, both entries would appear after the first step.
            scheduleOnce(scheduleSelector(&Ticker::once), 0);
        }
    };
    engine::Scene* scene = runScene();
    auto* t = new Chain();
    t->autorelease();
    scene->addChild(t);
    t->scheduleOnce(scheduleSelector(&Chain::first), 0);
    step();
    EXPECT_EQ(t->fired, (std::vector<std::string>{"first"}));
    step();
    EXPECT_EQ(t->fired, (std::vector<std::string>{"first", "once"}));
}

// Updates are kept by priority, so one scheduled during the run may land
// ahead of the update being called; the run must neither call that one again
// nor drop the last one. A timer scheduled by an update waits for the next frame.
TEST_F(SchedulerTest, WhatAnUpdateSchedulesStartsNextFrameAndTheRunGoesOnIntact) {
    struct Scheduling : Ticker {
        void update(float dt) override {
            Ticker::update(dt);
            if (!other) return;
            // The priority of -5 puts the new entry ahead of the update that is running now, so
            // the entries behind it shift while the scheduler is walking through them.
            Scheduler::getInstance().scheduleUpdate(other, -5, false);
            other->scheduleOnce(scheduleSelector(&Ticker::once), 0);
            // Cleared so that the scheduling happens in the first frame only.
            other = nullptr;
        }
        Ticker* other = nullptr;
    };
    engine::Scene* scene = runScene();
    auto* first = new Scheduling();
    first->autorelease();
    Ticker* last = Ticker::create();
    Ticker* early = Ticker::create();
    // The casts give the list elements one common type, without which the loop over the braces
    // does not compile.
    for (Node* n : {static_cast<Node*>(first), static_cast<Node*>(last), static_cast<Node*>(early)})
        scene->addChild(n);
    first->other = early;
    first->scheduleUpdate();
    last->scheduleUpdate();
    step();
    // One call each for first and last: the shift neither repeated the running update nor pushed
    // the last one out. early has to wait, with its update and its timer alike.
    EXPECT_EQ(first->fired, (std::vector<std::string>{"update"}));
    EXPECT_EQ(last->fired, (std::vector<std::string>{"update"}));
    EXPECT_TRUE(early->fired.empty());
    step();
    EXPECT_EQ(first->fired, (std::vector<std::string>{"update", "update"}));
    EXPECT_EQ(last->fired, (std::vector<std::string>{"update", "update"}));
    EXPECT_EQ(early->fired, (std::vector<std::string>{"update", "once"}));
}

TEST_F(SchedulerTest, RemovalWithCleanupDropsTimersAndWithoutCleanupPausesThem) {
    engine::Scene* scene = runScene();
    Ticker* kept = Ticker::create();
    Ticker* cleaned = Ticker::create();
    // Both nodes are looked at after they have left the scene, so the test keeps its own
    // references and releases them at the end.
    kept->retain();
    cleaned->retain();
    scene->addChild(kept);
    scene->addChild(cleaned);
    kept->schedule(scheduleSelector(&Ticker::a), 0);
    cleaned->schedule(scheduleSelector(&Ticker::a), 0);
    step();

    // Without cleanup the timer stays registered but stands still; with cleanup it is gone. The
    // counts stay at 1 either way, so isScheduled has to tell the two apart.
    scene->removeChild(kept, false);
    scene->removeChild(cleaned, true);
    step(3);
    EXPECT_EQ(count(kept, "a"), 1);
    EXPECT_EQ(count(cleaned, "a"), 1);
    EXPECT_TRUE(kept->isScheduled(scheduleSelector(&Ticker::a)));
    EXPECT_FALSE(cleaned->isScheduled(scheduleSelector(&Ticker::a)));

    scene->addChild(kept);  // back on stage: its timer goes on
    step();
    EXPECT_EQ(count(kept, "a"), 2);
    kept->release();
    cleaned->release();
}

// Frees the victim from inside an earlier timer of the same frame.
class Killer : public engine::Ref {
public:
    void kill(float) {
        // No cleanup, so the removal does not itself drop the node's timers. The scene held the
        // last reference, so the node is freed right here, during the run.
        if (victim) victim->removeFromParentAndCleanup(false);
        // The timer fires again in the next frame, when the pointer would lead to freed memory.
        victim = nullptr;
    }
    Node* victim = nullptr;
};

TEST_F(SchedulerTest, ANodeFreedDuringAFrameIsNotCalledLaterInIt) {
    Killer killer;
    // Scheduled before the ticker's timer so that it fires first; the other way round, the victim
    // would already have had its call in that frame.
    Scheduler::getInstance().schedule(scheduleSelector(&Killer::kill), &killer, 0, false);
    Ticker* t = onStage();
    t->schedule(scheduleSelector(&Ticker::a), 0);
    step();  // the pool lets go; the scene now holds the only reference
    killer.victim = t;
    step(2);  // the sanitizers catch a call into the freed node
    // The killer lives on the stack, so its timer must go before the test returns.
    Scheduler::getInstance().unschedule(scheduleSelector(&Killer::kill), &killer);
    EXPECT_EQ(killer.victim, nullptr);
}

TEST_F(SchedulerTest, TimersOfANodeOffStageWaitForItToEnter) {
    engine::Scene* scene = runScene();
    Ticker* t = Ticker::create();
    t->retain();
    // Registering works off stage, but the timer is held back: two frames pass without a call, and
    // the first frame after entering brings one.
    t->schedule(scheduleSelector(&Ticker::a), 0);
    step(2);
    EXPECT_EQ(count(t, "a"), 0);
    scene->addChild(t);
    step();
    EXPECT_EQ(count(t, "a"), 1);
    t->release();
}

TEST_F(SchedulerTest, ATargetScheduledAtLoadTimeTicksEveryFrame) {
    // Frames of earlier tests have been counted too, so only the difference means anything.
    int before = g_loadTimeTarget.ticks;
    step(3);
    EXPECT_EQ(g_loadTimeTarget.ticks, before + 3);
}

TEST_F(SchedulerTest, GlobalTargetsTickWithoutAScene) {
    GlobalTarget target;
    Scheduler::getInstance().schedule(scheduleSelector(&GlobalTarget::tick), &target, 0, false);
    // The same callback and target a second time must not add a second timer: four frames give 4
    // ticks, not 8.
    Scheduler::getInstance().schedule(scheduleSelector(&GlobalTarget::tick), &target, 0, false);
    step(4);
    EXPECT_EQ(target.ticks, 4);
    Scheduler::getInstance().unschedule(scheduleSelector(&GlobalTarget::tick), &target);
    step(2);
    EXPECT_EQ(target.ticks, 4);
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    Ticker* t = onStage();
    // After 0.5 s, then twice more every 1.0 s.
    t->schedule(scheduleSelector(&Ticker::a), 1.0f, 2, 0.5f);
    std::vector<int> seen;
    for (int i = 0; i < 16; ++i) {
        step(1, 0.25f);
        seen.push_back(count(t, "a"));
    }
    // Entry i is the count after (i + 1) * 0.25 s. The calls come at 0.5, 1.5 and 2.5 s, which are
    // entries 1, 5 and 9. A repeat count of 2 means three calls in all, so the later frames add
    // nothing.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}));
}

}  // namespace
