#pragma once

#include "TouchDelegate.h"
#include "Widget.h"

namespace engine {

// The base of the widgets that take touches on their own, at their own
// priority, rather than through their widget container: scroll views, list
// and table views, sliders, switches and edit boxes. Touches are on by
// default; the control is registered with the touch dispatcher while it is
// on stage with touches on.
class TouchControl : public Widget, public TouchDelegate {
public:
    ~TouchControl() override;

    void setTouchEnabled(bool enabled) override;
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_priority; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallows; }
    bool takesOwnTouches() const override { return true; }

    void onEnter() override;
    void onExit() override;

protected:
    TouchControl(int priority, bool swallows);
    // Visible with all its parents, enabled, and the point on the control.
    bool acceptsTouchAt(const Point& worldPoint) const;

private:
    void registerTouches();

    int m_priority;
    bool m_swallows;
};

}  // namespace engine
