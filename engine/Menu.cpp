/*
 * Turns touches into item selection and activation. Began and moved look up the item under the
 * finger and pass it to select(), which keeps at most one item selected and holds a reference to
 * it. Ended clears the selection before activating, while cancelled only clears it.
 */
#include "Menu.h"

#include "MenuItemSprite.h"
#include "Touch.h"

namespace engine {

Menu* Menu::createWithItems(std::initializer_list<MenuItemSprite*> items) {
    auto* menu = new Menu();
    menu->init();
    menu->setTouchPriority(kDefaultPriority);
    menu->setTouchEnabled(true);
    for (MenuItemSprite* item : items)
        if (item) menu->addChild(item);
    menu->autorelease();
    return menu;
}

MenuItemSprite* Menu::itemAt(const Point& worldPoint) const {
    const auto& children = getChildren();
    // Top-most first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The hit test runs in the item's own space, so a rotated or scaled item is hit by its
        // real shape, not its bounding box.
        Point local = item->convertToNodeSpace(worldPoint);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

Menu::~Menu() {
    if (m_selected) m_selected->release();
}

void Menu::select(MenuItemSprite* item) {
    if (item == m_selected) return;
    if (m_selected) {
        m_selected->unselected();
        m_selected->release();
    }
    m_selected = item;
    if (m_selected) {
        m_selected->retain();
        m_selected->selected();
    }
}

bool Menu::onTouchBegan(Touch* touch) {
    // While an item is selected, a further touch is refused and cannot take the selection over.
    if (!isVisibleInTree() || m_selected) return false;
    select(itemAt(touch->getLocation()));
    return m_selected != nullptr;
}

void Menu::onTouchMoved(Touch* touch) {
    // Off every item this selects null, so lifting the finger there activates nothing.
    select(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch*) {
    MenuItemSprite* item = m_selected;
    if (!item) return;
    // select(nullptr) drops the menu's reference and the callback may remove the item, so this one
    // keeps it alive through activate().
    item->retain();
    select(nullptr);
    item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch*) {
    select(nullptr);
}

}  // namespace engine
