#pragma once

#include "GameCfgRecords.h"
#include "LobbyCard.h"

namespace engine {
class ImageView;
class Text;
class Widget;
}  // namespace engine

// One day card of the daily login reward: the day, its coins, its exchange
// tickets when it gives any, and, on the day that can be claimed, a blinking
// highlight. A claimable card is tapped on its own (priority -201, below the
// pop-up's swallowing -200, and not swallowing itself).
//
// Threads: main thread only.
class ContinueLoginItem : public LobbyCard {
public:
    // The states setState takes.
    static constexpr int kStateToday = 1;
    static constexpr int kStateOther = 2;

    static ContinueLoginItem* create();

    bool init() override;

    void initState(int day, const GsContinueLoginCfg& cfg);
    void setState(int state, int canGet, const GsContinueLoginCfg& cfg);
    // The target (setTarget) hears a tap on a claimable card.
    bool isClaimable() const { return m_bClaimable; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    ContinueLoginItem() = default;

    engine::Widget* m_sptBG = nullptr;  // widgets of the card's tree
    engine::Widget* m_sptDHQTips = nullptr;
    engine::ImageView* m_sptShopItem = nullptr;
    engine::Widget* m_sptAlreadyGet = nullptr;
    engine::Widget* m_sptLight = nullptr;
    engine::Text* m_labDay = nullptr;
    engine::Text* m_labCoins = nullptr;
    engine::Text* m_labDHQ = nullptr;

    bool m_bClaimable = false;
};
