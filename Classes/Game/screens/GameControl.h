#pragma once

#include "PopupLayer.h"
#include "Widget.h"

class GameLayer;

// The side menu of the game screen (tag and z 119): chat, settings, fighting
// details, quit and change table. The screen slides 151 px to the right while
// it is open. Every button closes the menu after it acted; a touch outside
// the rectangle of the background's size at the screen origin closes it too.
//
// Threads: main thread only.
class GameControl : public PopupLayer {
public:
    static GameControl* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void regGameLayer(GameLayer* screen) { m_pGameLayer = screen; }
    // The screen slides back and the menu goes.
    void onClose();

    void onClickChat(engine::Ref* sender, engine::TouchEventType type);
    void onClickSetting(engine::Ref* sender, engine::TouchEventType type);
    void onClickFighting(engine::Ref* sender, engine::TouchEventType type);
    void onClickQuit(engine::Ref* sender, engine::TouchEventType type);
    void onClickChangeTable(engine::Ref* sender, engine::TouchEventType type);

protected:
    GameControl() = default;

private:
    using Action = void (GameControl::*)();
    // Sound, the action, then the close.
    void act(engine::TouchEventType type, Action action);
    void chat();
    void setting();
    void fighting();
    void quit();
    void changeTable();

    GameLayer* m_pGameLayer = nullptr;  // the parent screen
    engine::Widget* m_sptBg = nullptr;
};
