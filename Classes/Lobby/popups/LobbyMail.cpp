/*
 * Shows the mails held by g_lobby in a table and passes delete requests to the game manager. Each
 * reload copies the list into m_mails, and the rows are filled from that copy. A delete does not
 * touch the copy: the row stays until a mail list event triggers the next reload.
 */
#include "LobbyMail.h"

#include "Button.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "LobbyMailItem.h"
#include "PopupList.h"
#include "ScreenKit.h"
#include "Text.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyMail.ExportJson";
constexpr int kTouchPriority = -205;
constexpr int kListTouchPriority = -206;
constexpr int kEventMailList = 202;
const engine::Point kListPosition(30, 135);

}  // namespace

LobbyMail* LobbyMail::create() {
    return createInitialised(new LobbyMail());
}

bool LobbyMail::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    m_pLabTips = widgetAs<engine::Text>("m_labTips");
    bindButton("m_btnClose", &LobbyMail::onClickClose);

    // The table must exist before updateMails, which uses it without a null check.
    m_pTableView = addPopupList(this, this, this, kListPosition, kListTouchPriority);
    updateMails();
    return true;
}

void LobbyMail::onGameEvent(int, int eventId, void*) {
    if (eventId == kEventMailList) updateMails();
}

void LobbyMail::updateMails() {
    m_pTableView->reloadData();
    setShown(m_pLabTips, g_lobby.getMailCount() <= 0);
}

unsigned LobbyMail::numberOfCellsInTableView(engine::TableView*) {
    // The count and the rows come from the same copy, so a change in g_lobby between the two calls
    // cannot shift the indexes.
    m_mails = g_lobby.getMailList();
    return static_cast<unsigned>(m_mails.Mail.size());
}

engine::Size LobbyMail::cellSizeForTable(engine::TableView*) {
    return kPopupRowSize;
}

engine::TableViewCell* LobbyMail::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    LobbyMailItem* row = nullptr;
    engine::TableViewCell* cell = popupRowCell(table, &row);
    if (row && idx < m_mails.Mail.size()) {
        const GameMail& mail = m_mails.Mail[idx];
        // Callback and contents are set on every request, so a cell that showed another mail
        // carries the new MailID when its delete button is pressed.
        row->setDelCallBack(this, engine::callfuncNSelector(&LobbyMail::onDeleteCallBack));
        row->initMailCell(mail.MailID, mail.TypeID, mail.Time, mail.Content);
    }
    return cell;
}

void LobbyMail::onDeleteCallBack(engine::Node* row) {
    auto* item = dynamic_cast<LobbyMailItem*>(row);
    IGameManager* manager = gameManager();
    if (!item || !manager) return;
    int mailId = item->getMailId();
    // The request takes an array of ids and its length; here it is a single id.
    manager->reqDelMail(&mailId, 1);
}

void LobbyMail::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    close();
}

void LobbyMail::onTouchOutside() {
    close();
}

// Shared by the close button and a touch outside, so both clear the flag before the pop-up goes.
void LobbyMail::close() {
    g_lobby.setShowMailCount(false);
    removeFromParentAndCleanup(true);
}
