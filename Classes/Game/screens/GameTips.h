#pragma once

#include "IGameLayer.h"
#include "PopupLayer.h"

class GameLayer;

// The short overlay of the game screen (tag and z 129) that tells the player
// what happens: the game starts, a move time-out or a repeated move (with the
// counts), the result coming, the own placement accepted, the opponent's
// placement done. Each removes itself after its time; the result tip instead
// calls its callback after 5.0 s, or at once on a touch outside its
// background, and then removes itself.
//
// Threads: main thread only.
class GameTips : public PopupLayer {
public:
    using Callback = void (GameLayer::*)(engine::Node* tip);

    static GameTips* create();
    bool init() override;

    void setType(eGameTips tip, int a, int b);
    void setCallBack(GameLayer* target, Callback callback);
    // The callback with the tip (when there is a target), then the tip goes.
    void callBack();
    void scheDeleteSelf(float dt);

    eGameTips getType() const { return m_type; }

protected:
    GameTips() = default;
    void onTouchOutside() override;

private:
    void scheCallBack(float dt);

    engine::Widget* m_sptGameStart = nullptr;
    engine::Widget* m_sptChaoshiTips = nullptr;
    engine::Widget* m_sptChongfuTips = nullptr;
    engine::Widget* m_atlAreadyChaoshi = nullptr;
    engine::Widget* m_atlFinalChaoshi = nullptr;
    engine::Widget* m_atlAreadyChongfu = nullptr;
    engine::Widget* m_atlFinalChongfu = nullptr;
    engine::Widget* m_pResultJump = nullptr;
    engine::Widget* m_pEnemyFinishPlacement = nullptr;
    engine::Widget* m_pWaitPlacement = nullptr;
    GameLayer* m_pTarget = nullptr;  // the parent screen
    Callback m_callback = nullptr;
    eGameTips m_type = GAME_TIPS_START;
};
