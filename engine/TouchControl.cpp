/*
 * Ties a widget's registration with the dispatcher to its time on stage: onEnter registers it,
 * onExit and the destructor remove it, and setTouchEnabled switches it in between. Priority and
 * swallowing are kept in members, so each registration passes the current values.
 */
#include "TouchControl.h"

#include "TouchDispatcher.h"

namespace engine {

TouchControl::TouchControl(int priority, bool swallows)
    : m_priority(priority), m_swallows(swallows) {
    Widget::setTouchEnabled(true);
}

TouchControl::~TouchControl() {
    TouchDispatcher::getInstance().removeDelegate(this);
}

void TouchControl::registerTouches() {
    TouchDispatcher::getInstance().addTargetedDelegate(this, m_priority, m_swallows);
}

void TouchControl::setTouchEnabled(bool enabled) {
    Widget::setTouchEnabled(enabled);
    // Off stage only the flag changes; onEnter reads it when the control arrives.
    if (!isRunning()) return;
    if (enabled)
        registerTouches();
    else
        TouchDispatcher::getInstance().removeDelegate(this);
}

void TouchControl::setTouchPriority(int priority) {
    m_priority = priority;
    TouchDispatcher::getInstance().setPriority(priority, this);
}

void TouchControl::setSwallowsTouches(bool swallows) {
    m_swallows = swallows;
    // Registering again updates the existing handler in place, which keeps its order and claims.
    if (TouchDispatcher::getInstance().isRegistered(this)) registerTouches();
}

void TouchControl::onEnter() {
    if (isTouchEnabled()) registerTouches();
    Widget::onEnter();
}

void TouchControl::onExit() {
    TouchDispatcher::getInstance().removeDelegate(this);
    Widget::onExit();
}

bool TouchControl::acceptsTouchAt(const Point& worldPoint) const {
    // Starts at the control itself, so one hidden node or disabled widget up to the root refuses
    // the touch.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        auto* widget = dynamic_cast<const Widget*>(n);
        if (widget && !widget->isEnabled()) return false;
    }
    return hitTest(worldPoint);
}

}  // namespace engine
