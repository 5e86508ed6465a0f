#pragma once

#include <map>
#include <string>

#include "Layer.h"

namespace engine {

class Widget;

// The layer that hosts widget trees and hands them their touches.
//
// Touches are on by default (priority 0, swallowing what it claims). When a
// touch begins, the container picks the top-most (last drawn) widget under
// the finger that takes touches: touch-enabled, enabled, visible with all its
// parents, not a control that registers itself, and inside every clipping
// parent, the container's own included (a row layer inside a table view
// takes nothing outside the view). Widgets inside a nested widget container
// belong to that container.
// The touch is claimed when such a widget takes it; its moved, ended and
// cancelled phases then go to that widget. Screens that derive from it may
// claim more in their own onTouchBegan after asking the base.
class WidgetLayer : public Layer {
public:
    static WidgetLayer* create();
    ~WidgetLayer() override;
    bool init() override;

    void addWidget(Widget* widget);
    Widget* getWidgetByName(const std::string& name) const;
    Widget* getWidgetByTag(int tag) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    // The widget that would take a touch beginning at the point, or null.
    Widget* widgetAt(const Point& worldPoint) const;

protected:
    WidgetLayer() = default;

private:
    Widget* releaseTouched(int touchId);

    std::map<int, Widget*> m_touched;  // retained while the touch lasts
};

}  // namespace engine
