#pragma once

#include "PopupLayer.h"
#include "Widget.h"

class GameLayer;
namespace engine {
class EditBox;
}

// The dialog that saves the own half of the game screen under a name typed
// into its edit box: a new slot while the slot limit allows, a deleted slot
// of that name brought back, or the pieces of the slot of that name
// replaced. It removes itself once something was written; a refused name or
// a full store gives a notice and keeps it open. Touches at -145 (the edit
// box at -146), swallowing; a touch outside "m_layBG" closes it.
//
// Threads: main thread only.
class SavePlacement : public PopupLayer {
public:
    static SavePlacement* create();
    bool init() override;
    void onEnter() override;

    // Not owned: the screen the dialog is a child of.
    void regGameLayer(GameLayer* screen) { m_pGameLayer = screen; }
    void initUI();
    void onClickSave(engine::Ref* sender, engine::TouchEventType type);
    void onClickCancel(engine::Ref* sender, engine::TouchEventType type);

    engine::EditBox* getEditBox() const { return m_pEditBox; }
    int getSlotLimit() const { return m_nSlotLimit; }

private:
    SavePlacement() = default;
    // Writes the placement under the name; false when the store is full.
    bool saveUnder(const std::string& name);

    GameLayer* m_pGameLayer = nullptr;     // not owned
    engine::EditBox* m_pEditBox = nullptr;  // a child
    int m_nSlotLimit = 1;
};
