/*
 * Scrolls by moving the container node: the scroll offset is simply the container's position
 * inside the view. Changes of view size, container or inner size and touch moves all pass through
 * clampOffset, which holds the offset between minContainerOffset and maxContainerOffset. One touch
 * is tracked from began to ended or cancelled through m_touchId, and m_dragging decides at its end
 * whether it was a tap.
 */
#include "ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Layout.h"
#include "Touch.h"

namespace engine {

ScrollView::ScrollView() : TouchControl(0, false) {
    setAnchorPoint(Point::ZERO);
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create() {
    return create(Size::ZERO, nullptr);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    view->init();
    view->setViewSize(viewSize);
    view->setContainer(container ? container : Layout::create());
    view->autorelease();
    return view;
}

void ScrollView::setViewSize(const Size& size) {
    setSize(size);
    // A resize keeps the current scroll position as far as the new limits allow, while a new
    // container or inner size goes back to the top.
    if (m_container) setContentOffset(clampOffset(getContentOffset()));
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    if (m_container) removeChild(m_container, true);
    m_container = container;
    m_container->setAnchorPoint(Point::ZERO);
    addChild(m_container);
    showTop();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    if (!m_container) return;
    m_container->setContentSize(size);
    showTop();
}

void ScrollView::showTop() {
    setContentOffset(clampOffset(Point(0, getViewSize().height - getInnerContainerSize().height)));
}

const Size& ScrollView::getInnerContainerSize() const {
    return m_container ? m_container->getContentSize() : Size::ZERO;
}

void ScrollView::setContentOffset(const Point& offset) {
    // Not clamped here: callers that must stay within the edges pass the offset through
    // clampOffset first.
    if (m_container) m_container->setPosition(offset);
}

const Point& ScrollView::getContentOffset() const {
    return m_container ? m_container->getPosition() : Point::ZERO;
}

Point ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& inner = getInnerContainerSize();
    // With a view 100 high, an inner height of 300 gives y from -200 (top shown) to 0 (bottom
    // shown). An inner height of 40 gives 60 for both limits, which pins the content to the top.
    return Point(std::min(0.0f, view.width - inner.width), view.height - inner.height);
}

Point ScrollView::maxContainerOffset() const {
    const Size& view = getViewSize();
    const Size& inner = getInnerContainerSize();
    return Point(0, std::max(0.0f, view.height - inner.height));
}

Point ScrollView::clampOffset(const Point& offset) const {
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    return Point(std::max(lo.x, std::min(hi.x, offset.x)),
                 std::max(lo.y, std::min(hi.y, offset.y)));
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked, so the two cannot pull the offset in turns.
    if (m_touchId >= 0 || !acceptsTouchAt(touch->getLocation())) return false;
    m_touchId = touch->getID();
    m_dragging = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch->getID() != m_touchId) return;
    Point delta = touch->getDelta();
    if (m_direction == ScrollDirection::HORIZONTAL) delta.y = 0;
    if (m_direction == ScrollDirection::VERTICAL) delta.x = 0;
    Point from = touch->getStartLocation(), at = touch->getLocation();
    // Measured from the start point on both axes, even when the direction blocks one of them.
    if (std::fabs(at.x - from.x) > kTapSlop || std::fabs(at.y - from.y) > kTapSlop)
        m_dragging = true;
    setContentOffset(clampOffset(getContentOffset() + delta));
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->getID() != m_touchId) return;
    m_touchId = -1;
    // The touch state is read and reset before onTap, so code run by the tap finds the view ready
    // for a new touch.
    bool tapped = !m_dragging;
    m_dragging = false;
    if (tapped) onTap(touch->getLocation());
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch->getID() != m_touchId) return;
    m_touchId = -1;
    m_dragging = false;
}

}  // namespace engine
