#pragma once

#include "PopupLayer.h"
#include "Widget.h"

// The four buttons over the board during the placement phase (clear, save,
// load, complete). Each forwards its touch to the game screen it is a child
// of. Touches at -113 without swallowing, so the board below still sees them.
//
// Threads: main thread only.
class PlacementMask : public PopupLayer {
public:
    static PlacementMask* create();
    bool init() override;

    // Hides the whole overlay (the own placement is locked).
    void onHideBtn();

private:
    PlacementMask() = default;
    // Any of the four buttons: the screen's handler of that button.
    void onClickButton(engine::Ref* sender, engine::TouchEventType type);
};
