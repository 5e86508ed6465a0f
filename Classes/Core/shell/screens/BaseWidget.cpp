/*
 * Creates the inner widget once in init() and switches touches with entering and leaving the
 * stage.
 */
#include "BaseWidget.h"

bool BaseWidget::init() {
    if (!engine::Widget::init()) return false;
    m_pWidget = engine::Widget::create();
    addChild(m_pWidget, 100);
    return true;
}

void BaseWidget::onEnter() {
    engine::Widget::onEnter();
    setTouchEnabled(true);
}

void BaseWidget::onExit() {
    engine::Widget::onExit();
    setTouchEnabled(false);
}
