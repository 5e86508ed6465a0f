/*
 * Draws one day's reward and turns a tap on it into a call to its target. init finds the widgets,
 * initState writes what stays fixed for a day, and setState decides whether the card can be
 * claimed; that flag then governs both the highlight and the touch methods.
 */
#include "ContinueLoginItem.h"

#include <algorithm>
#include <utility>

#include "ActionInterval.h"
#include "ImageView.h"
#include "LangUtil.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Touch.h"
#include "Utils.h"
#include "Widget.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/ContinueLoginItem.ExportJson";
constexpr int kTouchPriority = -201;
constexpr float kPressedScale = 1.05f;
constexpr int kDaysNamed = 5;
constexpr int kLastPictureDay = 7;

std::string text(const std::string& key, int value) {
    return g_pLangUtil ? g_pLangUtil->getStr(key, "%d", value) : std::string();
}

}  // namespace

ContinueLoginItem* ContinueLoginItem::create() {
    return createInitialised(new ContinueLoginItem());
}

bool ContinueLoginItem::init() {
    if (!initCard(kLayoutFile, kTouchPriority)) return false;
    engine::Widget* root = getCardRoot();
    const std::pair<const char*, engine::Widget**> widgets[] = {
        {"m_sptBG", &m_sptBG},
        {"m_sptDHQTips", &m_sptDHQTips},
        {"m_sptAlreadyGet", &m_sptAlreadyGet},
        {"m_sptLight", &m_sptLight},
    };
    for (const auto& w : widgets) *w.second = engine::findWidget<engine::Widget>(root, w.first);
    m_sptShopItem = engine::findWidget<engine::ImageView>(root, "m_sptShopItem");
    m_labDay = engine::findWidget<engine::Text>(root, "m_labDay");
    m_labCoins = engine::findWidget<engine::Text>(root, "m_labCoins");
    m_labDHQ = engine::findWidget<engine::Text>(root, "m_labDHQ");
    if (m_sptAlreadyGet) m_sptAlreadyGet->setVisible(false);
    return true;
}

void ContinueLoginItem::initState(int day, const GsContinueLoginCfg& cfg) {
    // Days 1 to 5 get a numbered text, later days one fixed text without a number.
    if (m_labDay)
        m_labDay->setText(day <= kDaysNamed ? text("STR_DAY_TIPS", day)
                                            : (g_pLangUtil ? g_pLangUtil->getStr("STR_DAY_7DAYUP")
                                                           : std::string()));
    if (m_labCoins) m_labCoins->setText(text("STR_CONTINUES_COINS", cfg.Coins));
    bool tickets = cfg.Fare >= 1;
    if (m_sptDHQTips) m_sptDHQTips->setVisible(tickets);
    if (tickets && m_labDHQ) m_labDHQ->setText(int2string(cfg.Fare));
    // Two days share a picture, rounding up: days 1 and 2 use number 1, day 5 gives 2 + 1 = 3, and
    // day 7 or later stays at 4.
    int d = std::min(day, kLastPictureDay);
    if (m_sptShopItem)
        m_sptShopItem->loadTexture("Hall/shop/images/shop_" + int2string(d / 2 + d % 2) + ".png");
}

void ContinueLoginItem::setState(int state, int canGet, const GsContinueLoginCfg&) {
    // Set before the highlight is looked at, so a card whose layout lacks the light can still be
    // claimed.
    m_bClaimable = state == kStateToday && canGet != 0;
    if (m_sptAlreadyGet) m_sptAlreadyGet->setVisible(false);
    if (!m_sptLight) return;
    // Ends the blinking of an earlier call; otherwise each repaint would add another endless fade
    // to the same widget.
    m_sptLight->stopAllActions();
    m_sptLight->setVisible(m_bClaimable);
    if (m_bClaimable)
        m_sptLight->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeIn::create(0.5f), engine::DelayTime::create(0.2f),
            engine::FadeOut::create(0.5f))));
}

bool ContinueLoginItem::onTouchBegan(engine::Touch* touch) {
    if (m_bClaimable && m_sptBG)
        m_sptBG->setScale(isOnBox(m_sptBG, touch->getLocation()) ? kPressedScale : 1.0f);
    // Accepts the touch even on a card that cannot be claimed; onTouchEnded decides whether it
    // counts.
    return true;
}

void ContinueLoginItem::onTouchMoved(engine::Touch* touch) {
    if (m_bClaimable && m_sptBG)
        m_sptBG->setScale(isOnBox(m_sptBG, touch->getLocation()) ? kPressedScale : 1.0f);
}

void ContinueLoginItem::onTouchEnded(engine::Touch* touch) {
    if (m_sptBG) m_sptBG->setScale(1.0f);
    // The finger must also be lifted on the card, so sliding off it cancels the tap.
    if (!m_bClaimable || !isOnBox(m_sptBG, touch->getLocation())) return;
    // Must stay the last step: the target may be ContinueLogin::onRewardClick, which can remove
    // the pop-up together with this card.
    callTarget();
}

void ContinueLoginItem::onTouchCancelled(engine::Touch*) {
    if (m_sptBG) m_sptBG->setScale(1.0f);
}
