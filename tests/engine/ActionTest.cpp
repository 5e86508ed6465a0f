/*
 * Drives engine actions with frames of fixed length and checks where nodes stand after each step.
 * Every test gets a fresh running scene from the fixture, starts actions on nodes and moves time
 * on through step(), since nothing advances between steps. The tests cover timing and order within
 * sequences and repeats, actions started or stopped from inside callbacks, nodes outside the
 * scene, sprite animation and null arguments. Most step lengths are binary fractions such as
 * 0.125, so their sums meet the action boundaries exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Animate.h"
#include "Animation.h"
#include "EngineFixture.h"
#include "Sprite.h"
#include "SpriteFrame.h"

namespace {

using namespace engine;

class ActionTest : public engine_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_scene = runScene();
    }
    // The returned pointer is not owned by the caller: the scene holds the node, and the pointer
    // is good until the node is removed.
    Node* addNode() {
        Node* n = Node::create();
        m_scene->addChild(n);
        return n;
    }
    Scene* m_scene = nullptr;
};

TEST_F(ActionTest, SequenceTimelineUnderFixedFrameSteps) {
    Node* n = addNode();
    std::vector<float> xs;
    int calls = 0;
    n->runAction(Sequence::create(MoveTo::create(0.5f, Point(100, 0)), DelayTime::create(0.25f),
                                  CallFunc::create([&] { ++calls; }), Place::create(Point(0, 50)),
                                  MoveTo::create(0.5f, Point(0, 0))));
    for (int i = 0; i < 7; ++i) {
        step(1, 0.125f);
        xs.push_back(n->getPositionX());
        // The sixth frame ends at 0.75 s, exactly where the 0.5 s move and the 0.25 s delay end
        // together.
        if (i == 5) {
            EXPECT_EQ(calls, 1);  // the call and the placement came right after the delay
            EXPECT_FLOAT_EQ(n->getPositionY(), 50);  // the last move has not begun to run
        }
    }
    // The first move takes four frames of 25 each, and the delay holds 100 for one more. In the
    // sixth frame Place sets x to 0, and the last move changes only y.
    EXPECT_EQ(xs, (std::vector<float>{25, 50, 75, 100, 100, 0, 0}));
    // The whole sequence lasts 1.25 s, ten frames; these are the last three.
    step(3, 0.125f);
    EXPECT_EQ(n->getPosition(), Point::ZERO);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, LeftOverTimeCarriesIntoTheNextActionOfASequence) {
    Node* n = addNode();
    n->runAction(
        Sequence::create(MoveTo::create(0.3f, Point(30, 0)), MoveTo::create(1.0f, Point(30, 100))));
    step(1, 0.5f);  // 0.3 s for the first, 0.2 s of the second
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    // 0.2 s of a 1 s move over 100 units gives 20. Without the carried time y would still be 0.
    EXPECT_FLOAT_EQ(n->getPositionY(), 20);
}

TEST_F(ActionTest, TwoActionsRunAtOnceOnOneNode) {
    Node* n = addNode();
    n->runAction(MoveTo::create(1.0f, Point(200, 0)));
    n->runAction(FadeOut::create(0.5f));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    step(1, 0.25f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);
    // Half of the fade leaves 127.5 of 255, cut down to 127.
    EXPECT_EQ(n->getOpacity(), 127);
    step(1, 0.25f);
    EXPECT_EQ(n->getOpacity(), 0);
    // The fade ended at 0.5 s and was removed, while the move is only half done.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(2, 0.25f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 200);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// An action started from another node's callback gets its first step on the
// next frame, whichever of the two nodes the manager steps first.
TEST_F(ActionTest, AnActionStartedByACallbackBeginsOnTheNextFrame) {
    for (bool starterFirst : {true, false}) {
        SCOPED_TRACE(starterFirst);
        Node* starter = addNode();
        Node* moved = addNode();
        Action* start = Sequence::create(DelayTime::create(0.25f), CallFunc::create([moved] {
                                             moved->runAction(MoveTo::create(1.0f, Point(100, 0)));
                                         }));
        // The manager steps nodes in the order of their first action.
        if (starterFirst) starter->runAction(start);
        // The long delay gives this node its place in the manager's order before the callback
        // runs, and it does not end during the test.
        moved->runAction(DelayTime::create(10));
        if (!starterFirst) starter->runAction(start);
        step(2, 0.125f);  // the call comes at the end of the second frame
        EXPECT_FLOAT_EQ(moved->getPositionX(), 0);
        step(1, 0.125f);
        // One frame of 0.125 s out of 1 s over 100 units. A step already taken in the frame of the
        // callback would give 25.
        EXPECT_FLOAT_EQ(moved->getPositionX(), 12.5f);
    }
}

TEST_F(ActionTest, ScaleRotateFadeShowHide) {
    Node* n = addNode();
    n->runAction(Sequence::create(ScaleTo::create(0.5f, 2.0f), RotateBy::create(0.5f, 90),
                                  Hide::create(), FadeIn::create(0.5f), Show::create()));
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(n->getScale(), 2.0f);
    step(1, 0.5f);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    EXPECT_FALSE(n->isVisible());
    // The rotation ends exactly with this frame, so Hide runs and FadeIn begins in it with no time
    // left over. Its start already sets the opacity to 0.
    EXPECT_EQ(n->getOpacity(), 0);
    step(1, 0.5f);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_TRUE(n->isVisible());
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })), 3));
    // Ten frames make 2.5 s, though three runs need only 1.5 s. The second left over would show a
    // fourth run.
    step(10, 0.25f);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantActionRunsOnceAFrame) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    step(4);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, ACallbackMayStopEveryActionOfItsNode) {
    Node* n = addNode();
    int after = 0;
    // The sequence is stopped from inside its own first action. The manager must cope with that
    // and must not go on to the second callback.
    n->runAction(Sequence::create(CallFunc::create([&] { n->stopAllActions(); }),
                                  CallFunc::create([&] { ++after; })));
    n->runAction(MoveTo::create(1, Point(10, 10)));
    step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ACallbackMayRemoveItsNodeWithCleanup) {
    Node* n = addNode();
    int after = 0;
    // The scene may hold the last reference, so the node can be gone once this callback returns.
    // The checks below therefore ask the scene and do not touch n.
    n->runAction(Sequence::create(CallFunc::create([&] { n->removeFromParent(); }),
                                  CallFunc::create([&] { ++after; })));
    step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffStage) {
    Node* n = Node::create();
    // With no parent to hold it, the node needs this reference to live through the steps; the
    // release at the end balances it.
    n->retain();
    n->runAction(MoveTo::create(1.0f, Point(100, 0)));
    step(2, 0.25f);
    EXPECT_EQ(n->getPosition(), Point::ZERO);
    m_scene->addChild(n);
    step(1, 0.25f);
    // Only the frame after addChild counts, 0.25 s of 1 s. The 0.5 s spent off stage are not made
    // up, or x would be 75.
    EXPECT_FLOAT_EQ(n->getPositionX(), 25);
    n->release();
}

TEST_F(ActionTest, AnimateShowsFramesInTurnAndForeverLoops) {
    std::vector<SpriteFrame*> frames;
    for (const char* name : {"f1", "f2", "f3"}) {
        SpriteFrame* f =
            SpriteFrame::create("sheet.png", Rect(0, 0, 10, 10), false, Point::ZERO, Size(10, 10));
        f->setName(name);
        frames.push_back(f);
    }
    Sprite* s = Sprite::create();
    m_scene->addChild(s);
    // With -1 loops the animation has no end, which is why one action is still running after two
    // full turns.
    s->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.25f, -1)));
    // Read before any step: the first frame is shown as soon as the action starts.
    std::vector<std::string> shown{s->getSpriteFrameName()};
    for (int i = 0; i < 6; ++i) {
        step(1, 0.25f);
        shown.push_back(s->getSpriteFrameName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2", "f3", "f1", "f2", "f3", "f1"}));
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);

    Sprite* once = Sprite::create();
    m_scene->addChild(once);
    once->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.25f, 1)));
    // 1.25 s against a single turn of 0.75 s: the action ends and the sprite keeps the last frame.
    step(5, 0.25f);
    EXPECT_EQ(once->getSpriteFrameName(), "f3");
    EXPECT_EQ(once->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, NullActionsAreSkippedOrRefused) {
    Node* n = addNode();
    EXPECT_EQ(n->runAction(nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    int calls = 0;
    Action* none = nullptr;
    n->runAction(Sequence::create(none, CallFunc::create([&] { ++calls; })));
    step();
    // The null is passed over and does not end the list, so the action after it still runs.
    EXPECT_EQ(calls, 1);
}

}  // namespace
