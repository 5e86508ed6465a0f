#pragma once

#include <string>

#include "ArmatureAnimation.h"
#include "PopupLayer.h"
#include "Widget.h"

class GameLayer;
namespace engine {
class Armature;
}

// The result panel of a finished game (tag and z 127): win, peace or loss,
// both nicknames with their coin change, the reason of the end, a 20 s
// countdown that only counts (nothing happens at zero), and the buttons
// close, change table, ready and replay.
//
// Threads: main thread only.
class GameResult : public PopupLayer {
public:
    static constexpr int kCountdownSeconds = 20;

    static GameResult* create();
    bool init() override;
    ~GameResult() override;

    void regGameLayer(GameLayer* screen) { m_pGameLayer = screen; }
    // names: the own nickname first.
    void setResultInfo(int isWin, int reason, int coins, std::string names[2]);
    void playResult();
    void setPlayerReady(int viewSeat, bool ready);
    // 0 or less hides the number.
    void setTimeType(int seconds);
    void setBtnEnable(engine::Ref* object, bool enable);

    void onClickClose(engine::Ref* sender, engine::TouchEventType type);
    void onClickChangeTable(engine::Ref* sender, engine::TouchEventType type);
    void onClickReady(engine::Ref* sender, engine::TouchEventType type);
    void onClickPlayBack(engine::Ref* sender, engine::TouchEventType type);

    int getSecondsLeft() const { return m_nSeconds; }

protected:
    GameResult() = default;

private:
    void scheUpdateTime(float dt);
    void aniCallBack(engine::Armature* armature, engine::MovementEventType type,
                     const std::string& name);
    // Sound, the screen's next step with the seconds left, then the panel goes.
    void leave(engine::TouchEventType type, void (GameLayer::*next)(int));

    GameLayer* m_pGameLayer = nullptr;  // the parent screen
    engine::Widget* m_sptWin = nullptr;
    engine::Widget* m_sptEqual = nullptr;
    engine::Widget* m_sptLoss = nullptr;
    engine::Widget* m_sptMyInfoBg = nullptr;
    engine::Widget* m_sptEnemyInfoBg = nullptr;
    engine::Widget* m_ablTime = nullptr;
    engine::Widget* m_labMyNickName = nullptr;
    engine::Widget* m_labEnemyNickName = nullptr;
    engine::Widget* m_labMyResult = nullptr;
    engine::Widget* m_labEnemyResult = nullptr;
    engine::Widget* m_labReason = nullptr;
    engine::Widget* m_btnReady = nullptr;
    int m_nSeconds = kCountdownSeconds;
    // Once the own ready arrived the countdown runs on unseen.
    bool m_bOwnReady = false;
};
