/*
 * Runs the lobby screen: two views, the mode pick and the room list, with a top bar, badges and
 * pop-ups. Two tables steer it, event numbers to handlers from the constructor and button names to
 * handlers from init, so onGameEvent and onButtonTouched each dispatch from one place. Many
 * handlers copy cached values from the game manager and g_lobby into widgets, while timers started
 * in onEnter ask for fresh counts and watch the connection. Pop-ups go through openPopup and are
 * found again by tag, which also tells whether one is open.
 */
#include "Lobby.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Armature.h"
#include "BaseGamePlat.h"
#include "Button.h"
#include "CommonDlg.h"
#include "ContinueLogin.h"
#include "Director.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GameStrings.h"
#include "GlobalValue.h"
#include "HeadNumber.h"
#include "HostActions.h"
#include "ImageView.h"
#include "LangUtil.h"
#include "Layer.h"
#include "LobbyItem.h"
#include "LobbyMail.h"
#include "LobbyRank.h"
#include "LobbyShop.h"
#include "Log.h"
#include "OptionLayer.h"
#include "PlayBackLayer.h"
#include "PopupLayer.h"
#include "ScreenKit.h"
#include "ScrollView.h"
#include "SelfInfo.h"
#include "ServiceRecords.h"
#include "SetPlacement.h"
#include "Text.h"
#include "Utils.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/Lobby.ExportJson";
constexpr int kFirstRoom = 1;
constexpr int kLastRoom = 10;
constexpr int kNoUpperLimit = -1;
constexpr float kCardHeight = 160;
constexpr int kRoomListZ = 102;
constexpr int kRoomListTag = 202;
constexpr int kLoadingArmatureZ = 300;
constexpr float kOnlineInterval = 5.0f;
constexpr float kCountStepInterval = 0.0001f;
constexpr float kActivityInterval = 1.0f;
constexpr float kDropDownSeconds = 3.0f;
constexpr int kActivityPage = 4;
constexpr int kNoticeActivity = 1;
constexpr int kPushCoinTooMuch = 4;
constexpr paySceneID kPaySceneLobbyCoins = 200003;

// The children the lobby adds: tag (also the z order), whether the back key's
// pop-up stack takes it, and the pop-in (the widget of that tag in the
// pop-up's own tree starts at that scale; 0: no pop-in).
enum PopupTag : int {
    kTagSetting = 123,
    kTagPlacement = 150,
    kTagReplay = 160,
    kTagContinueLogin = 200,
    kTagRank = 201,
    kTagShop = 203,
    kTagSelfInfo = 204,
    kTagMail = 205,
    // The two dialogs have the highest tags, so they cover the pop-ups at 123 to 205, and the
    // network dialog at 261 covers the other one.
    kTagDialog = 260,
    kTagNetwork = 261,
};

struct PopupKind {
    int tag;
    bool stacked;
    int popInTag;
    float popInScale;
};

// A tag without a row here would still be added by openPopup, but with no pop-in and off the back
// key's stack. Placement, replay and the general dialog are unstacked; onKeyBack looks for those
// three by tag.
const PopupKind kPopups[] = {
    {kTagSetting, true, 517, 3.0f},     {kTagPlacement, false, 0, 0},
    {kTagReplay, false, 0, 0},          {kTagContinueLogin, true, 682, 2.0f},
    {kTagRank, true, 729, 2.0f},        {kTagShop, true, 859, 2.0f},
    {kTagSelfInfo, true, 895, 2.0f},    {kTagMail, true, 996, 2.0f},
    {kTagDialog, false, 1047, 3.0f},    {kTagNetwork, false, 0, 0},
};

// Set at the start of the process; the hint shows at most once per run.
bool g_bShowLayoutTips = true;

std::string nonNegative(int value) {
    return int2string(std::max(value, 0));
}

// The total of the cached counts, as a count the label can show.
int cachedOnline(IGameManager& m) {
    std::vector<TableConfig> rooms =
        g_pGameConfig ? g_pGameConfig->getTableConfigs() : std::vector<TableConfig>();
    // Without a game configuration the room list is empty, so no scene counts and the total is 0.
    int64_t total = Lobby::onlineTotal(m.getScenePlayerNum(), rooms);
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(total, INT_MAX)));
}

}  // namespace

ScenePreload Lobby::getPreLoad() {
    return ScenePreload{{}, &Lobby::preLoad};
}

engine::Layer* Lobby::preLoad() {
    return create();
}

Lobby* Lobby::create() {
    return createInitialised(new Lobby());
}

Lobby::Lobby() {
    // Three of these numbers share onUserInfoChange, since each of them ends in the same redraw of
    // the top bar. A number without a row is no error: onGameEvent still offers it to the base
    // class and to an open profile or mail pop-up.
    const std::pair<int, EventHandler> events[] = {
        {102, &Lobby::onEventLogin},     {103, &Lobby::onUserInfoChange},
        {105, &Lobby::onLobbyPushMsg},   {110, &Lobby::onKeepLogin},
        {113, &Lobby::onGetSceneNum},    {126, &Lobby::onRemainFare},
        {142, &Lobby::onUserInfoChange}, {202, &Lobby::onLobbyGetMail},
        {205, &Lobby::onUserInfoChange}, {210, &Lobby::onActiveConf},
        {2103, &Lobby::onPlatWebData},
    };
    m_eventMap.insert(std::begin(events), std::end(events));
}

Lobby::~Lobby() {
    // Children leave while the lobby's own members still exist. A base class destructor would run
    // only after those are destroyed, and the room cards and dialogs hold the lobby as their
    // target.
    removeAllChildrenWithCleanup(true);
}

bool Lobby::init() {
    if (!BaseLayer::init()) return false;
    const std::pair<const char*, Action> buttons[] = {
        {"m_btnSceneBuju", &Lobby::onClickBuju},
        {"m_btnReturn", &Lobby::onClickReturn},
        {"m_btnSceneAnfan", &Lobby::onClickAnfan},
        {"m_btnAnfan", &Lobby::onClickDetailAnfan},
        {"m_btnSceneSingle", &Lobby::onClickSingle},
        {"m_btnBuju", &Lobby::onClickDetailBuju},
        {"m_btnQuckStart", &Lobby::onClickQuickStart},
        {"m_btnSignUp", &Lobby::onClicSignUp},
        {"m_btnRank", &Lobby::onClickRank},
        {"m_btnShop", &Lobby::onClickShop},
        {"m_btnHead", &Lobby::onClickHead},
        {"m_btnMail", &Lobby::onClickMail},
        {"m_btnSetting", &Lobby::onClickSetting},
        {"m_btnBuZheng", &Lobby::onClickBuZheng},
        {"m_btnFuPang", &Lobby::onClickFuPang},
        {"m_btnDrapDown", &Lobby::onClickDropDown},
        {"m_btnGonggao", &Lobby::onClickGonggao},
        {"m_btnHelp", &Lobby::onClickHelp},
        {"m_btnDH", &Lobby::onClickExchanger},
        {"m_btnDH2", &Lobby::onClickExchanger},
        {"m_btnBuyCoins2", &Lobby::onClickBuyCoins},
    };
    // Filled before the layout is read, because findWidgets walks this table to attach the
    // listeners. The names have to match the layout's widget names exactly, as they serve both to
    // find a button and to route its taps.
    m_buttons.insert(std::begin(buttons), std::end(buttons));

    engine::Widget* root = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (!root) {
        engine::log("lobby layout missing: %s", kLayoutFile);
        return true;  // the road still lands; the lobby shows nothing of its own
    }
    getUILayer()->addWidget(root);
    getUILayer()->setTouchEnabled(true);
    findWidgets(root);
    return true;
}

void Lobby::findWidgets(engine::Widget* root) {
    using engine::findWidget;
    using engine::Widget;
    m_labOnlineCount = findWidget<engine::Text>(root, "m_labOnlineCount");
    m_labNickName = findWidget<engine::Text>(root, "m_labNickName");
    m_labYXD = findWidget<engine::Text>(root, "m_labYXD");
    m_labDHQ = findWidget<engine::Text>(root, "m_labDHQ");
    m_sptHead = findWidget<engine::ImageView>(root, "m_sptHead");
    const std::pair<const char*, Widget**> widgets[] = {
        {"m_layPickScene", &m_layPickScene},
        {"m_laySceneDetail", &m_laySceneDetail},
        {"m_sptAnfan", &m_sptAnfan},
        {"m_sptBuju", &m_sptBuju},
        {"m_sptSceneDetailBg", &m_sptSceneDetailBg},
        {"m_sptTopCollect", &m_sptTopCollect},
        {"m_sptDropDown", &m_sptDropDown},
        {"m_sptMailNotRead", &m_sptMailNotRead},
        {"m_sptGonggaoMask", &m_sptGonggaoMask},
        {"m_sptSignUpMask", &m_sptSignUpMask},
        {"m_pLayoutTips", &m_pLayoutTips},
        {"m_btnGonggao", &m_btnGonggao},
        {"m_btnHelp", &m_btnHelp},
        {"m_btnMail", &m_btnMail},
        {"m_btnSetting", &m_btnSetting},
        {"m_btnQuckStart", &m_btnQuckStart},
    };
    // The table holds the addresses of the members, so one loop fills them all. A new plain widget
    // needs a row here as well as its member, or the member stays null.
    for (const auto& w : widgets) *w.second = findWidget<Widget>(root, w.first);
    for (const auto& button : m_buttons)
        if (auto* b = findWidget<engine::Button>(root, button.first))
            b->addTouchEventListener(this, engine::touchEventSelector(&Lobby::onButtonTouched));
}

void Lobby::onEnter() {
    BaseLayer::onEnter();
    setTouchEnabled(true);
    // Each entry starts in the mode pick, whichever view was open when the lobby was left.
    setLobbyType(LOBBY_TYPE_PICK);
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    if (m_layPickScene) {
        engine::Armature* loading = engine::Armature::create("GameLoading");
        loading->getAnimation()->playByIndex(1);
        loading->setPosition(engine::Point(visible.width / 2, visible.height * 5 / 6));
        loading->setScale(0.6f);
        m_layPickScene->addChild(loading, kLoadingArmatureZ);
    }
    updateUserInfo();
    // Called by hand so that the first request goes out at once and not after the first five
    // seconds.
    updateOnlineCount(0);
    showActivity(0);
    schedule(engine::scheduleSelector(&Lobby::updateOnlineCount), kOnlineInterval);
    if (IGameManager* m = gameManager()) {
        int shown = cachedOnline(*m);
        // Equal values write the label directly and stop the rolling count that updateOnlineCount
        // may just have started, so the number does not climb from its old value on entry.
        setOnlineCount(shown, shown);
    }
    // Interval 0 runs it on every frame, so a lost login shows its dialog without delay.
    schedule(engine::scheduleSelector(&Lobby::updateLobby), 0);
    if (IGameManager* m = gameManager()) m->reqVipReq();
    setShown(m_sptMailNotRead, g_lobby.getShowMailCount());
    setShown(m_sptGonggaoMask, false);
    showActivityNum();
    // Can open the daily reward pop-up right here, when a reward is waiting in the cached login
    // data.
    showContinueNum();
    // Repeated each second because the activity list and the platform object may not be there yet
    // on entry, and an activity's time window may open later.
    schedule(engine::scheduleSelector(&Lobby::showActivity), kActivityInterval);
    if (m_btnQuckStart) {
        engine::Armature* quick = engine::Armature::create("quickstart");
        quick->getAnimation()->playByIndex(0);
        quick->setPosition(engine::Point(0, 2.0f));
        m_btnQuckStart->addChild(quick);
    }
    setShown(m_pLayoutTips, false);
}

void Lobby::onExit() {
    BaseLayer::onExit();
    setTouchEnabled(false);
    unschedule(engine::scheduleSelector(&Lobby::showActivity));
}

void Lobby::onGameEvent(int arg, int eventId, void* data) {
    BaseLayer::onGameEvent(arg, eventId, data);
    auto route = m_eventMap.find(eventId);
    if (route != m_eventMap.end()) (this->*(route->second))(data);
    // Looked up after the lobby's own handler has run, so a pop-up which that handler opened or
    // closed is seen in its new state. A profile opened by a deep link therefore receives that
    // same event too. The cast gives null when nothing is open under the tag.
    if (auto* profile = dynamic_cast<SelfInfo*>(getChildByTag(kTagSelfInfo)))
        profile->onGameEvent(arg, eventId, data);
    if (auto* mail = dynamic_cast<LobbyMail*>(getChildByTag(kTagMail)))
        mail->onGameEvent(arg, eventId, data);
}

void Lobby::onButtonTouched(engine::Ref* sender, engine::TouchEventType type) {
    // Acts on release only; pressing and moving are ignored.
    if (type != engine::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::Widget*>(sender);
    if (!widget) return;
    auto button = m_buttons.find(widget->getName());
    if (button == m_buttons.end()) return;
    // The sound belongs to the tap, not to the handlers. Deep links call the same handlers
    // directly and stay silent.
    playClickSound();
    (this->*(button->second))();
}

// The view.

void Lobby::setLobbyType(int type) {
    // Stored before the list is built, because buildRoomList calls back into this method with the
    // mode pick when no room is left. The test after that call would otherwise undo the fallback
    // by showing an empty list.
    m_nLobbyType = type;
    if (type == LOBBY_TYPE_BUJU) {
        buildRoomList();
        if (m_nLobbyType != LOBBY_TYPE_BUJU) return;  // no room: back in the mode pick
        // Asked for after the cards exist, since onRemainFare drops an entry whose scene has no
        // card.
        if (IGameManager* m = gameManager()) m->reqGameRemainFare();
        if (m_laySceneDetail) {
            m_laySceneDetail->setVisible(true);
            m_laySceneDetail->setPosition(engine::Point(0, 0));
        }
        setShown(m_layPickScene, false);
        setShown(m_sptAnfan, false);
        setShown(m_sptBuju, true);
        return;
    }
    if (m_laySceneDetail) {
        m_laySceneDetail->setVisible(false);
        // Besides being hidden, the panel is parked one screen width to the right; opening the
        // room list has to move it back to 0.
        m_laySceneDetail->setPosition(
            engine::Point(engine::Director::getInstance().getVisibleSize().width, 0));
    }
    setShown(m_layPickScene, true);
}

void Lobby::buildRoomList() {
    std::vector<TableConfig> rooms = g_lobby.getTableConfig();
    // Keeps the scenes 1 to 10; a scene numbered 0 or 11 gets no card.
    rooms.erase(std::remove_if(rooms.begin(), rooms.end(),
                               [](const TableConfig& r) {
                                   return r.scenetype < kFirstRoom || r.scenetype > kLastRoom;
                               }),
                rooms.end());
    engine::Size bgSize = m_sptSceneDetailBg ? m_sptSceneDetailBg->getContentSize() : engine::Size();
    engine::Point bgAt = m_sptSceneDetailBg ? m_sptSceneDetailBg->getPosition() : engine::Point();
    // At least as tall as the background, so a short list still starts at the top. With a
    // background 500 high, 3 rooms need 480 and get 500, while 5 rooms get 800.
    float height = std::max(static_cast<float>(rooms.size()) * kCardHeight, bgSize.height);
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(bgSize.width, height));
    // The scroll view is made once and reused; later builds swap only its container. It is 20
    // lower than the background and shifted up by 10, which leaves a margin of 10 at both ends.
    if (!m_pRoomList && m_laySceneDetail) {
        m_pRoomList = engine::ScrollView::create(engine::Size(bgSize.width, bgSize.height - 20));
        m_pRoomList->setDirection(engine::ScrollDirection::VERTICAL);
        m_pRoomList->setPosition(engine::Point(bgAt.x - bgSize.width / 2,
                                               bgAt.y - bgSize.height / 2 + 10));
        m_laySceneDetail->addChild(m_pRoomList, kRoomListZ, kRoomListTag);
    }
    m_items.clear();  // the earlier build's cards go with their container
    if (m_pRoomList) {
        m_pRoomList->setContainer(container);
    } else {
        engine::log("lobby layout has no room list panel");
        rooms.clear();  // no cards that nothing would hold
    }
    if (rooms.empty()) {
        showNotice("STR_TABLE_UNOPEN");
        // The order matters for the caller: the view is switched back here, and setLobbyType
        // notices the changed type when this returns.
        g_lobby.setSceneType(-1);
        setLobbyType(LOBBY_TYPE_PICK);
        return;
    }
    for (size_t i = 0; i < rooms.size(); ++i) {
        LobbyItem* item = LobbyItem::create(rooms[i]);
        if (!item) continue;
        // Heights count from the bottom, so the first room gets the largest one. With 5 rooms in a
        // container 800 high the cards sit at 720, 560, 400, 240 and 80.
        item->setPosition(engine::Point(bgAt.x - 20, height - kCardHeight * i - 80));
        item->setTarget(this, engine::senderSelector(&Lobby::onItemCallback));
        container->addChild(item);
        // A borrowed pointer: the container owns the card. If two rooms had the same scene, both
        // cards would show, but getTableItem would find the later one.
        m_items[rooms[i].scenetype] = item;
    }
}

LobbyItem* Lobby::getTableItem(int sceneId) const {
    auto item = m_items.find(sceneId);
    return item == m_items.end() ? nullptr : item->second;
}

void Lobby::onItemCallback(engine::Ref*) {
    addLoading("");
}

// The top bar.

void Lobby::updateUserInfo() {
    IGameManager* m = gameManager();
    if (!m) return;
    UserInfo user = m->getUserInfo();
    int userId = m->getUserId();
    GameInfoSave* save = GameInfoSave::instance();
    if (m_labNickName)
        m_labNickName->setText(splitHeadString(save->getNickName(userId).c_str(), 6, ".."));
    if (m_labYXD) m_labYXD->setText(nonNegative(user.gameInfo.Coin));
    int head = shownHeadIndex(save->getHeadIndex(userId));
    // Index 0 means there is no picture to load, and the one already shown stays. Others come from
    // a sprite sheet, not from a file of their own.
    if (head != 0 && m_sptHead)
        m_sptHead->loadTexture("head_" + int2string(head) + ".png", engine::TextureResType::PLIST);
    if (m_labDHQ) m_labDHQ->setText(nonNegative(m->getFares()));
}

// The players online.

int64_t Lobby::onlineTotal(const ScenePlayerNum& counts, const std::vector<TableConfig>& rooms) {
    int64_t total = 0;
    // The two lists run in parallel, so the shorter one sets the end. Scenes 1, 11 and 3 with 100,
    // 50 and 20 players give 120 when rooms 1 and 3 are listed: 11 is out of range. The sum is 64
    // bits wide so that many counts cannot overflow it.
    for (size_t i = 0; i < counts.SenceIDs.size() && i < counts.Nums.size(); ++i) {
        int scene = counts.SenceIDs[i];
        if (scene < kFirstRoom || scene > kLastRoom) continue;
        bool listed = std::any_of(rooms.begin(), rooms.end(),
                                  [scene](const TableConfig& r) { return r.scenetype == scene; });
        if (listed) total += counts.Nums[i];
    }
    return total;
}

void Lobby::updateOnlineCount(float) {
    IGameManager* m = gameManager();
    if (!m) return;
    m->reqOnline();
    // Uses the counts cached so far, not the answer to the request just sent. Apart from the first
    // answer, which onGetSceneNum shows at once, new counts appear at the next tick.
    setOnlineCount(m_nShowOnline, cachedOnline(*m));
}

void Lobby::setOnlineCount(int shown, int target) {
    m_nShowOnline = shown;
    m_nOnlineCount = target;
    if (shown == target) {
        if (m_labOnlineCount) m_labOnlineCount->setText(int2string(shown));
        // Also stops a count that was still rolling towards an earlier target.
        unschedule(engine::scheduleSelector(&Lobby::changeNum));
        return;
    }
    schedule(engine::scheduleSelector(&Lobby::changeNum), kCountStepInterval);
}

void Lobby::changeNum(float) {
    int64_t d = std::llabs(static_cast<int64_t>(m_nShowOnline) - m_nOnlineCount);
    if (d == 0) {
        unschedule(engine::scheduleSelector(&Lobby::changeNum));
        return;
    }
    // A tenth of the distance plus one, then single steps for the last ten, so the number slows
    // down as it arrives. From 0 to 100 it goes to 11, then 20. The step is at most the distance,
    // so it cannot overshoot; a distance of 11 moves 2.
    int64_t step = d <= 10 ? 1 : d / 10 + 1;
    m_nShowOnline += static_cast<int>(m_nShowOnline < m_nOnlineCount ? step : -step);
    if (m_labOnlineCount) m_labOnlineCount->setText(int2string(m_nShowOnline));
}

// Events.

void Lobby::onEventLogin(void* data) {
    // For this event the pointer itself carries a number, so it must not be dereferenced. The
    // value 0 closes the settings pop-up.
    if (reinterpret_cast<intptr_t>(data) == 0) removeChildByTag(kTagSetting);
}

void Lobby::onUserInfoChange(void*) {
    updateUserInfo();
}

void Lobby::onLobbyPushMsg(void* data) {
    // The event number alone says what data points to; nothing checks the type, so the cast has to
    // match what is sent under 105.
    if (!data || static_cast<PushMsg*>(data)->type != kPushCoinTooMuch) return;
    showCoinTooMuch();
}

void Lobby::onKeepLogin(void*) {
    showContinueNum();
}

void Lobby::onGetSceneNum(void*) {
    // Lets the first counts in without waiting for the timer; after that updateOnlineCount alone
    // sets the pace.
    if (!m_bFirstSceneCount) return;
    m_bFirstSceneCount = false;
    IGameManager* m = gameManager();
    if (!m) return;
    setOnlineCount(m_nShowOnline, cachedOnline(*m));
}

void Lobby::onRemainFare(void* data) {
    if (!data) return;
    for (const SceneRemainFare& fare : static_cast<SearchGameRemainFare*>(data)->List)
        if (LobbyItem* item = getTableItem(fare.SceneID))
            item->setDate(fare.Total, fare.Remain, fare.Nexttime);
}

void Lobby::onLobbyGetMail(void*) {
    setShown(m_sptMailNotRead, g_lobby.getShowMailCount());
}

void Lobby::onActiveConf(void*) {
    showActivityNum();
}

void Lobby::onPlatWebData(void* data) {
    // The bridge hands texts over as C strings.
    if (data) runDeepLink(static_cast<const char*>(data));
}

// Badges, the activity page and the hint.

void Lobby::showContinueNum() {
    IGameManager* m = gameManager();
    if (!m) return;
    if (m->getKeepLoginInfo().CanGet == 0) {
        hideContinueNum();
        return;
    }
    setShown(m_sptSignUpMask, true);
    // Runs on entry and again on each login reward event; the tag test keeps a second pop-up from
    // being stacked on the first.
    if (!getChildByTag(kTagContinueLogin)) onClicSignUp();
}

void Lobby::hideContinueNum() {
    setShown(m_sptSignUpMask, false);
}

void Lobby::showActivityNum() {
    // onClickGonggao clears this flag, so a later configuration event does not bring back a mark
    // the player has already opened.
    if (!g_lobby.getShowActivityNum()) return;
    ActiveConfigList list = g_lobby.getActiveList();
    bool notice = std::any_of(list.begin(), list.end(),
                              [](const ActiveConfigStr& a) { return a.type == kNoticeActivity; });
    setShown(m_sptGonggaoMask, notice);
}

void Lobby::showActivity(float) {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (!plat) return;
    for (const ActiveConfigStr& active : g_lobby.getActiveList()) {
        // Tested inside the loop because opening a page clears it: a second matching entry then
        // ends the loop, and later ticks open nothing.
        if (!g_lobby.getShowActivity()) return;
        // Both ends of the window are exclusive. With a start of 100 and an end of 200, a server
        // time of 101 opens the page, while 100 and 200 do not.
        if (active.activeid != kActivityPage || active.starttime >= active.servertime ||
            active.servertime >= active.endtime)
            continue;
        g_lobby.setShowActivity(false);
        plat->activation(active.activelink, "");
    }
}

void Lobby::resetLayoutTipsForTest() {
    g_bShowLayoutTips = true;
}

void Lobby::setLayoutTips() {
    // A lobby whose layout lacks the hint returns before the flag is spent, so a later lobby can
    // still show it.
    if (!g_bShowLayoutTips || !m_pLayoutTips) return;
    g_bShowLayoutTips = false;
    m_pLayoutTips->setVisible(true);
    m_pLayoutTips->runAction(engine::Sequence::create(engine::DelayTime::create(5.0f),
                                                      engine::FadeOut::create(1.0f),
                                                      engine::Hide::create()));
}

void Lobby::scheDropDown(float) {
    setShown(m_sptTopCollect, true);
    setShown(m_sptDropDown, false);
}

// Pop-ups.

void Lobby::openPopup(int tag, engine::Node* popup) {
    // The callers pass the result of create() unchecked and rely on this test when a pop-up could
    // not be made.
    if (!popup) return;
    // Comes before the pop-in, so that the widget to be scaled is already part of the running
    // scene.
    addChild(popup, tag, tag);
    for (const PopupKind& kind : kPopups) {
        if (kind.tag != tag) continue;
        if (kind.popInTag != 0) runPopupBounce(popup, kind.popInTag, kind.popInScale);
        if (kind.stacked) pushStack(tag);
    }
}

void Lobby::onClicSignUp() {
    openPopup(kTagContinueLogin, ContinueLogin::create());
}

void Lobby::onClickRank() {
    openPopup(kTagRank, LobbyRank::create());
}

void Lobby::onClickShop() {
    openPopup(kTagShop, LobbyShop::create());
}

void Lobby::onClickHead() {
    openPopup(kTagSelfInfo, SelfInfo::create());
}

void Lobby::onClickMail() {
    openPopup(kTagMail, LobbyMail::create());
    setShown(m_sptMailNotRead, false);
}

void Lobby::onClickSetting() {
    openPopup(kTagSetting, OptionLayer::create());
}

void Lobby::onClickBuZheng() {
    openPopup(kTagPlacement, SetPlacement::create());
}

void Lobby::onClickFuPang() {
    openPopup(kTagReplay, PlayBackLayer::create());
}

// Buttons.

void Lobby::onClickBuju() {
    setLobbyType(LOBBY_TYPE_BUJU);
}

void Lobby::onClickReturn() {
    setLobbyType(LOBBY_TYPE_PICK);
}

void Lobby::onClickAnfan() {
    showUnopen();
}

void Lobby::onClickDetailAnfan() {
    showUnopen();
}

void Lobby::onClickSingle() {
    showUnopen();
}

void Lobby::showUnopen() {
    showNotice("STR_NOTICE_UNOPEN");
}

void Lobby::onClickQuickStart() {
    OnQuickStart(nullptr);
}

void Lobby::onClickDropDown() {
    setShown(m_sptTopCollect, false);
    setShown(m_sptDropDown, true);
    // The menu goes back by itself: three seconds later scheDropDown reverses the two lines above.
    scheduleOnce(engine::scheduleSelector(&Lobby::scheDropDown), kDropDownSeconds);
}

void Lobby::onClickGonggao() {
    setShown(m_sptGonggaoMask, false);
    g_lobby.setShowActivityNum(false);
    if (BaseGamePlat* plat = g_lobby.getGamePlat())
        plat->showNotice(g_pGameConfig ? g_pGameConfig->getNoticeUrl() : std::string(), "");
}

void Lobby::onClickHelp() {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    IGameManager* m = gameManager();
    if (plat && m)
        plat->gameHelp(g_pGameConfig ? g_pGameConfig->getWebUrl("gamehelpurl") : std::string(),
                       m->getUserId(), "");
}

void Lobby::onClickExchanger() {
    if (BaseGamePlat* plat = g_lobby.getGamePlat())
        plat->newExchangeFare(g_pGameConfig ? g_pGameConfig->getExchangeUrl() : std::string(),
                              "tmp_smallgreen_1", "");
}

void Lobby::onClickBuyCoins() {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    IGameManager* m = gameManager();
    if (!plat || !m) return;
    std::map<int, ItemInfo> goods = plat->getGoodsItems();
    if (goods.empty()) return;
    // The map is ordered by key, so the purchase below offers the goods item with the smallest
    // one. The reason is set first, so that it is in place when the purchase starts.
    setPayReason(langText("PAY_REASON_2"));
    plat->buyItemWithDlg(1, goods.begin()->first, m->getUserId(), "", "", false, true,
                         kPaySceneLobbyCoins, "", 0);
}

// Dialogs, the back key, deep links and the network watch.

void Lobby::onKeyBack() {
    engine::Node* replay = getChildByTag(kTagReplay);
    // A visible replay swallows the key here; one that is hidden lets it through to the checks
    // below.
    if (replay && replay->isVisible()) return;
    // Off the pop-up stack, so that unsaved exchanges are asked about first.
    if (auto* editor = dynamic_cast<SetPlacement*>(getChildByTag(kTagPlacement))) {
        editor->onKeyBack();
        return;
    }
    // Leaving takes two presses from the room list: the first returns to the mode pick, the next
    // one asks about quitting.
    if (m_nLobbyType != LOBBY_TYPE_PICK) {
        setLobbyType(LOBBY_TYPE_PICK);
        return;
    }
    if (getChildByTag(kTagDialog)) return;
    showQuitDialog();
}

void Lobby::openDialog(int tag, const char* key, engine::SEL_CallFuncN ok,
                       engine::SEL_CallFuncN cancel) {
    CommonDlg* dialog = CommonDlg::create();
    if (!dialog) return;
    dialog->setMessage(langText(key));
    dialog->setTarget(this, ok, cancel);
    openPopup(tag, dialog);
}

void Lobby::showQuitDialog() {
    openDialog(kTagDialog, "STR_LOBBY_QUIT_GAME", engine::callfuncNSelector(&Lobby::onQuitGame),
               nullptr);
}

void Lobby::showCoinTooMuch() {
    removeLoading();
    // Another dialog, such as the one about quitting, may be open under the same tag. It goes
    // first, so that a lookup by tag finds just this one.
    removeChildByTag(kTagDialog);
    openDialog(kTagDialog, "STR_LOBBY_COIN_TOO_MUCH",
               engine::callfuncNSelector(&Lobby::OnStartNowCallBack), nullptr);
}

void Lobby::OnStartNowCallBack(engine::Node*) {
    IGameManager* m = gameManager();
    if (!m) return;
    int coins = m->getUserInfo().gameInfo.Coin;
    std::vector<TableConfig> rooms = g_lobby.getTableConfig();
    // A scene type of 0 limits the choice to the scenes 1 to 10; any other value admits every
    // configured room.
    bool anyScene = g_lobby.getSceneType() != 0;
    auto fits = [coins, anyScene](const TableConfig& r) {
        return (anyScene || (r.scenetype >= kFirstRoom && r.scenetype <= kLastRoom)) &&
               coins >= r.goldlower && (coins <= r.goldup || r.goldup == kNoUpperLimit);
    };
    // Searches from the end, so the last fitting room in the list wins. With limits 0 to 1000, 500
    // to 5000 and 2000 upwards without a ceiling (-1), 3000 coins pick the third room and 800 the
    // second. Both limits are inclusive.
    auto room = std::find_if(rooms.rbegin(), rooms.rend(), fits);
    // Nothing fits: leave before the loading display goes up, since no answer would come to take
    // it down.
    if (room == rooms.rend()) return;
    addLoading("");
    m->startGame(room->scenetype, true);
    GameInfoSave::instance()->setIntegerForKey(KEY_GAME_SCENE_ID.c_str(), room->scenetype);
}

void Lobby::onQuitGame(engine::Node*) {
    if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->exitGame(true);
}

void Lobby::runDeepLink(const std::string& link) {
    const std::pair<const char*, Action> links[] = {
        {"mirzel://cg/room/enter", &Lobby::onClickQuickStart},
        {"mirzel://cg/act/enter", &Lobby::onClickGonggao},
        {"mirzel://cg/rank/enter", &Lobby::onClickRank},
        {"mirzel://cg/set/enter", &Lobby::onClickSetting},
        {"mirzel://cg/user/enter", &Lobby::onClickHead},
    };
    // Kept out of the table because it takes more than one handler: the daily reward is removed
    // first, so the shop does not open on top of it.
    if (link == "mirzel://cg/pay/enter") {
        if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->showWebView("", "", "");
        removeChildByTag(kTagContinueLogin);
        onClickShop();
        return;
    }
    // Links are compared whole, so an unknown one, or one with anything appended, does nothing.
    for (const auto& entry : links)
        if (link == entry.first) (this->*(entry.second))();
}

void Lobby::updateLobby(float) {
    bool online = g_lobby.getLoginState();
    engine::Node* dialog = getChildByTag(kTagNetwork);
    // The dialog's presence is the only state kept, so running on every frame opens one and no
    // more. It has its own tag, apart from the other dialog, and goes away by itself once the
    // login is back.
    if (!online && !dialog)
        openDialog(kTagNetwork, "NETWORK_ERROR", engine::callfuncNSelector(&Lobby::reConnect),
                   engine::callfuncNSelector(&Lobby::cancelConnect));
    else if (online && dialog)
        removeChild(dialog, true);
}

void Lobby::reConnect(engine::Node*) {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (!plat) return;
    // The platform is set up again before the login. Without a game configuration it gets the id
    // -1 and an empty address.
    plat->init(g_pGameConfig ? g_pGameConfig->getGameID() : -1,
               g_pGameConfig ? g_pGameConfig->getPlatLoginUrl() : std::string());
    plat->login(true);
    addLoading("");
}

void Lobby::cancelConnect(engine::Node*) {
    if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->doAction(HostAction::ExitApp, "1");
}
