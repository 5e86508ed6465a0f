#pragma once

#include <string>

#include "PopupLayer.h"
#include "Ref.h"
#include "Widget.h"

namespace engine {
class Text;
}

// One row of the mail pop-up: the date and the text of a mail and its
// delete button, which calls the row's delete callback with the row. The
// row takes touches at -206 without swallowing, so the list still scrolls.
//
// Threads: main thread only.
class LobbyMailItem : public PopupLayer {
public:
    static LobbyMailItem* create();
    bool init() override;

    void setDelCallBack(engine::Ref* target, engine::SEL_CallFuncN callback);
    void initMailCell(int mailId, int typeId, int time, const std::string& content);
    int getMailId() const { return m_nMailId; }

    // "MM-DD" of the local time; empty when the time cannot be shown.
    static std::string getDate(int time);

    void onClickDel(engine::Ref* sender, engine::TouchEventType type);

private:
    LobbyMailItem() = default;

    engine::Text* m_pLabTime = nullptr;  // in the tree
    engine::Text* m_pLabDes = nullptr;   // in the tree
    engine::Ref* m_pDelTarget = nullptr;  // the mail pop-up, which outlives its rows
    engine::SEL_CallFuncN m_pDelCallBack = nullptr;
    int m_nMailId = 0;
};
