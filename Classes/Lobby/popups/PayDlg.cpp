/*
 * Asks the player to confirm an order and either pays it or closes, possibly asking for a subsidy.
 * installHooks gives the base screen two functions, one that creates the dialog and one that fills
 * it through setPayDecs. That call stores the order and the shortage flag and builds the text; the
 * buttons later act on the stored values. Every button handler ends by removing the dialog.
 */
#include "PayDlg.h"

#include "BaseGamePlat.h"
#include "BaseLayer.h"
#include "Button.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "HtmlLabel.h"
#include "LangUtil.h"
#include "ScreenKit.h"
#include "XMLParse.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/CommonDlg.ExportJson";
constexpr int kTouchPriority = -300;
constexpr int kTextZ = 100;
const engine::Size kTextSize(400, 140);
const engine::Point kTextPosition(480, 580);
const engine::Point kOkPosition(0, -77);

// The text of the key with {1}, {2}, ... replaced by the numbers in turn.
std::string textOf(const char* key, int first, int second) {
    // Without the language table the text is empty, which callers treat as a text like any other.
    return g_pLangUtil ? g_pLangUtil->getStr(key, "%d%d", first, second) : std::string();
}

}  // namespace

PayDlg* PayDlg::create() {
    return createInitialised(new PayDlg());
}

bool PayDlg::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "")) return false;
    bindButton("m_btnOK", &PayDlg::onClickOK);
    bindButton("m_btnCancel", &PayDlg::onClickCancel);
    bindButton("m_btnClose", &PayDlg::onClickClose);
    setShown(widget("m_btnCancel"), false);
    // With Cancel hidden, OK is moved from its place in the layout.
    if (engine::Widget* ok = widget("m_btnOK")) ok->setPosition(kOkPosition);
    return true;
}

// The known flag starts false and turns true once the record is found, so a caller can tell
// unknown goods from known goods whose text is empty.
std::string PayDlg::goodsText(int goodsId, bool* known) {
    *known = false;
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (!plat) return std::string();
    // This is a local copy of the map; item below refers into it and is valid only within this
    // call.
    std::map<int, ItemInfo> goods = plat->getGoodsItems();
    auto found = goods.find(goodsId);
    if (found == goods.end()) return std::string();
    *known = true;
    const ItemInfo& item = found->second;
    // The price cut to a whole number; a price no int holds shows as 0.
    float money = item.price;
    // 6.5 becomes 6. NaN fails both comparisons and gives 0 too; the limits keep the cast within
    // int's range, outside which it is undefined.
    int price = money > -2147483648.0f && money < 2147483520.0f ? static_cast<int>(money) : 0;
    int coins = item.coin;
    // The order of the numbers must match the placeholders of each text: the price alone for 99,
    // coins then price for most, and coins, times, price for 110 and 133.
    switch (goodsId) {
        case 99:
            return g_pLangUtil ? g_pLangUtil->getStr("STR_VIP_PAY_INFO", "%d", price)
                               : std::string();
        case 900:
            return textOf("STR_PAY_GOOD_POKER", coins, price);
        case 902:
            return textOf("STR_PAY_FIRST_OUT", coins, price);
        case 110:
        case 133: {
            // 3 is what the text shows if the call leaves times unchanged.
            int times = 3;
            XMLParse::Instance()->getPromotionspay(times);
            return g_pLangUtil ? g_pLangUtil->getStr("STR_PROMOTIONS_PAY_INFO", "%d%d%d", coins,
                                                     times, price)
                               : std::string();
        }
        default:
            return textOf("STR_PAY_INFO", coins, price);
    }
}

// Puts the reason, if there is one, before the description; an empty description is replaced by
// the goods text. The strings are only read here, although they come as non-const references.
void PayDlg::setPayDecs(std::string& desc, std::string& reason, std::string& orders, int goodsId,
                        bool fromCoinShortage) {
    // Stored before any text is built, so the buttons act on the new order even when unknown goods
    // end the call early and the former label stays.
    m_orders = orders;
    m_bSubsidy = fromCoinShortage;
    std::string message;
    if (!reason.empty()) message = langText("STR_REASON_FONT") + reason + "</font>";
    if (!desc.empty()) {
        message += desc;
    } else {
        bool known = false;
        std::string goods = goodsText(goodsId, &known);
        if (!known) return;  // an unknown goods gets no text at all
        message += goods;
    }
    // A repeated call replaces the label. m_pText is assigned again right after, so it does not
    // keep pointing at the removed one; if creation fails it is null and only m_message holds the
    // text.
    if (m_pText) m_pText->removeFromParentAndCleanup(true);
    m_message = message;
    m_pText = HtmlLabel::create(kTextSize, message);
    if (!m_pText) return;
    // Keeps the label at the fixed 400 x 140 instead of letting it take the size of its content.
    m_pText->ignoreContentAdaptWithSize(false);
    m_pText->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pText->setPosition(kTextPosition);
    addChild(m_pText, kTextZ);
}

void PayDlg::onClickOK(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    BaseGamePlat* plat = g_lobby.getGamePlat();
    // With an empty order or no platform, OK just closes the dialog. The removal comes last
    // because it may free this object, after which no member may be used.
    if (!m_orders.empty() && plat) plat->payByOrders(m_orders);
    removeFromParentAndCleanup(true);
}

void PayDlg::onClickCancel(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    closeWithoutPaying();
}

void PayDlg::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    closeWithoutPaying();
}

void PayDlg::closeWithoutPaying() {
    IGameManager* m = gameManager();
    // The request needs both a remaining subsidy and the shortage flag. Clearing the flag keeps a
    // second call on the same dialog from asking again.
    if (m && m->getPcbhRemain().Remain > 0) {
        if (m_bSubsidy) m->reqPcbh(1);
        m_bSubsidy = false;
    }
    removeFromParentAndCleanup(true);
}

void PayDlg::installHooks() {
    PayDlgHooks hooks;
    hooks.create = []() -> engine::Node* { return PayDlg::create(); };
    hooks.setPayDecs = [](engine::Node* dialog, std::string& message, std::string& reason,
                          std::string& order, int goodsId, bool fromCoinShortage) {
        // The hook receives a plain node, so a null or a node of another class is ignored.
        if (auto* pay = dynamic_cast<PayDlg*>(dialog))
            pay->setPayDecs(message, reason, order, goodsId, fromCoinShortage);
    };
    BaseLayer::setPayDlgHooks(std::move(hooks));
}
