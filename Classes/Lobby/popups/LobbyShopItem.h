#pragma once

#include <string>

#include "ItemInfo.h"
#include "PopupLayer.h"
#include "Widget.h"

namespace engine {
class ImageView;
class NumberLabel;
class Text;
class Widget;
}  // namespace engine

// One goods card of the shop: its picture, its coins (in ten-thousands from
// 10000 up) and its price. A tap on the card buys it through the platform
// bridge (pay scene 400001): the touch must begin and end on the card's
// visible background, less than 5 units apart along each axis. The
// background grows to 1.05 while the finger is on it.
//
// Touches: at -204, without swallowing (the shop's scroll view still drags).
// Threads: main thread only.
class LobbyShopItem : public PopupLayer {
public:
    static LobbyShopItem* create();
    bool init() override;

    void setItemInfo(const ItemInfo& goods);
    const ItemInfo& getItemInfo() const { return m_item; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void onClickBuy(engine::Ref* sender, engine::TouchEventType type);

    // The texts of a coin amount above 9999: the ten-thousands and the
    // digits of the rest after the point (two at most, "0" for none).
    static std::string wanFirst(int coins);
    static std::string wanNext(int coins);
    // 6.0 -> "6", 6.5 -> "6.5".
    static std::string priceText(float price);

private:
    LobbyShopItem() = default;
    // Whether the world point lies on the visible card, where the list shows it.
    bool onCard(const engine::Point& worldPoint) const;
    void scaleFor(const engine::Point& worldPoint);

    engine::Widget* m_pSptBG = nullptr;  // all in the tree
    engine::ImageView* m_pSptShopItem = nullptr;
    engine::Widget* m_pSptWan = nullptr;
    engine::Widget* m_pSptDou = nullptr;
    engine::NumberLabel* m_pAtlCoins = nullptr;
    engine::NumberLabel* m_pAtlWanFirst = nullptr;
    engine::NumberLabel* m_pAtlWanNext = nullptr;
    engine::Text* m_pLabPrice = nullptr;
    ItemInfo m_item;
    engine::Point m_beginPoint;  // in the card's space
};
