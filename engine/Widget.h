#pragma once

#include <string>

#include "Log.h"
#include "Node.h"

namespace engine {

class Touch;

enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
// Where a widget's picture comes from: a file, or a frame of the frame cache.
enum class TextureResType { LOCAL = 0, PLIST = 1 };

using SEL_TouchEvent = void (Ref::*)(Ref* sender, TouchEventType type);

template <class T>
SEL_TouchEvent touchEventSelector(void (T::*f)(Ref*, TouchEventType)) {
    return static_cast<SEL_TouchEvent>(f);
}

// The base of the UI widgets: a node with a name, a touch flag, an enabled
// state, a bright / highlighted look and a custom size.
//
// Its content size is the custom size, or, when it adapts to its content
// (ignoreContentAdaptWithSize(true)), the size of what it shows; when what it
// shows is missing (art not installed) the custom size stands in, so a screen
// still lays out and can be touched.
//
// Touches reach a widget through the widget container it lives in (see
// WidgetLayer): a touch-enabled, enabled, visible widget under the finger gets
// the touch phases, and its listener (target, selector) hears began, moved,
// and ended when the touch ends on the widget (canceled when it ends
// elsewhere). The listener is not retained; it is normally the screen.
class Widget : public Node {
public:
    static Widget* create();
    bool init() override { return true; }

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A disabled widget and everything inside it take no touches.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    virtual void setBright(bool bright) { m_bright = bright; }
    bool isBright() const { return m_bright; }
    virtual void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    bool isHighlighted() const { return m_highlighted; }

    void setSize(const Size& size);
    const Size& getSize() const { return m_customSize; }
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }

    // Whether the point (world coordinates) lies on the widget's content.
    virtual bool hitTest(const Point& worldPoint) const;
    virtual std::string getDescription() const { return "Widget"; }

    void addTouchEventListener(Ref* target, SEL_TouchEvent selector);

    // Touch phases, called by the widget container. Began answers whether the
    // widget takes the touch.
    virtual bool onTouchBeganAt(Touch* touch);
    virtual void onTouchMovedAt(Touch* touch);
    virtual void onTouchEndedAt(Touch* touch);
    virtual void onTouchCancelledAt(Touch* touch);
    // Controls that register with the touch dispatcher themselves (scroll
    // views, sliders, switches, edit boxes) are skipped by the container.
    virtual bool takesOwnTouches() const { return false; }
    // Children outside the widget's rectangle cannot be touched.
    virtual bool clipsChildren() const { return false; }

    const Point& getTouchStartPos() const { return m_touchStart; }
    const Point& getTouchMovePos() const { return m_touchMove; }
    const Point& getTouchEndPos() const { return m_touchEnd; }

    // The first widget of that name (or tag) below this one, depth first.
    Widget* getChildByName(const std::string& name) const { return seekByName(this, name); }
    static Widget* seekByName(const Node* root, const std::string& name);
    static Widget* seekByTag(const Node* root, int tag);

protected:
    Widget();
    // The size of what the widget shows (zero when nothing or missing art).
    virtual Size getRendererSize() const { return Size::ZERO; }
    // Call whenever what the widget shows changes.
    void updateContentSize();
    // The size of a picture from a file or a frame; zero when it is missing
    // (one log line names it).
    static Size pictureSize(const std::string& name, TextureResType type);
    void fireTouchEvent(TouchEventType type);

private:
    std::string m_name;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    Size m_customSize;
    bool m_ignoreSize = false;
    Ref* m_listener = nullptr;  // not owned
    SEL_TouchEvent m_listenerSelector = nullptr;
    Point m_touchStart;
    Point m_touchMove;
    Point m_touchEnd;
};

// Whether the point (world coordinates) lies inside every clipping widget
// above the node (a scroll or table view it sits in): a row scrolled out of
// its view takes no touch there.
bool insideClippingAncestors(const Node* node, const Point& worldPoint);

// The typed lookup screens use once when they are built: the widget of that
// name below root, or null with a loud log line when it is missing or of
// another kind.
template <class T>
T* findWidget(const Node* root, const std::string& name) {
    Widget* widget = Widget::seekByName(root, name);
    T* typed = dynamic_cast<T*>(widget);
    if (!typed)
        log("WIDGET MISSING: \"%s\" %s", name.c_str(),
            widget ? "is of another kind" : "is not in the layout");
    return typed;
}

}  // namespace engine
