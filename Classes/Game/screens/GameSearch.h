#pragma once

#include <string>

#include "ArmatureAnimation.h"
#include "Widget.h"
#include "WidgetLayer.h"

struct PlayerInfo;
class GameLayer;
namespace engine {
class Button;
class ImageView;
class NumberLabel;
class Text;
}  // namespace engine

// The waiting panel that covers the board while the player waits at a table:
// the player's card (left), the opponent's card or a searching spinner
// (right), both ready marks, a countdown that only informs, and the buttons
// start, change table and quit. The game screen builds it once, hides it when
// a game starts (after the VS animation or at once) and puts it back after a
// game. While its touch is on it swallows every touch (priority -122), so the
// board below cannot be touched.
//
// The start button sets the screen's start-pressed flag (shared with the game
// controller), cleared when the own ready mark arrives; meanwhile the
// change-table button does nothing.
//
// Threads: main thread only.
class GameSearch : public engine::WidgetLayer {
public:
    static GameSearch* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Not owned: the screen that owns the panel.
    void regGameLayer(GameLayer* layer) { m_pGameLayer = layer; }
    // The panel back for a new game: its buttons shown, start usable, the
    // countdown from seconds, nobody ready, the opponent searched for.
    void initGameLayer(int seconds);
    void initTableInfo(int room, std::string description);
    void setPlayerInfo(int viewSeat, PlayerInfo* player);
    void clearPlayerInfo(int viewSeat);
    void clearHead();
    void setPlayerReady(int viewSeat, bool ready);
    void showMenu(bool visible);
    void setTime(int seconds);
    void setBtnEnable(engine::Button* button, bool enabled);
    void playAnimition();

    // Win x 100 / (Win + Loss), 0 without finished games.
    static int winRate(int win, int loss);

    // What the tests and the desktop host read.
    int getSecondsLeft() const { return m_nSecondsLeft; }
    engine::Widget* widget(const std::string& name) const;

private:
    GameSearch() = default;
    void onStartClick(engine::Ref* sender, engine::TouchEventType type);
    void onChangeTableClick(engine::Ref* sender, engine::TouchEventType type);
    void onQuitClick(engine::Ref* sender, engine::TouchEventType type);
    void onVSMovement(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& name);
    void tick(float dt);
    void showSearching();
    bool isStartPressed() const;
    void notice(const char* key);

    GameLayer* m_pGameLayer = nullptr;  // not owned
    // Inside the widget tree (a child of the panel); null when the layout lacks them.
    engine::Widget* m_pRoot = nullptr;
    engine::ImageView* m_sptDes = nullptr;
    engine::ImageView* m_sptScene = nullptr;
    engine::Text* m_labName[2] = {};
    engine::Text* m_labCoins[2] = {};
    engine::Text* m_labWinRate[2] = {};
    engine::ImageView* m_sptHead[2] = {};
    engine::Widget* m_sptReady[2] = {};
    engine::Widget* m_layRHead = nullptr;
    engine::Widget* m_laySearch = nullptr;
    engine::Widget* m_sptSearch = nullptr;
    engine::Widget* m_sptVS = nullptr;
    engine::NumberLabel* m_pAtlTime = nullptr;
    engine::Button* m_btnStart = nullptr;
    engine::Button* m_btnChangeTable = nullptr;
    engine::Button* m_btnQuit = nullptr;
    int m_nSecondsLeft = 0;
};
