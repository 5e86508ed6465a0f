/*
 * Implements the behaviour widgets share: sizing, touch phases and lookup in the node tree. A
 * touch phase records the finger's position, updates the highlight and then tells the listener, so
 * the listener sees the widget's new state. Content size is worked out in updateContentSize()
 * alone, from the custom size, the adapt flag and getRendererSize().
 */
#include "Widget.h"

#include "SpriteFrame.h"
#include "SpriteFrameCache.h"
#include "Texture2D.h"
#include "TextureCache.h"
#include "Touch.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Widget* Widget::create() {
    auto* widget = new Widget();
    widget->init();
    widget->autorelease();
    return widget;
}

void Widget::setSize(const Size& size) {
    // The custom size is kept even while the widget adapts to its content, ready for when the
    // adapting is turned off or the art is missing.
    m_customSize = size;
    updateContentSize();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    m_ignoreSize = ignore;
    updateContentSize();
}

void Widget::updateContentSize() {
    Size rendered = getRendererSize();
    // With a custom size of 100x40 and a picture of 64x64, an adapting widget becomes 64x64; with
    // no picture it becomes 100x40.
    setContentSize(m_ignoreSize && rendered != Size::ZERO ? rendered : m_customSize);
}

Size Widget::pictureSize(const std::string& name, TextureResType type) {
    if (name.empty()) return Size::ZERO;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(name);
        if (frame) return frame->getOriginalSize();
        log("widget: frame not found: %s", name.c_str());
        return Size::ZERO;
    }
    Texture2D* texture = TextureCache::getInstance().addImage(name);
    return texture ? texture->getContentSize() : Size::ZERO;
}

bool Widget::hitTest(const Point& worldPoint) const {
    // The point is brought into the widget's own space, where the content rectangle starts at (0,
    // 0) whatever the anchor point.
    Point local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

void Widget::addTouchEventListener(Ref* target, SEL_TouchEvent selector) {
    // There is one listener; a second call replaces the first, and a null target silences the
    // widget.
    m_listener = target;
    m_listenerSelector = selector;
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (m_listener && m_listenerSelector) (m_listener->*m_listenerSelector)(this, type);
}

bool Widget::onTouchBeganAt(Touch* touch) {
    m_touchStart = touch->getLocation();
    setHighlighted(true);
    fireTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMovedAt(Touch* touch) {
    m_touchMove = touch->getLocation();
    // The highlight follows the finger: it goes off when the finger leaves the widget and comes
    // back when it returns.
    setHighlighted(hitTest(m_touchMove));
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEndedAt(Touch* touch) {
    m_touchEnd = touch->getLocation();
    setHighlighted(false);
    fireTouchEvent(hitTest(m_touchEnd) ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelledAt(Touch* touch) {
    m_touchEnd = touch->getLocation();
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

// Root itself is not compared. Plain nodes are searched through too, and a child is compared
// before its own subtree, which comes before the next sibling.
Widget* Widget::seekByName(const Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->m_name == name) return widget;
        if (Widget* found = seekByName(child, name)) return found;
    }
    return nullptr;
}

Widget* Widget::seekByTag(const Node* root, int tag) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->getTag() == tag) return widget;
        if (Widget* found = seekByTag(child, tag)) return found;
    }
    return nullptr;
}

bool insideClippingAncestors(const Node* node, const Point& worldPoint) {
    // The walk starts at the parent, so the node's own clipping does not count. A null node has no
    // ancestors and gives true.
    for (const Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        auto* widget = dynamic_cast<const Widget*>(up);
        if (widget && widget->clipsChildren() && !widget->hitTest(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine
