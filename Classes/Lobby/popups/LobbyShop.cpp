/*
 * Builds the shop's grid of goods cards once and closes the pop-up on request. init loads the
 * layout, then initLobbyShop copies the wanted goods from the platform into m_goods, sizes the
 * scroll container for them and puts one card per entry into it.
 */
#include "LobbyShop.h"

#include <algorithm>

#include "BaseGamePlat.h"
#include "Button.h"
#include "GlobalValue.h"
#include "LobbyShopItem.h"
#include "PopupList.h"
#include "ScreenKit.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyShop.ExportJson";
constexpr int kTouchPriority = -203;
constexpr int kGridTouchPriority = -204;
constexpr float kRowHeight = 300;

}  // namespace

LobbyShop* LobbyShop::create() {
    return createInitialised(new LobbyShop());
}

bool LobbyShop::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    m_pSptBG = widget("m_sptBG");
    bindButton("m_btnClose", &LobbyShop::onClickClose);
    initLobbyShop();
    return true;
}

void LobbyShop::initLobbyShop() {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    // An existing scroll view ends the call, so a second one neither rebuilds the grid nor touches
    // m_goods.
    if (!plat || !m_pSptBG || m_pScrollView) return;
    m_goods.clear();
    for (const auto& entry : plat->getGoodsItems()) {
        const ItemInfo& goods = entry.second;
        // The key is the count so far, which numbers the kept goods 0, 1, 2 without gaps for those
        // skipped.
        if (goods.goodtype < 1 && goods.goodsid >= 0)
            m_goods.emplace(static_cast<int>(m_goods.size()), goods);
    }

    const engine::Size& box = m_pSptBG->getContentSize();
    const engine::Point& at = m_pSptBG->getPosition();
    // Adding 1 rounds up: 5 goods need 3 rows, 900 units. The container is at least as high as the
    // box, so a few goods still start at the top.
    int rows = static_cast<int>((m_goods.size() + 1) / 2);
    float height = std::max(rows * kRowHeight, box.height);
    m_pScrollView = addPopupGrid(this, m_pSptBG, height, 80, 10, kGridTouchPriority);
    engine::Node* container = m_pScrollView->getContainer();

    for (const auto& entry : m_goods) {
        int i = entry.first;
        LobbyShopItem* card = LobbyShopItem::create();
        // The place comes from the key, so a card that fails leaves a gap and the others stay put.
        if (!card) continue;
        card->setItemInfo(entry.second);
        float x = (i % 2 == 1 ? at.x + 120 : at.x - 120) - 20;
        // Rows count down from the container's top: at height 900, cards 0 and 1 get y 760, cards
        // 2 and 3 get 460.
        float y = height - kRowHeight * static_cast<float>(i / 2) - 140;
        card->setPosition(engine::Point(x, y));
        container->addChild(card);
    }
}

void LobbyShop::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    removeFromParentAndCleanup(true);
}
