/*
 * Builds a message dialog from a layout and routes its three buttons into finish, which runs one
 * stored callback and then takes the dialog down. The close button shares the cancel callback, so
 * a target cannot tell the two apart. Only a touch that ends on a button counts; the other touch
 * phases are ignored.
 */
#include "CommonDlg.h"

#include "GameSoundEff.h"
#include "Label.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/CommonDlg.ExportJson";
const int kTouchPriority = -260;
const int kClickSound = 500;

}  // namespace

CommonDlg* CommonDlg::create() {
    return finishCreate(new CommonDlg());
}

CommonDlg::~CommonDlg() {
    removeAllChildrenWithCleanup(true);
}

bool CommonDlg::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    bindButton("m_btnOK", &CommonDlg::onClickOK);
    bindButton("m_btnCancel", &CommonDlg::onClickCancel);
    bindButton("m_btnClose", &CommonDlg::onClickClose);
    return true;
}

void CommonDlg::setMessage(std::string text) {
    m_message = text;
    auto* label = engine::Label::create(text, "", 25);
    label->setDimensions(engine::Size(335, 140));
    label->setColor(engine::Color3B(255, 255, 255));
    label->setPosition(engine::Point(288, 500));
    addChild(label, 100);
}

void CommonDlg::setTarget(engine::Ref* target, engine::SEL_CallFuncN okCallback,
                          engine::SEL_CallFuncN cancelCallback) {
    m_pTarget = target;
    m_okCallback = okCallback;
    m_cancelCallback = cancelCallback;
}

// The callback runs while the dialog still holds its members, and it may detach the dialog itself
// by removing the parent. The reference taken here keeps the object alive until release, which may
// delete it, so nothing may follow that line.
void CommonDlg::finish(engine::SEL_CallFuncN callback) {
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    retain();  // the callback may remove the dialog's parent
    if (m_pTarget && callback) (m_pTarget->*callback)(this);
    removeFromParentAndCleanup(true);
    release();
}

void CommonDlg::onClickOK(engine::Ref*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::ENDED) finish(m_okCallback);
}

void CommonDlg::onClickCancel(engine::Ref*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::ENDED) finish(m_cancelCallback);
}

void CommonDlg::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::ENDED) finish(m_cancelCallback);
}
