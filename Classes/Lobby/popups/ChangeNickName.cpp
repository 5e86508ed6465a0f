/*
 * Lets the user edit the stored nickname in a text box and hands it over once it passes the
 * checks. OK copies the box text to m_strNickName, runs IsOk on it, and only then calls the target
 * and closes. A refusal returns early with the dialog still open, so the text can be corrected.
 * Cancel closes without checking or calling the target.
 */
#include "ChangeNickName.h"

#include "BaseGamePlat.h"
#include "EditBox.h"
#include "GameInfoSave.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "IGameManager.h"
#include "LangUtil.h"
#include "Scale9Sprite.h"
#include "ScreenKit.h"
#include "Utils.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/ChangeNickName.ExportJson";
const char* const kBoxPicture = "Game/chat/word_bg.png";
constexpr int kTouchPriority = -205;
constexpr int kBoxTouchPriority = -206;
constexpr int kBoxZ = 10;
constexpr int kMaxChars = 20;
constexpr size_t kMinBytes = 2;
constexpr size_t kMaxBytes = 18;
// The sensitive words are "SENSITIVE_WORD_1", "_2", ... up to the first
// missing key; a table that never ends is still read to an end.
constexpr int kMaxSensitiveWords = 10000;
const engine::Size kBoxSize(370, 40);
const engine::Point kBoxPosition(288, 580);


}  // namespace

ChangeNickName* ChangeNickName::create() {
    return createInitialised(new ChangeNickName());
}

bool ChangeNickName::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    bindButton("m_btnOK", &ChangeNickName::onClickOK);
    bindButton("m_btnCancel", &ChangeNickName::onClickCancel);

    m_pEditBox = engine::EditBox::create(kBoxSize, engine::Scale9Sprite::create(kBoxPicture));
    m_pEditBox->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pEditBox->setPosition(kBoxPosition);
    m_pEditBox->setInputMode(engine::EditBoxInputMode::SINGLE_LINE);
    m_pEditBox->setFontColor(engine::Color3B(255, 255, 255));
    m_pEditBox->setMaxLength(kMaxChars);
    // The dialog swallows touches at -205, so the box needs the lower number to be served before
    // it.
    m_pEditBox->setTouchPriority(kBoxTouchPriority);
    IGameManager* manager = gameManager();
    if (manager) m_pEditBox->setText(GameInfoSave::instance()->getNickName(manager->getUserId()));
    addChild(m_pEditBox, kBoxZ);
    return true;
}

void ChangeNickName::setTarget(engine::Ref* target, engine::SEL_CallFuncN callback) {
    m_pTarget = target;
    m_pCallback = callback;
}

// Checks run in order and stop at the first refusal, so one toast is shown at most. The length
// counts bytes, while the box limits characters: 19 ASCII letters fit the box but are refused
// here.
bool ChangeNickName::IsOk(const std::string& nickName) {
    if (nickName.size() < kMinBytes || nickName.size() > kMaxBytes) {
        showNotice("NICKNAME_ERROR");
        return false;
    }
    for (int k = 1; k <= kMaxSensitiveWords; ++k) {
        std::string word = langText("SENSITIVE_WORD_" + int2string(k));
        // The first empty entry ends the list, so the keys must be numbered without gaps: if word
        // 3 is missing, word 4 is not read. Stopping here also keeps an empty word away from find,
        // which would match every nickname.
        if (word.empty()) break;
        if (nickName.find(word) != std::string::npos) {
            showNotice("NICKNAME_ERROR6");
            return false;
        }
    }
    // A reserved word missing from the text table is empty, and an empty
    // text is found in every nickname.
    if (nickName.find(langText("NICKNAME_ERROR3")) != std::string::npos ||
        nickName.find(langText("NICKNAME_ERROR4")) != std::string::npos) {
        showNotice("NICKNAME_ERROR5");
        return false;
    }
    return true;
}

void ChangeNickName::onClickOK(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    m_strNickName = m_pEditBox->getText();
    if (!IsOk(m_strNickName)) return;
    // The target reads the nickname from this dialog, so it is called before the dialog is
    // removed.
    if (m_pTarget && m_pCallback) (m_pTarget->*m_pCallback)(this);
    removeFromParentAndCleanup(true);
}

void ChangeNickName::onClickCancel(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    removeFromParentAndCleanup(true);
}
