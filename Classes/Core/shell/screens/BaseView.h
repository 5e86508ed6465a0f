#pragma once

#include "WidgetLayer.h"

// The base of the full-screen views (the replay screen, the placement
// editor): a widget container holding a second one above it (z 100), both
// with the back key on; touches are on while the view is on stage.
class BaseView : public engine::WidgetLayer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::WidgetLayer* getUILayer() const { return m_pUILayer; }

protected:
    BaseView() = default;

    engine::WidgetLayer* m_pUILayer = nullptr;  // a child
};
