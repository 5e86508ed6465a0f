/*
 * Switches one pop-up between a coin ranking, a point ranking and a star card. The two rankings
 * share one table and one list, m_rankList, which showTab replaces, while the star card hides the
 * table. m_nTab is the shared state: the rows, the user's own figures and the tab highlights all
 * read it, so it is set before they are refreshed.
 */
#include "LobbyRank.h"

#include "Button.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "LobbyRankItem.h"
#include "PopupList.h"
#include "RankItemJRZX.h"
#include "ScreenKit.h"
#include "Text.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyRank.ExportJson";
constexpr int kTouchPriority = -201;
constexpr int kListTouchPriority = -202;
constexpr int kListZ = 10;
const engine::Point kListPosition(30, 75);

struct TabButton {
    const char* name;
    int tab;
};
// Ties each button's layout name to its tab. It serves both for binding the buttons and for
// finding the tab of a click, so a new tab button needs an entry here.
const TabButton kTabButtons[] = {
    {"m_btnRankCoins", LobbyRank::kTabCoins},
    {"m_btnRankPoints", LobbyRank::kTabPoints},
    {"m_btnRankMRZX", LobbyRank::kTabStars},
};

}  // namespace

LobbyRank* LobbyRank::create() {
    return createInitialised(new LobbyRank());
}

bool LobbyRank::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    m_pSptTopCoins = widget("m_sptTopCoins");
    m_pSptTopPoints = widget("m_sptTopPoints");
    m_pSptTopJRZX = widget("m_sptTopJRZX");
    m_pLabMyCoins = widgetAs<engine::Text>("m_labMyCoins");
    m_pLabMyRank = widgetAs<engine::Text>("m_labMyRank");
    m_pLabMyPoints = widgetAs<engine::Text>("m_labMyPoints");
    m_pLabTopYXD = widget("m_labTopYXD");
    m_pLabTopDHQ = widget("m_labTopDHQ");
    bindButton("m_btnClose", &LobbyRank::onClickClose);
    for (const TabButton& tab : kTabButtons) bindButton(tab.name, &LobbyRank::onClickTab);

    m_pStarCard = RankItemJRZX::create();
    if (m_pStarCard) addChild(m_pStarCard, kListZ);
    // onEnter reloads the table without fetching a list, so the coin ranking has to be loaded here
    // for the first display.
    if (IGameManager* m = gameManager()) m_rankList = m->getCoinRank();

    m_pTableView = addPopupList(this, this, this, kListPosition, kListTouchPriority);
    return true;
}

void LobbyRank::onEnter() {
    // Each entry starts on the coin tab with the card hidden, whatever the layout's own visibility
    // settings are.
    PopupLayer::onEnter();
    setShown(m_pStarCard, false);
    m_pTableView->setVisible(true);
    m_nTab = kTabCoins;
    m_pTableView->reloadData();
    initMyInfo();
    setItemSelect();
}

// The list is replaced before reloadData, because the reload asks for the row count and the rows,
// and both come from m_rankList. The star tab fetches no list; it fills the card instead and
// leaves the hidden table with the previous one.
void LobbyRank::showTab(int tab) {
    m_nTab = tab;
    bool stars = tab == kTabStars;
    setShown(m_pStarCard, stars);
    m_pTableView->setVisible(!stars);
    IGameManager* m = gameManager();
    if (m && tab == kTabCoins) m_rankList = m->getCoinRank();
    if (m && tab == kTabPoints) m_rankList = m->getPointRank();
    if (m && stars && m_pStarCard) m_pStarCard->setJRZXInfo(m->getMRZX());
    m_pTableView->reloadData();
    initMyInfo();
    setItemSelect();
}

void LobbyRank::onClickTab(engine::Ref* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::Widget*>(sender);
    if (!button) return;
    // All tab buttons share this handler, so the sender's name tells them apart. A name outside
    // the table does nothing, not even the click sound.
    for (const TabButton& tab : kTabButtons)
        if (button->getName() == tab.name) {
            playClickSound();
            showTab(tab.tab);
            return;
        }
}

void LobbyRank::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    removeFromParentAndCleanup(true);
}

// Without a manager a default SelfRank is shown. The star tab counts as not points, so it takes
// the coin branch and shows the coin rank and coins.
void LobbyRank::initMyInfo() {
    IGameManager* m = gameManager();
    SelfRank self = m ? m->getSelfRank() : SelfRank();
    bool points = m_nTab == kTabPoints;
    setShown(m_pLabTopYXD, !points);
    setShown(m_pLabTopDHQ, points);
    if (points) {
        setLabel(m_pLabMyRank, self.PointsRank);
        setLabel(m_pLabMyPoints, self.Points);
    } else {
        setLabel(m_pLabMyRank, self.CoinRank);
        setLabel(m_pLabMyCoins, self.Coins);
    }
}

// Each highlight compares with the same m_nTab, so at most one is visible.
void LobbyRank::setItemSelect() {
    setShown(m_pSptTopJRZX, m_nTab == kTabStars);
    setShown(m_pSptTopCoins, m_nTab == kTabCoins);
    setShown(m_pSptTopPoints, m_nTab == kTabPoints);
}

unsigned LobbyRank::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(m_rankList.Msg.size());
}

engine::Size LobbyRank::cellSizeForTable(engine::TableView*) {
    return kPopupRowSize;
}

engine::TableViewCell* LobbyRank::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    LobbyRankItem* row = nullptr;
    engine::TableViewCell* cell = popupRowCell(table, &row);
    if (row && idx < m_rankList.Msg.size()) {
        // The row gets the current tab along with its entry, as both rankings use the same row
        // type.
        row->setRankList(m_rankList.Msg[idx], m_nTab);
        // Ranks are counted from 1: the row at index 0 is given rank 1.
        row->setRankState(static_cast<int>(idx) + 1);
    }
    return cell;
}
