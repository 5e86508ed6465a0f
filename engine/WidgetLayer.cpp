/*
 * Finds the widget under a beginning touch and sends the later phases of that touch to it.
 * widgetAt() picks the widget, onTouchBegan() stores it in m_touched under the touch's id, and the
 * moved, ended and cancelled phases look it up there. Each entry holds one reference, which is
 * given back when the touch ends, is replaced, or the layer exits or is destroyed.
 */
#include "WidgetLayer.h"

#include "Touch.h"
#include "Widget.h"

namespace engine {
namespace {

// Depth first in drawing order; the last hit wins, so a child beats its
// parent and a later sibling beats an earlier one.
void collectHit(const Node* node, const Node* container, const Point& world, Widget** hit) {
    for (Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (child != container && dynamic_cast<WidgetLayer*>(child)) continue;
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget) {
            // A disabled widget cuts off its whole subtree, whereas one that is merely not
            // touch-enabled is passed over and its children are still searched.
            if (!widget->isEnabled()) continue;
            if (widget->isTouchEnabled() && !widget->takesOwnTouches() && widget->hitTest(world))
                *hit = widget;
            // Without clipping, a child lying outside its parent's rectangle can still be hit.
            if (widget->clipsChildren() && !widget->hitTest(world)) continue;
        }
        collectHit(child, container, world, hit);
    }
}

}  // namespace

WidgetLayer* WidgetLayer::create() {
    auto* layer = new WidgetLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

WidgetLayer::~WidgetLayer() {
    for (auto& entry : m_touched) entry.second->release();
}

bool WidgetLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void WidgetLayer::addWidget(Widget* widget) {
    addChild(widget);
}

Widget* WidgetLayer::getWidgetByName(const std::string& name) const {
    return Widget::seekByName(this, name);
}

Widget* WidgetLayer::getWidgetByTag(int tag) const {
    return Widget::seekByTag(this, tag);
}

Widget* WidgetLayer::widgetAt(const Point& worldPoint) const {
    // collectHit() looks only below this layer, so the visibility and clipping of what lies above
    // it are checked here.
    if (!isVisibleInTree() || !insideClippingAncestors(this, worldPoint)) return nullptr;
    Widget* hit = nullptr;
    collectHit(this, this, worldPoint, &hit);
    return hit;
}

bool WidgetLayer::onTouchBegan(Touch* touch) {
    Widget* widget = widgetAt(touch->getLocation());
    if (!widget) return false;
    // The reference is taken before the call because a listener may remove the widget from the
    // tree while it runs.
    widget->retain();
    if (!widget->onTouchBeganAt(touch)) {
        widget->release();
        return false;
    }
    // A touch id may still have an entry from an earlier touch; its reference is released before
    // the entry is reused.
    if (Widget* stale = releaseTouched(touch->getID())) stale->release();
    m_touched[touch->getID()] = widget;
    return true;
}

// Only takes the entry out of the map. The entry's reference passes to the caller, who must
// release it.
Widget* WidgetLayer::releaseTouched(int touchId) {
    auto it = m_touched.find(touchId);
    if (it == m_touched.end()) return nullptr;
    Widget* widget = it->second;
    m_touched.erase(it);
    return widget;
}

void WidgetLayer::onTouchMoved(Touch* touch) {
    auto it = m_touched.find(touch->getID());
    if (it != m_touched.end()) it->second->onTouchMovedAt(touch);
}

void WidgetLayer::onTouchEnded(Touch* touch) {
    if (Widget* widget = releaseTouched(touch->getID())) {
        // The entry has already left the map, so a listener that makes this layer exit cannot
        // cause a second release, and the reference held here keeps the widget alive through the
        // call.
        widget->onTouchEndedAt(touch);
        widget->release();
    }
}

void WidgetLayer::onTouchCancelled(Touch* touch) {
    if (Widget* widget = releaseTouched(touch->getID())) {
        widget->onTouchCancelledAt(touch);
        widget->release();
    }
}

void WidgetLayer::onExit() {
    std::map<int, Widget*> touched;
    // The map is emptied before the releases, so code that runs when a widget is destroyed finds
    // no old entries.
    touched.swap(m_touched);
    for (auto& entry : touched) entry.second->release();
    Layer::onExit();
}

}  // namespace engine
