#pragma once

#include "PopupLayer.h"
#include "Widget.h"

class GameLayer;
namespace engine {
class Button;
}

// The confirmation dialog of peace and surrender (tag and z 126 of the game
// screen): type 0 confirms the player's own peace offer, 1 the surrender,
// 2 answers the opponent's offer, which is refused by itself when the player
// has not answered within 5 s. A touch outside the background closes it
// without an answer.
//
// Threads: main thread only.
class PeaceAndLoss : public PopupLayer {
public:
    static constexpr int kAnswerSeconds = 5;

    static PeaceAndLoss* create();
    bool init() override;

    void regGameLayer(GameLayer* screen) { m_pGameLayer = screen; }
    void setType(int type);
    // Below 1 hides the seconds.
    void setTimeType(int seconds);

    void onClickPeaceCertain(engine::Ref* sender, engine::TouchEventType type);
    void onClickPeaceCancel(engine::Ref* sender, engine::TouchEventType type);
    void onClickLossCertain(engine::Ref* sender, engine::TouchEventType type);
    void onClickLossCancel(engine::Ref* sender, engine::TouchEventType type);
    void onClickAgree(engine::Ref* sender, engine::TouchEventType type);
    void onClickRefuse(engine::Ref* sender, engine::TouchEventType type);

    int getType() const { return m_nType; }
    int getSeconds() const { return m_nSeconds; }

protected:
    PeaceAndLoss() = default;

private:
    void updateTime(float dt);
    // Sound, the answer tick stopped, the call on the screen (none for a
    // cancel), then the dialog goes.
    void answer(engine::TouchEventType type, void (GameLayer::*send)(int), int value);

    GameLayer* m_pGameLayer = nullptr;  // the parent screen
    engine::Widget* m_labMyReqPeace = nullptr;
    engine::Widget* m_labLoss = nullptr;
    engine::Widget* m_labOtherReqPeace = nullptr;
    engine::Widget* m_AtlTime = nullptr;
    int m_nSeconds = kAnswerSeconds;
    int m_nType = 1;
};
