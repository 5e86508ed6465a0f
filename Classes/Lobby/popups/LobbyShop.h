#pragma once

#include <map>

#include "ItemInfo.h"
#include "PopupLayer.h"
#include "Widget.h"

namespace engine {
class ScrollView;
}

// The lobby's shop pop-up (tag 203): a scrolling grid, two to a row, of the
// platform's goods (goods type below 1, id 0 and up, in id order), built once
// when the shop is made. A tap on a card buys it (LobbyShopItem).
//
// Touches: the shop at -203, swallowing; its scroll view at -204.
// Threads: main thread only.
class LobbyShop : public PopupLayer {
public:
    static LobbyShop* create();
    bool init() override;

    void initLobbyShop();
    void onClickClose(engine::Ref* sender, engine::TouchEventType type);

    const std::map<int, ItemInfo>& getGoods() const { return m_goods; }
    engine::ScrollView* getScrollView() const { return m_pScrollView; }

private:
    LobbyShop() = default;

    engine::Widget* m_pSptBG = nullptr;           // in the tree
    engine::ScrollView* m_pScrollView = nullptr;  // a child
    std::map<int, ItemInfo> m_goods;              // by place in the grid
};
