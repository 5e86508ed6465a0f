#pragma once

#include "GameConfigTypes.h"
#include "Geometry.h"
#include "LobbyCard.h"

namespace engine {
class ImageView;
class NumberLabel;
class Widget;
}  // namespace engine

// One room card of the lobby's room list: the room's coin range, its
// remaining exchange tickets or the countdown to the next release, and a tap
// that starts a game in the room. It takes touches itself (priority -112,
// never swallowing, so the list still scrolls under it): a tap counts when it
// begins and ends on the visible background and moves less than a quarter of
// the card's width on either axis.
//
// Threads: main thread only.
class LobbyItem : public LobbyCard {
public:
    static LobbyItem* create(const TableConfig& room);

    bool init() override;

    // The target (setTarget) hears a valid tap before the game is asked for.
    // The ticket state of the room; total is not shown.
    void setDate(int total, int remain, int nexttime);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void tick(float dt);

    int getSceneId() const { return m_nSceneId; }
    int getCountdown() const { return m_nCountdown; }

private:
    LobbyItem() = default;

    void initLobbyItem(const TableConfig& room);
    void showTime();

    engine::Widget* m_sptItemBg = nullptr;  // widgets of the card's tree
    engine::Widget* m_sptSub = nullptr;
    engine::Widget* m_sptNoLimit = nullptr;
    engine::Widget* m_sptRemianDHQ = nullptr;
    engine::Widget* m_sptKaiqiang = nullptr;
    engine::ImageView* m_sptSceneDes = nullptr;
    engine::NumberLabel* m_atlDownLimit = nullptr;
    engine::NumberLabel* m_atlUpLimit = nullptr;
    engine::NumberLabel* m_atlRemainDHQ = nullptr;
    engine::NumberLabel* m_atlHour = nullptr;
    engine::NumberLabel* m_atlMin = nullptr;
    engine::NumberLabel* m_atlSec = nullptr;

    int m_nSceneId = 0;
    int m_nCountdown = 0;
    bool m_bTapValid = false;
    engine::Point m_touchBegin;
};
