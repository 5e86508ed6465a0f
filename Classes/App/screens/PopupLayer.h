#pragma once

#include <string>

#include "Widget.h"
#include "WidgetLayer.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

// The common form of the pop-ups of the game screen and the lobby: a widget
// container holding one tree loaded from a UI description file, a targeted
// touch at the pop-up's own negative priority, swallowing or not, and a close
// when a touch begins outside its background. The owner adds it with its tag
// as tag and z order, records it on the back-key stack and runs the opening
// bounce (runPopupBounce).
//
// A pop-up whose layout file is missing is still built: lookups then log
// "WIDGET MISSING" and answer null, and without a background no touch closes
// it.
//
// Threads: main thread only.
class PopupLayer : public engine::WidgetLayer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Outside the background: onTouchOutside and the touch is claimed (so a
    // swallowing pop-up keeps it). Inside: the widgets take it; a swallowing
    // pop-up claims it either way.
    bool onTouchBegan(engine::Touch* touch) override;

    // The tree loaded by loadLayout, or null.
    engine::Widget* getRoot() const { return m_pRoot; }
    // True when the point (world space) lies in the background's rectangle:
    // its position less anchor times its size, with that size, in its
    // parent's space. False without a background.
    bool isInsideBackground(const engine::Point& worldPoint) const;

protected:
    PopupLayer() = default;

    // The end of every pop-up's create(): the pop-up initialised and handed
    // to the reference counting, or null (and freed) when init fails.
    template <class T>
    static T* finishCreate(T* popup) {
        if (popup->init()) {
            popup->autorelease();
            return popup;
        }
        delete popup;
        return nullptr;
    }
    // The common start of a pop-up's init: the touch registration, the tree
    // of the layout file, and the background of that name (empty: none).
    bool initPopup(const std::string& layoutFile, int priority, bool swallows,
                   const std::string& background);

    // Loads the tree and adds it; null when the file is missing.
    engine::Widget* loadLayout(const std::string& file);
    // The widget of the tree with that name (logged when missing).
    engine::Widget* widget(const std::string& name) const;
    template <class T>
    T* widgetAs(const std::string& name) const {
        return dynamic_cast<T*>(widget(name));
    }
    // The handler hears the touches of the tree's widget of that name (when
    // there is one).
    template <class T>
    void bindButton(const std::string& name, void (T::*handler)(engine::Ref*, engine::TouchEventType)) {
        if (engine::Widget* button = widget(name))
            button->addTouchEventListener(this, engine::touchEventSelector(handler));
    }
    // Touches that begin outside it call onTouchOutside. Not owned.
    void setBackground(engine::Node* background) { m_pBackground = background; }
    engine::Node* getBackground() const { return m_pBackground; }
    // Removes the pop-up with clean-up; pop-ups that answer first override it.
    virtual void onTouchOutside();
    // The touch registration, applied while the pop-up is on stage.
    void setPopupTouch(int priority, bool swallows);

private:
    engine::Widget* m_pRoot = nullptr;       // a child
    engine::Node* m_pBackground = nullptr;  // inside the tree
};

// The opening of every pop-up: the backdrop (a widget of the pop-up's tree,
// found by its layout tag; may be null) is set to startScale, then the
// pop-up scales in 0.15 s to 1.05, then in 0.1 s each to 0.97, 1.02, 0.99 and
// 1.0.
void runPopupBounce(engine::Node* popup, engine::Node* backdrop, float startScale);
// The same, with the backdrop looked up by tag in the pop-up's tree.
void runPopupBounce(engine::Node* popup, int backdropTag, float startScale);
