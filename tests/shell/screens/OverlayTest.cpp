/*
 * Drives the overlay, effect and base view classes through a real Director, frame by frame, with
 * touches and key presses simulated. The fixture starts a scene, and the tests add nodes to it,
 * step time by chosen amounts and read back positions, frame names and counters. Host receives the
 * callbacks, so its counters tell whether a time-out or a touch got through. Scene nodes are held
 * as raw pointers and belong to the scene graph, so a test that looks at a node after removing it
 * retains it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionInterval.h"
#include "BaseView.h"
#include "BaseWidget.h"
#include "Button.h"
#include "ConfigTestEnv.h"
#include "Director.h"
#include "EffectLayer.h"
#include "InputSimulator.h"
#include "KeypadDispatcher.h"
#include "LayerColor.h"
#include "LoadingLayer.h"
#include "Scene.h"
#include "Sprite.h"
#include "SpriteFrame.h"
#include "SpriteFrameCache.h"
#include "TouchDispatcher.h"
#include "WidgetLayer.h"

namespace {

using engine::Director;
using engine::Point;

// Plays the base screen's part: removes the overlay when it times out.
class Host : public engine::Ref {
public:
    // The sender must be a Node, since the cast is unchecked. Removing it here is what empties the
    // scene in the time-out test.
    void onCancleLoading(engine::Ref* sender) {
        ++timeOuts;
        static_cast<engine::Node*>(sender)->removeFromParent();
    }
    // Counts every touch event whatever its type, so one tap adds 2: began and ended.
    void onButton(engine::Ref*, engine::TouchEventType) { ++presses; }
    int timeOuts = 0;
    int presses = 0;
};

// All frames share one picture and rectangle and differ by name only, which is enough because the
// tests compare frame names.
void addFrames(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, 8, 8), false, Point::ZERO,
                                        engine::Size(8, 8)),
            name);
}

class OverlayTest : public ::testing::Test {
protected:
    // The Director is shared by all tests, so it is reset before a new scene is made. The single
    // step lets the scene start running before a test adds anything to it.
    void SetUp() override {
        Director::getInstance().reset();
        engine::InputSimulator::reset();
        m_scene = engine::Scene::create();
        Director::getInstance().runWithScene(m_scene);
        step();
    }
    void TearDown() override { Director::getInstance().reset(); }
    void step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) Director::getInstance().stepFrame(dt);
    }
    // The callback is set before the overlay joins the scene. The overlay is owned by the scene,
    // so the returned pointer must not be used after a time-out has removed it.
    LoadingLayer* showOverlay() {
        LoadingLayer* overlay = LoadingLayer::create();
        overlay->setTarget(&m_host, engine::senderSelector(&Host::onCancleLoading));
        overlay->setString("ignored");
        m_scene->addChild(overlay, 10000);
        return overlay;
    }

    shell_testing::ScopedAssets m_assets;  // no art at all
    engine::Scene* m_scene = nullptr;
    Host m_host;
};

TEST_F(OverlayTest, AnOverlayTimesOutOnceAfter15Seconds) {
    showOverlay();  // built without any of its art
    // Fourteen steps of 1 s must leave the overlay alone; the fifteenth reaches the limit.
    step(14, 1.0f);
    EXPECT_EQ(m_host.timeOuts, 0);
    step(1, 1.0f);
    EXPECT_EQ(m_host.timeOuts, 1);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    // Another 30 s is twice the limit, so a repeating timer would show up as a higher count.
    step(30, 1.0f);
    EXPECT_EQ(m_host.timeOuts, 1);
}

TEST_F(OverlayTest, AnOverlayRemovedEarlierNeverCallsBack) {
    LoadingLayer* overlay = showOverlay();
    step(10, 1.0f);
    overlay->removeFromParent();
    // The total of 40 s is well past the 15 s limit, so a timer that outlived the overlay would
    // have fired.
    step(30, 1.0f);
    EXPECT_EQ(m_host.timeOuts, 0);
}

TEST_F(OverlayTest, WhileShownEveryTouchIsSwallowed) {
    engine::WidgetLayer* screen = engine::WidgetLayer::create();
    m_scene->addChild(screen);
    engine::Button* button = engine::Button::create();
    button->setName("m_btnOK");
    button->setSize(engine::Size(100, 100));
    button->setPosition(288, 480);
    button->addTouchEventListener(&m_host, engine::touchEventSelector(&Host::onButton));
    screen->addWidget(button);
    engine::InputSimulator::touchWidget("m_btnOK");
    EXPECT_EQ(m_host.presses, 2);  // began and ended

    LoadingLayer* overlay = showOverlay();
    // The listener is registered at priority -5000. The tap on the button and the one in the
    // corner must both stop at the overlay, which leaves the count at 2.
    EXPECT_EQ(engine::TouchDispatcher::getInstance().getPriority(overlay), -5000);
    engine::InputSimulator::touchWidget("m_btnOK");
    engine::InputSimulator::touchAt(Point(1, 1));
    EXPECT_EQ(m_host.presses, 2);

    // Once the overlay is gone the same tap gets through again and adds its two events.
    overlay->removeFromParent();
    engine::InputSimulator::touchWidget("m_btnOK");
    EXPECT_EQ(m_host.presses, 4);
}

TEST_F(OverlayTest, TheOverlayShadesTheScreenAndAnimatesItsFrames) {
    addFrames({"tiger00.png", "tiger01.png", "loading00.png", "loading01.png", "loading02.png",
               "loading03.png", "loading04.png"});
    LoadingLayer* overlay = showOverlay();
    // The children are read by index below, so their order matters: the shade first, then the two
    // sprites drawn over it.
    ASSERT_EQ(overlay->getChildrenCount(), 3u);
    auto* shade = dynamic_cast<engine::LayerColor*>(overlay->getChildren()[0]);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(shade->getOpacity(), 200);

    auto* tiger = dynamic_cast<engine::Sprite*>(overlay->getChildren()[1]);
    auto* words = dynamic_cast<engine::Sprite*>(overlay->getChildren()[2]);
    ASSERT_NE(tiger, nullptr);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(tiger->getPosition(), Point(188, 480));
    EXPECT_EQ(words->getPosition(), Point(298, 475));
    EXPECT_EQ(words->getAnchorPoint(), Point(0.5f, 1));
    EXPECT_EQ(tiger->getSpriteFrameName(), "tiger00.png");

    // Both animations change frame every 0.2 s, so one step moves each from frame 00 to 01.
    step(1, 0.2f);
    EXPECT_EQ(tiger->getSpriteFrameName(), "tiger01.png");
    EXPECT_EQ(words->getSpriteFrameName(), "loading01.png");
    // At 0.6 s three changes have been made. With two frames the tiger goes 00, 01, 00, 01 and
    // shows 01 again.
    step(2, 0.2f);
    EXPECT_EQ(tiger->getSpriteFrameName(), "tiger01.png");
    step(1, 0.2f);  // 0.8 s of the 1.2 s walk
    // The walk covers 200 points in 1.2 s, so after 0.8 s x is 188 + 133.3, about 321.3. The
    // tolerance absorbs float rounding in the summed steps.
    EXPECT_NEAR(tiger->getPositionX(), 188 + 200 * 0.8f / 1.2f, 1e-3);
    step(2, 0.2f);  // 1.2 s: back to the start
    EXPECT_EQ(tiger->getPosition(), Point(188, 480));
    EXPECT_EQ(words->getSpriteFrameName(), "loading01.png");  // six frames: 00..04, then 00, 01
}

TEST_F(OverlayTest, EffectLayerAnimationsFromTheCacheAndFromFiles) {
    // A null pattern, or one with a %s where an index belongs, gives no animation instead of being
    // formatted.
    EXPECT_EQ(EffectLayer::loadAnim(nullptr, 3, 0.3f, -1, true), nullptr);
    EXPECT_EQ(EffectLayer::loadAnim("bad_%s.png", 3, 0.3f, -1, true), nullptr);

    addFrames({"game_loading_01.png", "game_loading_02.png", "game_loading_03.png"});
    engine::Sprite* sprite = engine::Sprite::create();
    m_scene->addChild(sprite);
    // Indices start at 1, so the pattern yields 01 to 03. The -1 makes the animation repeat, and
    // the last argument picks the frame cache over files.
    sprite->runAction(EffectLayer::loadAnim("game_loading_0%d.png", 3, 0.3f, -1, true));
    std::vector<std::string> shown{sprite->getSpriteFrameName()};
    // Four steps from 01 give 02, 03, 01, 02; the fourth name proves that the animation wraps
    // round.
    for (int i = 0; i < 4; ++i) {
        step(1, 0.3f);
        shown.push_back(sprite->getSpriteFrameName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"game_loading_01.png", "game_loading_02.png",
                                               "game_loading_03.png", "game_loading_01.png",
                                               "game_loading_02.png"}));

    // From files: the pattern gets the index and the count; missing pictures are skipped.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x08", 24);
    // The header declares a picture 16 wide and 8 high, which the content size check relies on.
    // With a count of 3, p2_3.png would be the middle picture and is left out on purpose.
    m_assets.write("anim/p1_3.png", header);
    m_assets.write("anim/p3_3.png", header);
    engine::Sprite* fromFiles = engine::Sprite::create();
    m_scene->addChild(fromFiles);
    fromFiles->runAction(EffectLayer::loadAnim("anim/p%d_%d.png", 3, 0.5f, 1, false));
    EXPECT_EQ(fromFiles->getContentSize(), engine::Size(16, 8));
    // After 0.5 s the sprite goes straight from p1_3 to p3_3, so the missing picture takes no
    // time. The single run is over at 1.0 s and no action remains.
    step(1, 0.5f);
    EXPECT_EQ(fromFiles->getTextureFile(), m_assets.path() + "anim/p3_3.png");
    step(1, 0.5f);
    EXPECT_EQ(fromFiles->getNumberOfRunningActions(), 0u);
}

TEST_F(OverlayTest, AnEffectLayerLeavingTheStageDropsItsChildren) {
    EffectLayer* effects = EffectLayer::create();
    m_scene->addChild(effects);
    engine::Node* child = engine::Node::create();
    effects->addChild(child);
    child->runAction(engine::MoveTo::create(5, Point(1, 1)));
    // The scene gives up its reference on removal, so this one keeps the layer alive until its
    // child count has been read.
    effects->retain();
    effects->removeFromParent();
    EXPECT_EQ(effects->getChildrenCount(), 0u);
    effects->release();
}

class View : public BaseView {
public:
    // The reference from new is handed to the autorelease pool, so a caller that needs the view
    // after removing it must retain it.
    static View* create() {
        auto* v = new View();
        v->init();
        v->autorelease();
        return v;
    }
    void keyBackClicked() override { ++backs; }
    int backs = 0;
};

class Item : public BaseWidget {
public:
    static Item* create() {
        auto* w = new Item();
        w->init();
        w->autorelease();
        return w;
    }
};

TEST_F(OverlayTest, BaseViewsAndWidgetsHoldTheirChildAndTakeTouchesOnStage) {
    View* view = View::create();
    ASSERT_NE(view->getUILayer(), nullptr);
    EXPECT_EQ(view->getUILayer()->getZOrder(), 100);
    m_scene->addChild(view);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_TRUE(engine::KeypadDispatcher::getInstance().isRegistered(view));
    EXPECT_TRUE(engine::KeypadDispatcher::getInstance().isRegistered(view->getUILayer()));
    engine::InputSimulator::pressBack();
    EXPECT_EQ(view->backs, 1);
    view->retain();
    view->removeFromParent();
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(engine::KeypadDispatcher::getInstance().isRegistered(view));
    view->release();

    Item* item = Item::create();
    ASSERT_NE(item->getWidget(), nullptr);
    EXPECT_EQ(item->getWidget()->getZOrder(), 100);
    // Touch is off until the item is on stage. Adding it to a view that is already in the running
    // scene switches it on.
    EXPECT_FALSE(item->isTouchEnabled());
    view = View::create();
    m_scene->addChild(view);
    view->addWidget(item);
    EXPECT_TRUE(item->isTouchEnabled());
}

}  // namespace
