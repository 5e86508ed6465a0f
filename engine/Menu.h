#pragma once

#include <initializer_list>

#include "Layer.h"

namespace engine {

class MenuItemSprite;

// A layer of menu items. It takes touches at priority -128 (changeable) and
// swallows those it claims: a touch that begins on a visible, enabled item
// selects it, moving re-selects the item under the finger, and ending
// activates the selected item.
class Menu : public Layer {
public:
    static const int kDefaultPriority = -128;

    template <class... Items>
    static Menu* create(Items*... items) {
        return createWithItems({static_cast<MenuItemSprite*>(items)...});
    }
    static Menu* createWithItems(std::initializer_list<MenuItemSprite*> items);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    Menu() = default;
    ~Menu() override;
    MenuItemSprite* itemAt(const Point& worldPoint) const;
    void select(MenuItemSprite* item);

    MenuItemSprite* m_selected = nullptr;  // retained while a touch is on it
};

}  // namespace engine
