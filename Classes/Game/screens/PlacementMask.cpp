/*
 * Shows the placement buttons and routes their touches to the game screen. One table of widget
 * names and GameLayer handlers drives both steps: init binds each name to the shared
 * onClickButton, which later finds the touched widget's name in the same table and calls the
 * handler on the parent. The overlay must therefore be a direct child of the GameLayer, or its
 * touches do nothing.
 */
#include "PlacementMask.h"

#include "GameLayer.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/PlacementMask.ExportJson";
const int kTouchPriority = -113;

using ScreenHandler = void (GameLayer::*)(engine::Ref*, engine::TouchEventType);
// A new button needs only a row here, with a name that matches its widget in the layout.
const std::pair<const char*, ScreenHandler> kButtons[] = {
    {"m_btnClearPlace", &GameLayer::onClearPlacement},
    {"m_btnSavePlace", &GameLayer::onSavePlacement},
    {"m_btnLoadPlace", &GameLayer::onLoadPlacement},
    {"m_btnCompletePlace", &GameLayer::onFinishPlacement},
};

}  // namespace

PlacementMask* PlacementMask::create() {
    return finishCreate(new PlacementMask());
}

bool PlacementMask::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, false, "")) return false;
    for (const auto& button : kButtons) bindButton(button.first, &PlacementMask::onClickButton);
    return true;
}

void PlacementMask::onHideBtn() {
    setVisible(false);
}

void PlacementMask::onClickButton(engine::Ref* sender, engine::TouchEventType type) {
    // The parent is looked up at touch time, since init runs before the overlay is added to a
    // screen. The touch phase is passed on unfiltered, so the screen's handler has to pick the one
    // it acts on.
    auto* screen = dynamic_cast<GameLayer*>(getParent());
    auto* button = dynamic_cast<engine::Widget*>(sender);
    if (!screen || !button) return;
    for (const auto& entry : kButtons)
        if (button->getName() == entry.first) (screen->*entry.second)(sender, type);
}
