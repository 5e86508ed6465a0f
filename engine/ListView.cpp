/*
 * Keeps an ordered list of items inside the scroll view's container and works out their positions
 * by hand. Adding, clearing and changing the margin all end in refreshView(), which measures the
 * list, places each item and then sets the container's size.
 */
#include "ListView.h"

#include <algorithm>

#include "Layout.h"

namespace engine {

ListView* ListView::create() {
    auto* view = new ListView();
    view->init();
    view->setContainer(Layout::create());
    view->autorelease();
    return view;
}

ListView::~ListView() {
    for (Widget* item : m_items) item->release();
}

void ListView::pushBackCustomItem(Widget* item) {
    // An item that already has a parent is ignored without a message.
    if (!item || !getContainer() || item->getParent()) return;
    getContainer()->addChild(item);
    // The list's own reference, besides the container's, keeps m_items valid if the item leaves
    // the container another way.
    item->retain();
    m_items.push_back(item);
    refreshView();
}

void ListView::removeAllItems() {
    std::vector<Widget*> items;
    // Emptied before the removals, so code run by an item's exit sees no half-cleared list.
    items.swap(m_items);
    for (Widget* item : items) {
        item->removeFromParentAndCleanup(true);
        item->release();
    }
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    refreshView();
}

void ListView::refreshView() {
    const Size& view = getViewSize();
    bool horizontal = getDirection() == ScrollDirection::HORIZONTAL;
    float length = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Size& s = m_items[i]->getContentSize();
        length += (horizontal ? s.width : s.height) + (i > 0 ? m_margin : 0);
    }
    Size inner = horizontal ? Size(std::max(length, view.width), view.height)
                            : Size(view.width, std::max(length, view.height));
    // The y axis points up, so a vertical list starts at the top edge. With a view height of 100,
    // items of 30 and 40 and a margin of 10, the item bottoms land at 70 and 20.
    float cursor = horizontal ? 0 : inner.height;
    for (Widget* item : m_items) {
        const Size& s = item->getContentSize();
        const Point& a = item->getAnchorPoint();
        if (horizontal) {
            item->setPosition(cursor + a.x * s.width, inner.height - s.height + a.y * s.height);
            cursor += s.width + m_margin;
        } else {
            cursor -= s.height;
            item->setPosition(a.x * s.width, cursor + a.y * s.height);
            cursor -= m_margin;
        }
    }
    setInnerContainerSize(inner);
}

}  // namespace engine
