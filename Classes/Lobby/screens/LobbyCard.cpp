/*
 * Loads a card's widget tree, ties its touch handling to its time on stage and reports to a
 * target. A subclass calls initCard() from its init() and callTarget() once it has judged a tap
 * valid.
 */
#include "LobbyCard.h"

#include "Log.h"
#include "PopupLayer.h"
#include "Widget.h"
#include "WidgetReader.h"

bool LobbyCard::initCard(const std::string& layoutFile, int touchPriority) {
    if (!engine::WidgetLayer::init()) return false;
    setTouchPriority(touchPriority);
    setSwallowsTouches(false);
    m_pRoot = engine::WidgetReader::widgetFromFile(layoutFile);
    if (!m_pRoot) {
        engine::log("card layout missing: %s", layoutFile.c_str());
        return false;
    }
    addWidget(m_pRoot);
    return true;
}

void LobbyCard::onEnter() {
    engine::WidgetLayer::onEnter();
    setTouchEnabled(true);
}

// Touch goes off before the base class leaves the stage, the reverse of onEnter().
void LobbyCard::onExit() {
    setTouchEnabled(false);
    engine::WidgetLayer::onExit();
}

void LobbyCard::setTarget(engine::Ref* target, engine::SEL_SenderHandler callback) {
    m_pTarget = target;
    m_pCallback = callback;
}

bool LobbyCard::isOnBox(const engine::Widget* box, const engine::Point& worldPoint) {
    return box && box->isVisibleInTree() && isInsideNodeBox(box, worldPoint);
}

void LobbyCard::callTarget() {
    // Without both target and callback, the call does nothing.
    if (!m_pTarget || !m_pCallback) return;
    retain();
    (m_pTarget->*m_pCallback)(this);
    release();
}
