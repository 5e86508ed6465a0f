#pragma once

#include "Node.h"

namespace engine {

// A menu entry shown by sprites: the normal one, the one shown while it is
// pressed, and one shown while disabled (each may be missing). Activating it
// calls (target->*selector)(item). The target is not retained; it is normally
// the menu's owner.
class MenuItemSprite : public Node {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target,
                                  SEL_SenderHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_SenderHandler selector);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void selected();
    void unselected();
    bool isSelected() const { return m_selected; }
    void activate();

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

private:
    MenuItemSprite() { setAnchorPoint(Point(0.5f, 0.5f)); }
    void addImage(Node* image);
    void showImages();

    Node* m_normal = nullptr;  // children of this item
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
    Ref* m_target = nullptr;  // not owned
    SEL_SenderHandler m_selector = nullptr;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
