#include "LobbyMail.h"

#include "Button.h"
#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "LobbyMailItem.h"
#include "PopupCreate.h"
#include "TableViewCell.h"
#include "Text.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyMail.ExportJson";
constexpr int kTouchPriority = -205;
constexpr int kListTouchPriority = -206;
constexpr int kRowTag = 110;
constexpr int kListZ = 10;
constexpr int kEventMailList = 202;
constexpr int kClickSound = 500;
const engine::Size kCellSize(490, 130);
const engine::Size kListSize(520, 640);
const engine::Point kListPosition(30, 135);
const engine::Point kRowPosition(260, 65);

}  // namespace

LobbyMail* LobbyMail::create() {
    return autoreleasedIfInit(new LobbyMail());
}

bool LobbyMail::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    setBackground(widget("m_sptBG"));
    m_pLabTips = widgetAs<engine::Text>("m_labTips");
    if (auto* close = widgetAs<engine::Button>("m_btnClose"))
        close->addTouchEventListener(this, engine::touchEventSelector(&LobbyMail::onClickClose));

    m_pTableView = engine::TableView::create(this, kListSize);
    m_pTableView->setDelegate(this);
    m_pTableView->setAnchorPoint(engine::Point::ZERO);
    m_pTableView->setPosition(kListPosition);
    m_pTableView->setDirection(engine::ScrollDirection::VERTICAL);
    m_pTableView->setVerticalFillOrder(engine::VerticalFillOrder::TOP_DOWN);
    m_pTableView->setTouchPriority(kListTouchPriority);
    addChild(m_pTableView, kListZ);
    updateMails();
    return true;
}

void LobbyMail::onGameEvent(int, int eventId, void*) {
    if (eventId == kEventMailList) updateMails();
}

void LobbyMail::updateMails() {
    m_pTableView->reloadData();
    if (m_pLabTips) m_pLabTips->setVisible(g_lobby.getMailCount() <= 0);
}

unsigned LobbyMail::numberOfCellsInTableView(engine::TableView*) {
    m_mails = g_lobby.getMailList();
    return static_cast<unsigned>(m_mails.Mail.size());
}

engine::Size LobbyMail::cellSizeForTable(engine::TableView*) {
    return kCellSize;
}

engine::TableViewCell* LobbyMail::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        if (LobbyMailItem* row = LobbyMailItem::create()) {
            row->setPosition(kRowPosition);
            cell->addChild(row, 0, kRowTag);
        }
    }
    auto* row = dynamic_cast<LobbyMailItem*>(cell->getChildByTag(kRowTag));
    if (row && idx < m_mails.Mail.size()) {
        const GameMail& mail = m_mails.Mail[idx];
        row->setDelCallBack(this, engine::callfuncNSelector(&LobbyMail::onDeleteCallBack));
        row->initMailCell(mail.MailID, mail.TypeID, mail.Time, mail.Content);
    }
    return cell;
}

void LobbyMail::onDeleteCallBack(engine::Node* row) {
    auto* item = dynamic_cast<LobbyMailItem*>(row);
    GameSDK* sdk = g_lobby.getGameSDK();
    if (!item || !sdk) return;
    int mailId = item->getMailId();
    sdk->getGameManager()->reqDelMail(&mailId, 1);
}

void LobbyMail::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    close();
}

void LobbyMail::onTouchOutside() {
    close();
}

void LobbyMail::close() {
    g_lobby.setShowMailCount(false);
    removeFromParentAndCleanup(true);
}
