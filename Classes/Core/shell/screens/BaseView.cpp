/*
 * Builds the view's upper widget layer once in init() and switches touches with entering and
 * leaving the stage.
 */
#include "BaseView.h"

bool BaseView::init() {
    if (!engine::WidgetLayer::init()) return false;
    m_pUILayer = engine::WidgetLayer::create();
    addChild(m_pUILayer, 100);
    m_pUILayer->setKeypadEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void BaseView::onEnter() {
    engine::WidgetLayer::onEnter();
    setTouchEnabled(true);
}

void BaseView::onExit() {
    engine::WidgetLayer::onExit();
    setTouchEnabled(false);
}
