/*
 * Draws a dark overlay with a running figure and an animated caption, and times how long it stays
 * on stage. create() builds the picture, onEnter() starts the timer, and either onExit() cancels
 * it or onCanle() reports to the target given by setTarget().
 */
#include "LoadingLayer.h"

#include <cstdio>
#include <vector>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Animate.h"
#include "Animation.h"
#include "Director.h"
#include "LayerColor.h"
#include "Sprite.h"
#include "SpriteFrameCache.h"
#include "Text.h"
#include "TouchDispatcher.h"

namespace {

constexpr float kTimeOut = 15.0f;

}  // namespace

LoadingLayer* LoadingLayer::create() {
    auto* layer = new LoadingLayer();
    layer->init();
    layer->initLoading();
    layer->autorelease();
    return layer;
}

void LoadingLayer::initLoading() {
    engine::Size win = engine::Director::getInstance().getWinSize();
    float w = win.width, h = win.height;

    // Black at alpha 200 of 255, so the screen below still shows faintly.
    engine::LayerColor* shade = engine::LayerColor::create(0, 0, 0, 200);
    shade->setAnchorPoint(engine::Point::ZERO);
    shade->setPosition(engine::Point::ZERO);
    addChild(shade);

    // Has to come before the loadAnim() calls, which look their frames up in this cache by name.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
        "Hall/loading/loading_ui.plist");

    // On a window 960 wide the figure slides from x = 380 to 580 in 1.2 s, then Place puts it back
    // at the start for the next round.
    engine::Point p1(w / 2 - 100, h / 2), p2(w / 2 + 100, h / 2);
    engine::Sprite* tiger = engine::Sprite::create();
    tiger->setAnchorPoint(engine::Point(0.5f, 0));
    tiger->setPosition(p1);
    addChild(tiger);
    tiger->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(1.2f, p2), engine::Place::create(p1))));
    tiger->runAction(loadAnim("tiger", 2, 0.2f, -1));

    engine::Sprite* text = engine::Sprite::create();
    text->setAnchorPoint(engine::Point(0.5f, 1));
    text->setPosition(w / 2 + 10, h / 2 - 5);
    addChild(text);
    text->runAction(loadAnim("loading", 5, 0.2f, -1));
}

void LoadingLayer::setTarget(engine::Ref* target, engine::SEL_SenderHandler selector) {
    m_pTarget = target;
    m_pSelector = selector;
}

void LoadingLayer::setString(const std::string& text) {
    if (m_pLabel && !text.empty()) m_pLabel->setText(text);
}

engine::Action* LoadingLayer::loadAnim(const char* prefix, int count, float delay, int repeat) {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        char name[128];
        // Numbering starts at 0: "tiger" with count 2 gives "tiger00.png" and "tiger01.png".
        std::snprintf(name, sizeof(name), "%s%02d.png", prefix ? prefix : "", i);
        frames.push_back(engine::SpriteFrameCache::getInstance().spriteFrameByName(name));
    }
    engine::Animation* animation =
        engine::Animation::createWithSpriteFrames(frames, delay, repeat < 0 ? -1 : repeat);
    return engine::Animate::create(animation);
}

void LoadingLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    // Cleared on each entry, so an overlay shown again gets a full new waiting time.
    m_bTimedOut = false;
    schedule(engine::scheduleSelector(&LoadingLayer::onCanle), kTimeOut);
}

void LoadingLayer::onExit() {
    engine::Layer::onExit();
    setTouchEnabled(false);
    // After a time-out onCanle() has already taken the timer off.
    if (!m_bTimedOut) unschedule(engine::scheduleSelector(&LoadingLayer::onCanle));
}

void LoadingLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher::getInstance().addTargetedDelegate(this, m_nTouchPriority, true);
}

bool LoadingLayer::onTouchBegan(engine::Touch*) {
    // Claiming the touch is what lets the dispatcher swallow it.
    return true;
}

void LoadingLayer::onCanle(float) {
    // A scheduled selector repeats, so it is removed on its first call to fire only once.
    unschedule(engine::scheduleSelector(&LoadingLayer::onCanle));
    m_bTimedOut = true;
    // Called last, with the flag already set, because the target may remove this layer during the
    // call and so run onExit().
    if (m_pTarget && m_pSelector) (m_pTarget->*m_pSelector)(this);
}
