/*
 * Builds the daily reward pop-up, paints its cards and passes a claim on. init finds the widgets,
 * then initContinueLoginInfo makes the cards and fills them through setData from the cached login
 * streak. Today's card and the claim button both end in onRewardClick, which repaints the pop-up
 * as taken, asks for the award and has the lobby, its parent, drop the badge. Closing can remove
 * the pop-up in the middle of its own touch handling, so the tap handlers take a reference first.
 */
#include "ContinueLogin.h"

#include "ContinueLoginItem.h"
#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "Lobby.h"
#include "Log.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Utils.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/ContinueLogin.ExportJson";
constexpr int kTouchPriority = -200;
constexpr float kCardColumn = 180;
constexpr float kCardRow = 120;
constexpr float kCardDrop = 50;

}  // namespace

ContinueLogin* ContinueLogin::create() {
    return createInitialised(new ContinueLogin());
}

bool ContinueLogin::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    m_sptTouchBg = widget("m_sptTouchBg");
    m_sptBG = widget("m_sptBG");
    m_btnClose = widget("m_btnClose");
    m_sptGetReword = widget("m_sptGetReword");
    m_btnQuickStart = widget("m_btnQuickStart");
    m_labDays = widgetAs<engine::Text>("m_labDays");
    m_labCoins = widgetAs<engine::Text>("m_labCoins");
    m_labDHQ = widgetAs<engine::Text>("m_labDHQ");
    setBackground(m_sptTouchBg);
    for (engine::Widget* w : {m_btnClose, m_sptGetReword, m_btnQuickStart})
        if (w) w->addTouchEventListener(this, engine::touchEventSelector(&ContinueLogin::onWidgetTouched));
    initContinueLoginInfo();
    return true;
}

void ContinueLogin::initContinueLoginInfo() {
    engine::Point box = m_sptBG ? m_sptBG->getPosition() : engine::Point();
    for (int i = 0; i < kDays; ++i) {
        // A card made by an earlier call is kept, so calling this again refills the cards without
        // adding new ones.
        if (m_items[i]) continue;
        ContinueLoginItem* item = ContinueLoginItem::create();
        if (!item) continue;
        // Three columns at -180, 0 and +180 from the box, in two rows at +70 and -170. Card index
        // 4 lands in the lower row's middle.
        float x = box.x + ((i % 3) - 1) * kCardColumn;
        float y = (i < 3 ? box.y + kCardRow : box.y - kCardRow) - kCardDrop;
        item->setPosition(engine::Point(x, y));
        addChild(item);
        m_items[i] = item;
    }
    IGameManager* m = gameManager();
    if (!m) return;
    KeepLogin keep = m->getKeepLoginInfo();
    setData(keep.MaxKeep, keep.CurKeep, 0, keep.CanGet);
}

void ContinueLogin::setData(int, int curKeep, int, int canGet) {
    // The streak does not yet count a reward that is still to be claimed. With a streak of 2 and
    // the flag set, today is day 3; once claimed, the streak is 3 and today is still day 3.
    int day = canGet != 0 ? curKeep + 1 : curKeep;
    std::vector<GsContinueLoginCfg> days = g_lobby.getGameCfg().DaList;
    // Without a configured list the labels, cards and buttons stay as they were.
    if (days.empty()) return;
    int coins = 0;
    int tickets = 0;
    for (int c = 0; c < kDays; ++c) {
        ContinueLoginItem* item = m_items[c];
        if (!item) continue;
        // A list shorter than the cards: a card without its day stays hidden.
        bool listed = c < static_cast<int>(days.size());
        item->setVisible(listed);
        if (!listed) continue;
        const GsContinueLoginCfg& entry = days[c];
        item->initState(c + 1, entry);
        item->setTarget(this, engine::senderSelector(&ContinueLogin::onRewardClick));
        if (c + 1 == day) {
            item->setState(ContinueLoginItem::kStateToday, canGet, entry);
            coins = entry.Coins;
            tickets = entry.Fare;
        } else if (c + 1 == kDays && day > kDays) {
            item->setState(ContinueLoginItem::kStateToday, canGet, days.back());
            coins = days.back().Coins;
            tickets = days.back().Fare;
        } else {
            item->setState(ContinueLoginItem::kStateOther, canGet, entry);
        }
    }
    if (m_labCoins) m_labCoins->setText(int2string(coins));
    if (m_labDHQ) m_labDHQ->setText(int2string(tickets));
    if (m_labDays) m_labDays->setText(int2string(day));
    if (m_sptGetReword) {
        m_sptGetReword->setTouchEnabled(canGet != 0);
        m_sptGetReword->setVisible(canGet != 0);
    }
    if (m_btnQuickStart) m_btnQuickStart->setVisible(canGet == 0);
}

ContinueLoginItem* ContinueLogin::getItem(int index) const {
    return index >= 0 && index < kDays ? m_items[index] : nullptr;
}

void ContinueLogin::onWidgetTouched(engine::Ref* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    keepUntilFrameEnd();
    if (sender == m_sptGetReword) {
        onClickGetReword();
    } else if (sender == m_btnClose) {
        onClickClose();
    } else if (sender == m_btnQuickStart) {
        onClickStartGame();
    }
}

void ContinueLogin::keepUntilFrameEnd() {
    // A close removes the pop-up while its touch handling is still running.
    retain();
    // Gives back the reference when the frame's pool is drained. The pair balances, so a tap may
    // pass here twice, through onWidgetTouched and onRewardClick.
    autorelease();
}

void ContinueLogin::onRewardClick(engine::Ref*) {
    keepUntilFrameEnd();
    playClickSound();
    IGameManager* m = gameManager();
    if (!m) return;
    KeepLogin keep = m->getKeepLoginInfo();
    if (keep.CurKeep == keep.MaxKeep) return;
    // Shows the same day with the claim flag cleared, before any answer to the request below. That
    // stops the blinking, hides the claim button and brings up quick start.
    setData(0, keep.CurKeep + 1, 0, 0);
    m->getKeepLoginAward();
    if (auto* lobby = dynamic_cast<Lobby*>(getParent())) {
        lobby->hideContinueNum();
        onClose(false);
    }
}

void ContinueLogin::onClose(bool force) {
    if (g_lobby.isNewUser(NEW_TYPE_CONTINUE_LOGIN)) {
        // The parent has to be fetched before the removal, which cuts the link to it.
        if (auto* lobby = dynamic_cast<Lobby*>(getParent())) lobby->setLayoutTips();
        removeFromParentAndCleanup(true);
        return;
    }
    if (force) removeFromParentAndCleanup(true);
}

void ContinueLogin::onClickGetReword() {
    onRewardClick(m_sptGetReword);
}

void ContinueLogin::onClickClose() {
    playClickSound();
    onClose(true);
}

void ContinueLogin::onClickStartGame() {
    playClickSound();
    if (auto* lobby = dynamic_cast<Lobby*>(getParent())) lobby->OnQuickStart(nullptr);
}
