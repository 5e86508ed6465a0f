// The base screen's road from the configuration document through the host
// login and the server login to the lobby, and what ends it early: a lost
// connection, a login elsewhere. Also the records the manager hands over
// (game-server configuration, mails) and entering a table.
#include "BaseLayer.h"

#include <cstdlib>
#include <string>

#include "BaseGamePlat.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GameStrings.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "LangUtil.h"
#include "Log.h"
#include "SceneControl.h"
#include "XMLParse.h"

namespace {

constexpr int kLobbyLayer = 0;
// Past the scene switch's 500 ms debounce.
constexpr float kLobbyRetrySeconds = 0.6f;
constexpr int kGameLayer = 100;
// The rooms a player can be sent into.
constexpr int kFirstRoom = 1;
constexpr int kLastRoom = 10;
// The change kind of a user-info change that added coins.
constexpr int kCoinsAddedChange = 27;

GameSDK* sdk() {
    return g_lobby.getGameSDK();
}

// The manager, or null before Game::initGame has made the holder.
IGameManager* manager() {
    GameSDK* holder = sdk();
    return holder ? holder->getGameManager() : nullptr;
}

std::string hostAction(platActionID id, const std::string& text = "") {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    return plat ? plat->doAction(id, text) : std::string();
}

void toast(const std::string& text) {
    hostAction(HostAction::Toast, text);
}

void toLobby(SceneAction action, bool debounce) {
    SceneControl::instance()->changeScene({SCENE_REPLACE, kLobbyLayer, action}, debounce);
}

bool dataWord(void* data) {
    return reinterpret_cast<intptr_t>(data) != 0;
}

}  // namespace

void BaseLayer::onWebEventGetConfig(void* data) {
    m_bConfigLoaded = dataWord(data);
    scheduleOnce(engine::scheduleSelector(&BaseLayer::onGetonfig), 0);
    loadSoundFromWeb();
}

void BaseLayer::onGetonfig(float) {
    engine::log("get config succed = %d", m_bConfigLoaded ? 1 : 0);
    g_lobby.setXmlParse(XMLParse::Instance());
    if (!m_bConfigLoaded) {
        loginFaild();
        return;
    }
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (!plat || !g_pGameConfig) return;
    std::string channel = plat->doAction(HostAction::Channel, "");
    engine::log("GameID = %d LoginUrl = %s", g_pGameConfig->getGameID(),
                g_pGameConfig->getPlatLoginUrl().c_str());
    plat->doAction(HostAction::UpdateAddress, g_pGameConfig->getVerUpdateUrl());
    plat->init(g_pGameConfig->getGameID(), g_pGameConfig->getPlatLoginUrl());
    plat->login(true);
    for (const GoodInfo& good : g_pGameConfig->getGoodsInfo(channel)) {
        ItemInfo item;
        item.goodsid = good.goodid;
        item.price = good.goodmoney;
        item.preprice = good.goodmoney;
        item.goodsname = good.goodname;
        item.goodsdesc = good.gooddesc;
        item.goodsfile = good.goodpic;
        item.coin = good.coin;
        item.goodtype = good.goodtype;
        item.flag = good.flag;
        plat->setItemInfo(item.goodsid, item);
    }
    plat->reqUsableBills();
    engine::log("%s exit", "onGetonfig");
}

void BaseLayer::onPlatEventAuth(void* data) {
    engine::log("%s enter", "onPlatEventAuth");
    if (data && sdk() && g_pGameConfig) {
        sdk()->init(g_pGameConfig->getGameID(), static_cast<PlatUserInfo*>(data));
        return;
    }
    onPlatAuthFailed();
    toast(g_pLangUtil ? g_pLangUtil->getStr("STR_ERROR_CODE:", "%d", 301) : std::string());
}

void BaseLayer::onPlatAuthFailed() {
    engine::log("%s enter", "onPlatAuthFailed");
    removeLoading();
    g_lobby.setLoginState(false);
}

void BaseLayer::onPlatLoginFailed(void*) {
    engine::log("%s enter", "onPlatLoginFailed");
    removeLoading();
    hostAction(HostAction::Channel);
    if (hostAction(HostAction::Channel).find("91") != std::string::npos)
        g_lobby.setLoginState(false);
}

void BaseLayer::onSvrEventLogin(void* data) {
    engine::log("%s enter", "onSvrEventLogin");
    if (reinterpret_cast<intptr_t>(data) == 0)
        loginSucess();
    else
        loginFaild();
}

void BaseLayer::loginSucess() {
    removeLoading();
    g_lobby.setLoginState(true);
    g_lobby.setShowActivity(true);
    if (IGameManager* m = manager()) {
        m->reqOnline();
        m->reqMailContent(0);
    }
    if (SceneControl::instance()->getCurrentLayer() != kLobbyLayer) {
        setloginSucess(true);
        if (getLoadingSucess() && getloginSucess()) toLobby(SCENE_ACTION_NONE, false);
    }
    reqActiveConfig();
}

void BaseLayer::reqActiveConfig() {
    std::string version = hostAction(HostAction::AppVersion);
    std::string channel = hostAction(HostAction::Channel);
    std::string gameVersion = hostAction(HostAction::GameVersion);
    IGameManager* m = manager();
    if (!m) return;
    m->reqActiveConf(channel, std::atoi(version.c_str()));
    m->reqSwitchConf(channel, std::atoi(gameVersion.c_str()), std::atoi(version.c_str()));
}

void BaseLayer::loginFaild() {
    removeLoading();
    g_lobby.setLoginState(false);
    toLobby(SCENE_ACTION_NONE, false);
}

void BaseLayer::onSvrEventNetErr(void*) {
    engine::log("------------------------------net error");
    onNetError();
}

void BaseLayer::onNetError() {
    removeLoading();
    g_lobby.setLoginState(false);
    leaveForLobby();
}

// 108 and 120 switch with the debounce, so that several of them make one
// switch. One that comes within the debounce of another change (a connection
// lost just after the game screen came) would be swallowed and leave the
// player on a screen with no connection behind it: once the debounce has
// passed, the switch is made if it is still due.
void BaseLayer::leaveForLobby() {
    toLobby(SCENE_ACTION_NONE, true);
    if (SceneControl::instance()->getCurrentLayer() != kLobbyLayer)
        scheduleOnce(engine::scheduleSelector(&BaseLayer::onLobbyStillDue), kLobbyRetrySeconds);
}

void BaseLayer::onLobbyStillDue(float) {
    if (g_lobby.getLoginState() || SceneControl::instance()->getCurrentLayer() == kLobbyLayer) return;
    engine::log("the lost connection's switch to the lobby came within the debounce: made now");
    toLobby(SCENE_ACTION_NONE, false);
}

void BaseLayer::onSvrEventLoginOtherPlace(void*) {
    removeLoading();
    toast(g_pLangUtil ? g_pLangUtil->getStr("OTHER_PLACE_LOGIN") : std::string());
    engine::log("login in other place");
    g_lobby.setLoginState(false);
    leaveForLobby();
}

void BaseLayer::onEnterTable(void*) {
    engine::log("%s enter", "onEnterTable");
    removeLoading();
    // An answer read just before the connection was lost comes after the
    // loss was told: its table is not opened on a connection that is gone.
    if (!g_lobby.getLoginState()) {
        engine::log("onEnterTable: the connection is lost, the table is not opened");
        return;
    }
    IGameManager* m = manager();
    if (!m) return;
    int sceneId = m->getEnterTableInfo().SenceID;
    if (sceneId < kFirstRoom || sceneId > kLastRoom) return;
    g_lobby.setSceneType(0);
    SceneControl::instance()->changeScene({SCENE_REPLACE, kGameLayer, SCENE_ACTION_FADE}, false);
    GameInfoSave::instance()->setIntegerForKey(KEY_GAME_SCENE_ID.c_str(), sceneId);
}

void BaseLayer::onGameCfg(void* data) {
    engine::log("%s enter", "onGameCfg");
    if (!data) return;
    const GsGameCfg& cfg = *static_cast<GsGameCfg*>(data);
    g_lobby.setGameCfg(cfg);
    std::vector<TableConfig> local = g_pGameConfig ? g_pGameConfig->getTableConfigs()
                                                   : std::vector<TableConfig>();
    // The rooms that are open: those of the local table the server lists,
    // with the server's limits.
    std::vector<TableConfig> open;
    for (const GsTableCfg& type : cfg.TtList) {
        for (const TableConfig& room : local) {
            if (room.scenetype != type.TypeID || room.flag <= 0) continue;
            TableConfig merged = room;
            merged.goldup = type.EnterCoinUpper;
            merged.goldlower = type.EnterCoinLower;
            merged.pourcoinup = type.PlayCoinUpper;
            merged.pourcoinlower = type.PlayCoinLower;
            merged.ticket = type.TipCoin;
            merged.peopleup = type.PlayerNumUpper;
            merged.peoplelower = type.PlayerNumLower;
            merged.skin = type.Blind;
            open.push_back(merged);
        }
    }
    g_lobby.setTableConfig(open);
}

void BaseLayer::onEventGetMail(void* data) {
    if (!data) return;
    const GameMailList& mails = *static_cast<GameMailList*>(data);
    g_lobby.setMailList(mails);
    int count = static_cast<int>(mails.Mail.size());
    if (count != g_lobby.getMailCount()) g_lobby.setShowMailCount(true);
    g_lobby.setMailCount(count);
}

void BaseLayer::onEventDelMail(void*) {
    if (IGameManager* m = manager()) m->reqMailContent(0);
}

void BaseLayer::onKeepLoginGet(void*) {
    coinMoveStart();
}

void BaseLayer::onVIPGet(void*) {
    coinMoveStart();
}

void BaseLayer::onUserInfoChange(void* data) {
    if (data && *static_cast<int*>(data) == kCoinsAddedChange) coinMoveStart();
}

void BaseLayer::onPlatPCBH(void*) {
    if (IGameManager* m = manager()) m->reqPcbh(1);
}
