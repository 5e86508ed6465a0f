#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stack>
#include <string>
#include <utility>

#include "ArmatureAnimation.h"
#include "IGameEvent.h"
#include "PlayerRecords.h"
#include "WidgetLayer.h"

class LoadingLayer;
namespace engine {
class Armature;
class Node;
}  // namespace engine

// The payment dialog the base screen opens for an order the host proposes
// (event 2105). The lobby provides it; until one is registered, and whenever
// create answers null, no dialog is added or used.
struct PayDlgHooks {
    // A new dialog node, autoreleased, or null.
    std::function<engine::Node*()> create;
    // Fills the dialog: the order's message, the pay reason, the order, the
    // goods id and whether the offer came from a coin shortage.
    std::function<void(engine::Node* dialog, std::string& message, std::string& reason,
                       std::string& order, int goodsId, bool fromCoinShortage)>
        setPayDecs;
};

// The base of every full screen (the loading screen, the lobby, the game
// screen). While on stage it listens to the game manager, the resource
// downloader and the bridge, and routes each event id through one table to a
// member handler (the handlers, the start-up road among them, are in
// BaseLayerFlows.cpp and BaseLayerOffers.cpp). It gives every screen the same
// loading overlay, a back key that closes the overlay, then the newest pop-up,
// then runs the screen's own back action (one key per 400 ms for the whole
// process), a per-frame drain of server pushes and a queue of notice banners
// shown one at a time, at most one start every 2.0 s.
//
// Threads: main thread only; every producer fires from the frame tick or from
// a main-thread callback.
class BaseLayer : public engine::WidgetLayer, public IGameEvent {
public:
    using Handler = void (BaseLayer::*)(void*);

    ~BaseLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;

    virtual void addLoading(const char* text);
    virtual void removeLoading();
    virtual void onCancleLoading(engine::Ref* sender);
    // The screen's own back action.
    virtual void onKeyBack() = 0;
    void onGameEvent(int arg, int eventId, void* data) override;
    // The purchase offer when the player lacks coins for a room (-1: the
    // room stored under "game_scene_id").
    virtual void onCoinNotEnough(int sceneId);
    virtual void showGiftNotify(NotifyStru notice);
    virtual bool getloginSucess() const { return m_bLoginSucess; }
    virtual void setloginSucess(bool on) { m_bLoginSucess = on; }
    virtual bool getLoadingSucess() const { return m_bLoadingSucess; }
    virtual void setLoadingSucess(bool on) { m_bLoadingSucess = on; }

    // The tag of a pop-up just added as this screen's own child.
    void pushStack(int tag);
    // Closes the newest pop-up still shown; false when there is none.
    bool popStack();
    // Starts the next queued notice when none is shown (every 2.0 s).
    void updateNotify(float dt);

    // Quick start: the room nearest the end of the open-room list that the
    // player's coins fit, else the coin-shortage offer.
    void OnQuickStart(engine::Ref* sender);
    // The reward coin shower: 80 coins falling over 2 s, then a sound.
    void coinMoveStart();
    // The picture of an activity of the resource pack, or the fallback.
    std::string getActivePath(std::string name);
    // Downloads the sound pack when it is not present, then maps the sounds.
    void loadSoundFromWeb();

    static void setPayDlgHooks(PayDlgHooks hooks);

    // For tests and the screens that derive from it.
    LoadingLayer* getLoading() const { return m_pLoading; }
    engine::WidgetLayer* getUILayer() const { return m_pUILayer; }
    bool isConfigLoaded() const { return m_bConfigLoaded; }
    size_t pendingNotices() const { return m_notices.size(); }
    bool isNoticeBusy() const { return m_bNoticeBusy; }
    const std::string& getPayReason() const { return m_payReason; }
    // Set by whoever starts a purchase; the payment dialog shows it.
    void setPayReason(std::string reason) { m_payReason = std::move(reason); }
    bool isPayReasonPending() const { return m_bPayReasonPending; }

protected:
    BaseLayer();

    void initGameSvrEvent();
    static PayDlgHooks& payDlgHooks();
    // Event handlers (data as each event carries it).
    void onSvrEventLogin(void* data);
    void onEventPushMsg(void* data);
    void onEnterTable(void* data);
    void onSvrEventNetErr(void* data);
    void onKeepLoginGet(void* data);
    void onSvrEventNotify(void* data);
    void onSvrEventLoginOtherPlace(void* data);
    void onGameCfg(void* data);
    void onVIPGet(void* data);
    void onUserInfoChange(void* data);
    void onEventGetMail(void* data);
    void onEventDelMail(void* data);
    void onWebEventGetConfig(void* data);
    void onPlatEventAuth(void* data);
    void onPlatLoginFailed(void* data);
    void onGsUnzipFinish(void* data);
    void onPlatPCBH(void* data);
    void onPlatPersonalized(void* data);

    // The steps of the start-up road.
    void onGetonfig(float dt);
    void loginSucess();
    void loginFaild();
    void onNetError();
    // A lost or taken-over connection goes to the lobby, also when the
    // switch's debounce swallowed it (onLobbyStillDue makes it good).
    void leaveForLobby();
    void onLobbyStillDue(float dt);
    void onPlatAuthFailed();
    void reqActiveConfig();

    void updatePushMsg(const PushMsg& push);
    void showNotify(NotifyStru notice);
    void endShowNotify(engine::Node* banner);
    void playGoldCoin(engine::Node* coin);
    void coinMoveEnd(engine::Armature* coin, engine::MovementEventType type,
                     const std::string& name);
    void onFrameEvent(float dt);
    void InitSound(float dt);

private:
    bool m_bLoginSucess = false;
    bool m_bLoadingSucess = false;
    std::map<int, Handler> m_eventMap;
    LoadingLayer* m_pLoading = nullptr;  // a child while shown
    std::deque<PushMsg> m_pushMsgs;
    std::stack<int> m_popStack;
    bool m_bConfigLoaded = false;
    std::deque<NotifyStru> m_notices;
    bool m_bNoticeBusy = false;
    std::string m_payReason;
    bool m_bPayReasonPending = false;
    engine::WidgetLayer* m_pUILayer = nullptr;  // a child, z 100
};
