#pragma once

#include <string>

#include "PopupLayer.h"
#include "Ref.h"
#include "Widget.h"

namespace engine {
class EditBox;
}

// The nickname dialog of the profile: a single-line box (at most 20
// characters) that starts with the stored nickname. OK checks the text
// (IsOk: 2 to 18 bytes, none of the sensitive words, none of the reserved
// ones) and hands the dialog to the target (the profile, which asks for the
// change); a refused text keeps the dialog open with one toast naming why.
//
// Touches: at -205, swallowing; its edit box at -206.
// Threads: main thread only.
class ChangeNickName : public PopupLayer {
public:
    static ChangeNickName* create();
    bool init() override;

    void setTarget(engine::Ref* target, engine::SEL_CallFuncN callback);
    // The text taken by the last OK.
    const std::string& getNickName() const { return m_strNickName; }
    engine::EditBox* getEditBox() const { return m_pEditBox; }

    // Whether the text may be a nickname; a refusal is told in a toast.
    static bool IsOk(const std::string& nickName);

    void onClickOK(engine::Ref* sender, engine::TouchEventType type);
    void onClickCancel(engine::Ref* sender, engine::TouchEventType type);

private:
    ChangeNickName() = default;

    engine::EditBox* m_pEditBox = nullptr;  // a child
    std::string m_strNickName;
    engine::Ref* m_pTarget = nullptr;  // the profile, this dialog's parent
    engine::SEL_CallFuncN m_pCallback = nullptr;
};
