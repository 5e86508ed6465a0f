/*
 * Runs the machinery common to the screens: events come in through onGameEvent, which looks up the
 * handler in a table filled by the constructor. Pushes and notices are not handled on arrival but
 * queued, and drained later by the frame update and a repeating timer. The overlay, the pop-up
 * stack and both queues belong to each screen, while the back-key stamp and the payment hooks are
 * shared by all of them.
 */
#include "BaseLayer.h"

#include <cstdlib>

#include "BaseGamePlat.h"
#include "GameResDown.h"
#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "LoadingLayer.h"
#include "Log.h"
#include "Utils.h"

namespace {

// One stamp for the whole process: the last back key that was acted on.
int64_t g_lastBackKeyTime = 0;
constexpr int64_t kBackKeyDebounceMillis = 400;
constexpr float kNotifyInterval = 2.0f;
constexpr int kUILayerZ = 100;
// Above kUILayerZ, so the loading overlay is drawn over the UI layer.
constexpr int kLoadingZ = 10000;
constexpr int kPopupCloseSound = 500;

// The event ids the base screen handles and their handlers.
struct EventRoute {
    int id;
    BaseLayer::Handler handler;
};

}  // namespace

BaseLayer::BaseLayer() {
    initGameSvrEvent();
}

BaseLayer::~BaseLayer() = default;

PayDlgHooks& BaseLayer::payDlgHooks() {
    static PayDlgHooks hooks;
    return hooks;
}

void BaseLayer::setPayDlgHooks(PayDlgHooks hooks) {
    payDlgHooks() = std::move(hooks);
}

void BaseLayer::initGameSvrEvent() {
    const EventRoute routes[] = {
        {102, &BaseLayer::onSvrEventLogin},
        {105, &BaseLayer::onEventPushMsg},
        {106, &BaseLayer::onEnterTable},
        {108, &BaseLayer::onSvrEventNetErr},
        {111, &BaseLayer::onKeepLoginGet},
        {115, &BaseLayer::onSvrEventNotify},
        {120, &BaseLayer::onSvrEventLoginOtherPlace},
        {137, &BaseLayer::onGameCfg},
        {141, &BaseLayer::onVIPGet},
        {142, &BaseLayer::onUserInfoChange},
        {202, &BaseLayer::onEventGetMail},
        {207, &BaseLayer::onEventDelMail},
        {208, &BaseLayer::onWebEventGetConfig},
        {301, &BaseLayer::onPlatEventAuth},
        {302, &BaseLayer::onPlatLoginFailed},
        {403, &BaseLayer::onGsUnzipFinish},
        {2104, &BaseLayer::onPlatPCBH},
        {2105, &BaseLayer::onPlatPersonalized},
    };
    for (const EventRoute& route : routes) m_eventMap[route.id] = route.handler;
}

bool BaseLayer::init() {
    if (!WidgetLayer::init()) return false;
    m_pUILayer = engine::WidgetLayer::create();
    m_pUILayer->setZOrder(kUILayerZ);
    m_pUILayer->setKeypadEnabled(true);
    addChild(m_pUILayer);
    return true;
}

void BaseLayer::onEnter() {
    WidgetLayer::onEnter();
    scheduleUpdate();
    setKeypadEnabled(true);
    // The holder and the bridge are null until Game::initGame has wired them; a screen entering
    // before that is not registered with them.
    if (GameSDK* sdk = g_lobby.getGameSDK()) sdk->addListener(this);
    GameResDown::instance()->addListener(this);
    if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->addListener(this);
    schedule(engine::scheduleSelector(&BaseLayer::updateNotify), kNotifyInterval);
}

void BaseLayer::onExit() {
    WidgetLayer::onExit();
    unscheduleUpdate();
    setKeypadEnabled(false);
    if (GameSDK* sdk = g_lobby.getGameSDK()) sdk->removeListener(this);
    GameResDown::instance()->removeListener(this);
    if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->removeListener(this);
}

void BaseLayer::addLoading(const char* text) {
    engine::log("%s enter", "addLoading");
    // Replaces an overlay already shown, so that there is at most one and m_pLoading points to it.
    if (m_pLoading) removeLoading();
    m_pLoading = LoadingLayer::create();
    m_pLoading->setAnchorPoint(engine::Point(0, 0));
    m_pLoading->setPosition(engine::Point(0, 0));
    m_pLoading->setTarget(this, engine::senderSelector(&BaseLayer::onCancleLoading));
    m_pLoading->setString(text ? text : "");
    addChild(m_pLoading, kLoadingZ);
}

void BaseLayer::removeLoading() {
    if (!m_pLoading) return;
    removeChild(m_pLoading, true);
    m_pLoading = nullptr;
}

void BaseLayer::onCancleLoading(engine::Ref*) {
    if (m_pLoading) removeLoading();
}

void BaseLayer::pushStack(int tag) {
    m_popStack.push(tag);
}

bool BaseLayer::popStack() {
    // Tags of pop-ups that were closed some other way are dropped on the way down. With 5 then 7
    // pushed and 7 already gone, one call discards 7 and closes 5.
    while (!m_popStack.empty()) {
        int tag = m_popStack.top();
        m_popStack.pop();
        if (engine::Node* popup = getChildByTag(tag)) {
            removeChild(popup, true);
            GameSoundEff::Instance()->playSoundEff(kPopupCloseSound);
            return true;
        }
    }
    return false;
}

void BaseLayer::keyBackClicked() {
    int64_t now = getCurrentTime();
    // After a key acted on at 1000, one at 1400 is dropped and one at 1401 passes. A dropped key
    // leaves the stamp alone, so repeated presses cannot extend the wait. The absolute difference
    // keeps the key working when the clock is set back by more than 400 ms.
    if (std::llabs(now - g_lastBackKeyTime) <= kBackKeyDebounceMillis) return;
    g_lastBackKeyTime = now;
    engine::log("%s enter time:%lld address%d", "keyBackClicked", static_cast<long long>(now),
                static_cast<int>(reinterpret_cast<intptr_t>(this)));
    if (m_pLoading) {
        removeLoading();
        return;
    }
    if (popStack()) return;
    onKeyBack();
}

void BaseLayer::onGameEvent(int, int eventId, void* data) {
    engine::log("BaseLayer::on game event eventid:%d", eventId);
    auto route = m_eventMap.find(eventId);
    if (route != m_eventMap.end()) (this->*(route->second))(data);
}

void BaseLayer::update(float) {
    // Every push queued since the last frame, in arrival order.
    while (!m_pushMsgs.empty()) {
        // Copied and popped before it is handled, so a push queued by the handler itself lands
        // behind the rest and is still drained in this frame.
        PushMsg push = m_pushMsgs.front();
        m_pushMsgs.pop_front();
        updatePushMsg(push);
    }
}

void BaseLayer::onEventPushMsg(void* data) {
    if (data) m_pushMsgs.push_back(*static_cast<PushMsg*>(data));
}

void BaseLayer::onSvrEventNotify(void* data) {
    if (!data) return;
    const NotifyStru& notice = *static_cast<NotifyStru*>(data);
    // Notices of other types are dropped here and never reach the queue.
    if (notice.Type == 5 || notice.Type == 6 || notice.Type == 100) m_notices.push_back(notice);
}

void BaseLayer::updateNotify(float) {
    while (!m_notices.empty() && !m_bNoticeBusy) {
        NotifyStru notice = m_notices.front();
        m_notices.pop_front();
        // Set before showNotify, so that a clear made inside that call holds. Only then does the
        // loop go on to the next notice at once; otherwise the rest wait for a later tick that
        // finds the flag cleared.
        m_bNoticeBusy = true;
        showNotify(notice);
    }
}

// Shows nothing and just frees the queue. The flag is private, so an override can release it by
// calling this version when its display ends.
void BaseLayer::showGiftNotify(NotifyStru) {
    m_bNoticeBusy = false;
}
