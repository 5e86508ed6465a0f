#pragma once

#include "Widget.h"

// The base of the list and board widgets of the lobby, replay and placement
// screens: a widget holding a child widget (z 100); touches are on while it is
// on stage.
class BaseWidget : public engine::Widget {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Widget* getWidget() const { return m_pWidget; }

protected:
    BaseWidget() = default;

    engine::Widget* m_pWidget = nullptr;  // a child
};
