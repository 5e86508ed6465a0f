#pragma once

#include <array>

#include "PopupLayer.h"
#include "Widget.h"

class ContinueLoginItem;
namespace engine {
class Text;
}  // namespace engine

// The daily login reward (the lobby's pop-up of tag 200): six day cards from
// the consecutive-login rewards of the game configuration, the streak, today's
// coins and exchange tickets, and the claim button, or quick start when
// today's reward is taken. The cards are filled once, from the values cached
// when the pop-up is made. It swallows every touch (priority -200); one that
// begins outside "m_sptTouchBg" closes it.
//
// A reward list shorter than six days leaves the cards without a day hidden;
// no day index reads past the list.
//
// Threads: main thread only.
class ContinueLogin : public PopupLayer {
public:
    static constexpr int kDays = 6;

    static ContinueLogin* create();

    bool init() override;
    void initContinueLoginInfo();
    // Of the four values only the streak (second) and the claim flag
    // (fourth) are read.
    void setData(int maxKeep, int curKeep, int unused, int canGet);
    // Closes the pop-up the first time ever for this user; otherwise only
    // when forced.
    void onClose(bool force);

    void onRewardClick(engine::Ref* sender);
    void onWidgetTouched(engine::Ref* sender, engine::TouchEventType type);

    ContinueLoginItem* getItem(int index) const;

private:
    ContinueLogin() = default;

    void keepUntilFrameEnd();
    void onClickGetReword();
    void onClickClose();
    void onClickStartGame();

    engine::Widget* m_sptTouchBg = nullptr;  // widgets of the tree
    engine::Widget* m_sptBG = nullptr;
    engine::Widget* m_btnClose = nullptr;
    engine::Widget* m_sptGetReword = nullptr;
    engine::Widget* m_btnQuickStart = nullptr;
    engine::Text* m_labDays = nullptr;
    engine::Text* m_labCoins = nullptr;
    engine::Text* m_labDHQ = nullptr;
    std::array<ContinueLoginItem*, kDays> m_items{};  // children, made once
};
