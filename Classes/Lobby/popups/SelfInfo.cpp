/*
 * Fills a layout-built pop-up from the game manager and from GameInfoSave, and turns finished
 * button touches into requests. The nickname and head dialogs opened as children call back with
 * their own node, which is cast to its real type before the choice is read. A change request
 * alters nothing on screen by itself: its outcome arrives later through onGameEvent, whose table
 * leads either to a toast or to another run of updateUserInfo.
 */
#include "SelfInfo.h"

#include "BaseGamePlat.h"
#include "BaseLayer.h"
#include "ChangeHead.h"
#include "ChangeNickName.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GlobalValue.h"
#include "HeadNumber.h"
#include "HostActions.h"
#include "IGameManager.h"
#include "ImageView.h"
#include "LangUtil.h"
#include "PlatTypes.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Utils.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/SelfInfo.ExportJson";
constexpr int kTouchPriority = -204;
constexpr int kPickerZ = 10;
constexpr int kHeadBackdropTag = 976;
constexpr int kNickNameBackdropTag = 967;
constexpr float kBackdropScale = 2.0f;
constexpr unsigned kNameWidth = 8;

// Shared gate of the click handlers. Begin, move and cancel phases give false and stay silent, so
// one touch runs a handler's action once. It plays the click sound as a side effect, so a handler
// must call it once per event.
bool ended(engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return false;
    playClickSound();
    return true;
}

}  // namespace

SelfInfo* SelfInfo::create() {
    return createInitialised(new SelfInfo());
}

// The order matters: initPopup comes first because the widget lookups and button bindings name
// parts of that layout, and updateUserInfo comes last because it writes to the labels found here.
bool SelfInfo::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    m_head = HeadImage(widgetAs<engine::ImageView>("m_sptHead"));
    m_pLabDHQ = widgetAs<engine::Text>("m_labDHQ");
    m_pLabYXD = widgetAs<engine::Text>("m_labYXD");
    m_pLabWin = widgetAs<engine::Text>("m_labWin");
    m_pLabLoss = widgetAs<engine::Text>("m_labLoss");
    m_pLabPoints = widgetAs<engine::Text>("m_labPoints");
    m_pLabNickname = widgetAs<engine::Text>("m_labNickname");
    m_pLabID = widgetAs<engine::Text>("m_labID");
    bindButton("m_btnClose", &SelfInfo::onClickClose);
    bindButton("m_btnChangeID", &SelfInfo::onClickChangeID);
    bindButton("m_btnBuyCoins", &SelfInfo::onClickBuyCoins);
    bindButton("m_btnChangeNickname", &SelfInfo::onClickChangeNickname);
    bindButton("m_btnClickHead", &SelfInfo::onClickHead);
    bindButton("m_btnClickDHQ", &SelfInfo::onClickDHQ);
    // Event id to handler. Three ids share the one refresh handler, and an id not listed here is
    // ignored by onGameEvent.
    m_eventMap = {{204, &SelfInfo::onModifyInfoError},
                  {103, &SelfInfo::onModifySucess},
                  {142, &SelfInfo::onModifySucess},
                  {205, &SelfInfo::onModifySucess}};
    updateUserInfo();
    return true;
}

void SelfInfo::onGameEvent(int, int eventId, void* data) {
    // find() rather than operator[]: the latter would insert a null member pointer for each id
    // without a handler, and the call below would go through it.
    auto handler = m_eventMap.find(eventId);
    if (handler != m_eventMap.end()) (this->*handler->second)(data);
}

// Reads every value afresh, so it can run any number of times. Without a manager it returns early
// and the labels keep what they showed before.
void SelfInfo::updateUserInfo() {
    IGameManager* manager = gameManager();
    if (!manager) return;
    UserInfo user = manager->getUserInfo();
    int userId = manager->getUserId();
    setLabel(m_pLabDHQ, manager->getFares());
    setLabel(m_pLabYXD, user.gameInfo.Coin);
    setLabel(m_pLabWin, user.gameInfo.Win);
    setLabel(m_pLabLoss, user.gameInfo.Loss);
    setLabel(m_pLabID, userId);
    setLabel(m_pLabPoints, user.gameInfo.Points);
    GameInfoSave* save = GameInfoSave::instance();
    // Nickname and head come from GameInfoSave under the user id, not from the UserInfo read
    // above. The name is cut for display only; onUpdateNickName compares against the full stored
    // one.
    setLabel(m_pLabNickname, splitHeadString(save->getNickName(userId).c_str(), kNameWidth, ".."));
    m_head.show(shownHeadIndex(save->getHeadIndex(userId)));
}

void SelfInfo::onModifyInfoError(void* data) {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    // The payload is read as a C string, which holds only for the event mapped to this handler.
    // Null data or a missing platform object drops the toast.
    if (plat && data) plat->doAction(HostAction::Toast, static_cast<const char*>(data));
}

void SelfInfo::onModifySucess(void*) {
    updateUserInfo();
}

// Runs when the head picker reports its choice. The shown head stays as it is until a success
// event triggers the refresh.
void SelfInfo::onUpdateHead(engine::Node* headPicker) {
    auto* picker = dynamic_cast<ChangeHead*>(headPicker);
    IGameManager* manager = gameManager();
    if (!picker || !manager) return;
    int index = picker->getSelectedIndex();
    // The second argument follows from the parity of the index: index 4 sends "M" and "4", index 3
    // sends "F" and "3". The nickname argument stays empty.
    manager->reqModifyUserInfo("", index % 2 == 0 ? "M" : "F", int2string(index));
}

void SelfInfo::onUpdateNickName(engine::Node* nickNameDialog) {
    auto* dialog = dynamic_cast<ChangeNickName*>(nickNameDialog);
    IGameManager* manager = gameManager();
    if (!dialog || !manager) return;
    const std::string& nickName = dialog->getNickName();
    // An unchanged nickname sends no request. The other two arguments stay empty, the counterpart
    // of the empty nickname in onUpdateHead.
    if (nickName != GameInfoSave::instance()->getNickName(manager->getUserId()))
        manager->reqModifyUserInfo(nickName, "", "");
}

void SelfInfo::onClickClose(engine::Ref*, engine::TouchEventType type) {
    // Leaving the parent can drop the last reference to this pop-up, so no member may be used
    // after this call.
    if (ended(type)) removeFromParentAndCleanup(true);
}

void SelfInfo::onClickChangeID(engine::Ref*, engine::TouchEventType type) {
    if (!ended(type)) return;
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (!plat || !g_pGameConfig) return;
    // The platform object gets the current game id and login address before login() is called on
    // it.
    plat->init(g_pGameConfig->getGameID(), g_pGameConfig->getPlatLoginUrl());
    plat->login(false);
}

void SelfInfo::onClickBuyCoins(engine::Ref*, engine::TouchEventType type) {
    if (!ended(type)) return;
    BaseGamePlat* plat = g_lobby.getGamePlat();
    IGameManager* manager = gameManager();
    if (!plat || !manager) return;
    std::map<int, ItemInfo> goods = plat->getGoodsItems();
    // Guards the begin() below, which must not be dereferenced on an empty map. A std::map is
    // ordered by key, so the item bought is the one with the lowest key: with keys 3, 1 and 7 it
    // is the item under 1.
    if (goods.empty()) return;
    // The base screen under the pop-up keeps the reason for its payment dialog.
    if (auto* lobby = dynamic_cast<BaseLayer*>(getParent()))
        lobby->setPayReason(g_pLangUtil ? g_pLangUtil->getStr("PAY_REASON_2") : std::string());
    plat->buyItemWithDlg(1, goods.begin()->second.goodsid, manager->getUserId(), "", "", false,
                         true, kPaySceneProfile, "", 0);
}

void SelfInfo::onClickDHQ(engine::Ref*, engine::TouchEventType type) {
    if (!ended(type)) return;
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (plat && g_pGameConfig)
        plat->newExchangeFare(g_pGameConfig->getExchangeUrl(), "tmp_smallgreen_1", "");
}

void SelfInfo::onClickHead(engine::Ref*, engine::TouchEventType type) {
    if (ended(type))
        openChild(ChangeHead::create(), engine::callfuncNSelector(&SelfInfo::onUpdateHead),
                  kHeadBackdropTag);
}

void SelfInfo::onClickChangeNickname(engine::Ref*, engine::TouchEventType type) {
    if (ended(type))
        openChild(ChangeNickName::create(), engine::callfuncNSelector(&SelfInfo::onUpdateNickName),
                  kNickNameBackdropTag);
}

// A template because setTarget is called on the concrete dialog type. Its definition can stay in
// this source file since the calls above are its users.
template <class Dialog>
void SelfInfo::openChild(Dialog* dialog, engine::SEL_CallFuncN callback, int backdropTag) {
    // A create() that gave null ends here, and the pop-up stays as it was.
    if (!dialog) return;
    dialog->setTarget(this, callback);
    addChild(dialog, kPickerZ);
    runPopupBounce(dialog, backdropTag, kBackdropScale);
}
