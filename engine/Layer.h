#pragma once

#include "KeypadDelegate.h"
#include "Node.h"
#include "TouchDelegate.h"

namespace engine {

// A full-screen node that can take touches and the back key.
//
// With touches enabled, the layer is registered with the touch dispatcher
// while it is on stage (registerWithTouchDispatcher: by default a targeted
// handler with the layer's priority, 0 unless set, and its swallowing, on
// unless set). With the back key enabled it receives keyBackClicked while it
// is on stage. Both are off by default. Its content size is the window size.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Changes the registration at once when the layer is registered.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    virtual void registerWithTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

protected:
    Layer() = default;

private:
    void unregisterTouches();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
};

}  // namespace engine
