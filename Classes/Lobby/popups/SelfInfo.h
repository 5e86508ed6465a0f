#pragma once

#include <map>

#include "HeadImage.h"
#include "PopupLayer.h"
#include "Ref.h"
#include "Widget.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The lobby's profile pop-up (tag 204): coins, exchange tickets, wins,
// losses, points, the stored nickname and head, the user id. It opens the
// head picker (ChangeHead) and the nickname dialog (ChangeNickName), whose
// choices go to the profile web service through the game manager; buys
// coins, opens the exchange page and switches the account. The lobby hands
// it every event while it is open (onGameEvent): a refused change (204) is a
// toast of the service's text, a change made (205) and the own record (103,
// 142) refresh it.
//
// Touches: at -204, swallowing.
// Threads: main thread only.
class SelfInfo : public PopupLayer {
public:
    using Handler = void (SelfInfo::*)(void*);

    static SelfInfo* create();
    bool init() override;

    void onGameEvent(int arg, int eventId, void* data);
    void updateUserInfo();
    // Event 204: the service's text (characters) as a toast.
    void onModifyInfoError(void* data);
    void onModifySucess(void* data);

    void onUpdateHead(engine::Node* headPicker);
    void onUpdateNickName(engine::Node* nickNameDialog);

    void onClickClose(engine::Ref* sender, engine::TouchEventType type);
    void onClickChangeID(engine::Ref* sender, engine::TouchEventType type);
    void onClickBuyCoins(engine::Ref* sender, engine::TouchEventType type);
    void onClickDHQ(engine::Ref* sender, engine::TouchEventType type);
    void onClickHead(engine::Ref* sender, engine::TouchEventType type);
    void onClickChangeNickname(engine::Ref* sender, engine::TouchEventType type);

private:
    SelfInfo() = default;
    // The head picker or the nickname dialog, as a child with its bounce.
    template <class Dialog>
    void openChild(Dialog* dialog, engine::SEL_CallFuncN callback, int backdropTag);

    engine::Text* m_pLabDHQ = nullptr;  // all in the tree
    engine::Text* m_pLabYXD = nullptr;
    engine::Text* m_pLabWin = nullptr;
    engine::Text* m_pLabLoss = nullptr;
    engine::Text* m_pLabPoints = nullptr;
    engine::Text* m_pLabNickname = nullptr;
    engine::Text* m_pLabID = nullptr;
    HeadImage m_head;
    std::map<int, Handler> m_eventMap;
};
