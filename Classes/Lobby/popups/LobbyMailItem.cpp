/*
 * Shows one mail and reports a press on its delete button. The row only remembers the mail id; the
 * callback receives the row and reads the id from it, so initMailCell must have run before the
 * button is of use.
 */
#include "LobbyMailItem.h"

#include "Button.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Utils.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyMailItem.ExportJson";
constexpr int kTouchPriority = -206;

}  // namespace

LobbyMailItem* LobbyMailItem::create() {
    return createInitialised(new LobbyMailItem());
}

bool LobbyMailItem::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, false, "")) return false;
    m_pLabTime = widgetAs<engine::Text>("m_labTime");
    m_pLabDes = widgetAs<engine::Text>("m_labDes");
    bindButton("m_btnDel", &LobbyMailItem::onClickDel);
    return true;
}

void LobbyMailItem::setDelCallBack(engine::Ref* target, engine::SEL_CallFuncN callback) {
    m_pDelTarget = target;
    m_pDelCallBack = callback;
}

// The type id is accepted but not used.
void LobbyMailItem::initMailCell(int mailId, int, int time, const std::string& content) {
    m_nMailId = mailId;
    setLabel(m_pLabTime, getDate(time));
    setLabel(m_pLabDes, content);
}

std::string LobbyMailItem::getDate(int time) {
    // A time that cannot be converted gives an empty text, which has no
    // characters to cut.
    std::string text = time2str(time);
    // The cuts read up to character 10 of a text laid out as YYYY-MM-DD: the month at 5 and the
    // day at 8. With fewer than 5 characters substr would throw.
    if (text.size() < 10) return std::string();
    return text.substr(5, 2) + "-" + text.substr(8, 2);
}

void LobbyMailItem::onClickDel(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (m_pDelTarget && m_pDelCallBack) (m_pDelTarget->*m_pDelCallBack)(this);
}
