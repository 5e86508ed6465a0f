#pragma once

#include <string>

#include "PopupLayer.h"
#include "Widget.h"

// The general message dialog: a text with OK, Cancel and close. Whoever opens
// it gives a target and two member functions of it taking the dialog, one
// for OK and one for Cancel or close; either may be null. Each button calls
// its callback (when set), then the dialog removes itself; a touch that
// begins outside "m_sptBG" removes it without calling anything. Touches at
// -260, swallowing every one.
//
// Threads: main thread only.
class CommonDlg : public PopupLayer {
public:
    static CommonDlg* create();
    bool init() override;
    ~CommonDlg() override;

    void setMessage(std::string text);
    // Not retained: the target owns (or outlives) the dialog.
    void setTarget(engine::Ref* target, engine::SEL_CallFuncN okCallback,
                   engine::SEL_CallFuncN cancelCallback);

    void onClickOK(engine::Ref* sender, engine::TouchEventType type);
    void onClickCancel(engine::Ref* sender, engine::TouchEventType type);
    void onClickClose(engine::Ref* sender, engine::TouchEventType type);

    const std::string& getMessage() const { return m_message; }

private:
    CommonDlg() = default;
    // Sound 500, the callback on the target when both are set, then the
    // dialog goes.
    void finish(engine::SEL_CallFuncN callback);

    engine::Ref* m_pTarget = nullptr;  // not owned
    engine::SEL_CallFuncN m_okCallback = nullptr;
    engine::SEL_CallFuncN m_cancelCallback = nullptr;
    std::string m_message;
};
