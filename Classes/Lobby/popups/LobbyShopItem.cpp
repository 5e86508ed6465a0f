/*
 * Shows one goods record as a card and turns a tap on it into a purchase. setItemInfo keeps a copy
 * of the record and writes picture, coins and price from it; the touch handlers scale the
 * background while the finger moves and measure the distance from m_beginPoint. onTouchEnded then
 * buys whatever record m_item holds, so the card must be filled before it can be tapped.
 */
#include "LobbyShopItem.h"

#include <cmath>
#include <cstdio>

#include "BaseGamePlat.h"
#include "Button.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "ImageView.h"
#include "LangUtil.h"
#include "NumberLabel.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Touch.h"
#include "Utils.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyShopItem.ExportJson";
constexpr int kTouchPriority = -204;
constexpr int kWan = 10000;
constexpr float kPressedScale = 1.05f;
constexpr float kTapSlop = 5;

// "%2.2f" of the rest as a fraction of ten thousand: "0.23" for 2345.
std::string restFraction(int coins) {
    char text[32];
    // The remainder is below 10000, so the fraction is below 1 and only rounding can bring it to
    // "1.00".
    std::snprintf(text, sizeof text, "%2.2f", static_cast<double>(coins % kWan) / kWan);
    return text;
}

// A rest of 9950 and more prints as "1.00": it rounds up to a whole ten thousand.
bool restRoundsUp(int coins) {
    return restFraction(coins)[0] == '1';
}

}  // namespace

LobbyShopItem* LobbyShopItem::create() {
    return createInitialised(new LobbyShopItem());
}

bool LobbyShopItem::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, false, "")) return false;
    m_pSptBG = widget("m_sptBG");
    m_pSptShopItem = widgetAs<engine::ImageView>("m_sptShopItem");
    m_pSptWan = widget("m_sptWan");
    m_pSptDou = widget("m_sptDou");
    m_pAtlCoins = widgetAs<engine::NumberLabel>("m_atlCoins");
    m_pAtlWanFirst = widgetAs<engine::NumberLabel>("m_atlWanFirst");
    m_pAtlWanNext = widgetAs<engine::NumberLabel>("m_atlWanNext");
    m_pLabPrice = widgetAs<engine::Text>("m_labPrice");
    bindButton("m_btnBuy", &LobbyShopItem::onClickBuy);
    return true;
}

// Carries the rounding of the rest into the whole part: 23450 gives "2", while 19999 has a rest
// that prints as "1.00" and gives "2" as well, with "0" from wanNext. Both methods must use the
// same test, or the two labels would disagree.
std::string LobbyShopItem::wanFirst(int coins) {
    return int2string(coins / kWan + (restRoundsUp(coins) ? 1 : 0));
}

// Trailing zeros go, leading ones stay: 12000 passes through "0.20" and "20" to "2", 10500 keeps
// "05", and 10000 loses both digits and becomes "0".
std::string LobbyShopItem::wanNext(int coins) {
    if (restRoundsUp(coins)) return "0";
    std::string fraction = restFraction(coins);
    size_t point = fraction.find('.');
    std::string digits = point == std::string::npos ? std::string() : fraction.substr(point + 1);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits.empty() ? "0" : digits;
}

std::string LobbyShopItem::priceText(float price) {
    char text[64];
    // A price with a fraction is rounded to one decimal, so 6.04 shows as "6.0". NaN and the
    // infinities fail isfinite here and below and end as "0".
    if (std::isfinite(price) && price != std::floor(price))
        std::snprintf(text, sizeof text, "%2.1f", static_cast<double>(price));
    else if (std::isfinite(price) && std::fabs(price) < 2147483520.0f)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(price));
    else
        std::snprintf(text, sizeof text, "%d", 0);
    return text;
}

void LobbyShopItem::setItemInfo(const ItemInfo& goods) {
    m_item = goods;
    // 9999 is still written in full; 10000 is the first amount split into ten-thousands and rest.
    bool wan = goods.coin > kWan - 1;
    setShown(m_pAtlCoins, !wan);
    setShown(m_pAtlWanFirst, wan);
    if (wan && m_pAtlWanFirst && m_pAtlWanNext) {
        // The texts are set before the positions are worked out, because the icons behind them are
        // placed by the width of the number.
        m_pAtlWanFirst->setStringValue(wanFirst(goods.coin));
        m_pAtlWanNext->setStringValue(wanNext(goods.coin));
        const engine::Point& next = m_pAtlWanNext->getPosition();
        if (m_pSptWan) {
            m_pSptWan->setPosition(
                engine::Point(next.x + m_pAtlWanNext->getContentSize().width, next.y));
            // m_sptWan must already have its new place here, as m_sptDou is put behind it: with
            // the first number at x 50, m_sptWan at 90 and 30 wide, the sum is 50 + 90 + 30 + 10 =
            // 180.
            const engine::Point& first = m_pAtlWanFirst->getPosition();
            if (m_pSptDou)
                m_pSptDou->setPosition(engine::Point(
                    first.x + m_pSptWan->getPosition().x + m_pSptWan->getContentSize().width + 10,
                    first.y));
        }
    } else if (!wan && m_pAtlCoins) {
        m_pAtlCoins->setStringValue(int2string(goods.coin));
        const engine::Point& at = m_pAtlCoins->getPosition();
        if (m_pSptDou)
            m_pSptDou->setPosition(engine::Point(at.x + m_pAtlCoins->getContentSize().width, at.y));
    }
    // The price goes in as finished text for %s, so the language string needs no number format.
    // Without the language table the label keeps what it had.
    if (g_pLangUtil)
        setLabel(m_pLabPrice,
                 g_pLangUtil->getStr("STR_LOBBY_SHOP_ITEM", "%s", priceText(goods.price).c_str()));
    if (m_pSptShopItem) m_pSptShopItem->loadTexture(goods.goodsfile);
}

// The clipping test rules out a part of the card that is scrolled out of the list's view, where
// hitTest alone could still succeed.
bool LobbyShopItem::onCard(const engine::Point& worldPoint) const {
    return m_pSptBG && m_pSptBG->isVisibleInTree() && m_pSptBG->hitTest(worldPoint) &&
           insideClippingAncestors(this, worldPoint);
}

// Works from the current point alone, so a finger that slides off shrinks the card and one that
// comes back enlarges it again.
void LobbyShopItem::scaleFor(const engine::Point& worldPoint) {
    if (m_pSptBG) m_pSptBG->setScale(onCard(worldPoint) ? kPressedScale : 1.0f);
}

// Returns true wherever the touch lands; whether it counts as a purchase is decided in
// onTouchEnded.
bool LobbyShopItem::onTouchBegan(engine::Touch* touch) {
    PopupLayer::onTouchBegan(touch);
    m_beginPoint = convertToNodeSpace(touch->getLocation());
    scaleFor(touch->getLocation());
    return true;
}

void LobbyShopItem::onTouchMoved(engine::Touch* touch) {
    PopupLayer::onTouchMoved(touch);
    scaleFor(touch->getLocation());
}

void LobbyShopItem::onTouchEnded(engine::Touch* touch) {
    PopupLayer::onTouchEnded(touch);
    engine::Point end = convertToNodeSpace(touch->getLocation());
    // Both axes must stay under the limit: a shift of (4, 4) is a tap, (5, 0) is not.
    bool tap = std::fabs(end.x - m_beginPoint.x) < kTapSlop &&
               std::fabs(end.y - m_beginPoint.y) < kTapSlop;
    // Decided before the scale is reset, so the point is tested against the background as the
    // player sees it.
    bool buy = tap && onCard(touch->getLocation());
    if (m_pSptBG) m_pSptBG->setScale(1.0f);
    if (!buy) return;
    BaseGamePlat* plat = g_lobby.getGamePlat();
    IGameManager* manager = gameManager();
    // Without the platform or the manager nothing is bought and no click is heard.
    if (!plat || !manager) return;
    playClickSound();
    plat->buyItem(m_item.goodsid, 1, manager->getUserId(), false, kPaySceneShop, "", 0);
}

// A cancelled touch only restores the size; it never buys.
void LobbyShopItem::onTouchCancelled(engine::Touch* touch) {
    PopupLayer::onTouchCancelled(touch);
    if (m_pSptBG) m_pSptBG->setScale(1.0f);
}

// Plays the sound only; buyItem is called from onTouchEnded alone.
void LobbyShopItem::onClickBuy(engine::Ref*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::ENDED) playClickSound();
}
