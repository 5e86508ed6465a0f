// The web requests the manager makes (configuration document, profile
// change, activities, switches, web shop item, cheap items), what it does
// with their answers, and the local paths of head pictures. Answers arrive on
// the main thread; their events are queued.
#include "GameManager.h"

#include <json/json.h>

#include "ActiveConfig.h"
#include "FileUtils.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameServer.h"
#include "HttpGetImg.h"
#include "Log.h"
#include "ModifyUserInfo.h"
#include "ReqCheapItemCfg.h"
#include "ReqGameConfig.h"
#include "ReqWebItemCfg.h"
#include "SwitchInfo.h"
#include "Utils.h"
#include "WebQuery.h"

namespace {
// Used for both the web item and the cheap item request: the host answers one action with the
// query text for either.
constexpr platActionID kActionWebItemQuery = 59;
// Asks the host for the local file of a head picture; getHeadPath takes an empty answer to mean
// that there is none yet.
constexpr platActionID kActionHeadPicture = 54;
// Marks a picture that ships with the game. getHeadPath looks for it anywhere in the address and
// takes what follows the last equals sign as the id.
const char kBuiltInHead[] = "mirzel://cg/user/head?id=";
}  // namespace

// Server configuration document.
void GameManager::reqConfigInfo(std::string channel, std::string /*version*/) {
    engine::log("GameManager:%s enter", "reqConfigInfo");
    // A document that was parsed once is not fetched again. This event is fired directly, so
    // listeners run before reqConfigInfo returns, while the answer to a real fetch comes later
    // through the message queue.
    if (m_configLoaded) {
        engine::log("the config info is exist");
        fireEvent(0, 208, true);
        return;
    }
    std::string base = g_pGameConfig ? g_pGameConfig->getGameConfigUrl() : "";
    int gameId = g_pGameConfig ? g_pGameConfig->getGameID() : -1;
    int confVersion = g_pGameConfig ? g_pGameConfig->m_confVersion : -1;
    // Game id 12, version 3 and channel "abc" give "12_V3.xml?channelid=abc". The channel is
    // encoded because a character such as & in it would otherwise start a new query parameter.
    std::string tail = formatCut(63, "%d_V%d.xml?channelid=%s", gameId, confVersion,
                                 encodeQueryValue(channel).c_str());
    std::string url = base + tail;
    engine::log("the config url :%s", url.c_str());
    // The request object is made on first use and kept as a member, so it outlives this call while
    // the answer is on its way.
    if (!m_pReqGameConfig) m_pReqGameConfig.reset(new ReqGameConfig());
    m_pReqGameConfig->setWebCallBack(this);
    m_pReqGameConfig->setWebBase("", m_packageName);
    m_pReqGameConfig->reqGameConfig(url);
}

// Only a parse result of 1 sets m_configLoaded. After a bad document the flag stays false, so the
// next reqConfigInfo fetches again. Success and failure share event 208 and differ in its bool.
void GameManager::onGameConfig(std::string document) {
    engine::log("%s enter", "onGameConfig");
    bool ok = g_pGameConfig &&
              g_pGameConfig->parseGameConfig(document.data(), document.size()) == 1;
    if (ok) m_configLoaded = true;
    pushManagerMsg(ManagerMessage::ofBool(208, 0, ok));
}

void GameManager::onGameConfigFailed() {
    engine::log("%s enter", "onGameConfigFailed");
    pushManagerMsg(ManagerMessage::ofBool(208, 0, false));
}

// Profile change.
void GameManager::reqModifyUserInfo(std::string nickName, std::string gender, std::string icon) {
    if (!g_pGameConfig) {
        engine::log("error:the game config is null");
        return;
    }
    // The address is read from the configuration only when the object is first made; later calls
    // keep it. The callback is set on each call.
    if (!m_pModifyUserInfo) {
        m_pModifyUserInfo.reset(new ModifyUserInfo());
        m_pModifyUserInfo->setWebBase(g_pGameConfig->getModifyUserInfoUrl(), m_packageName);
    }
    m_pModifyUserInfo->setWebCallBack(this);
    m_pModifyUserInfo->reqModifyUserInfo(getUserId(), m_gameId, nickName, gender, icon);
}

// ret tells which field the web server changed: 0 the nickname, 1 the gender, 2 the head number, 3
// the picture address. text is then the new value. With -1 it is the text for event 204, and
// nothing is stored or sent to the game server.
void GameManager::onModifyRet(int ret, std::string text) {
    engine::log("%s enter ret:%d msg:%s", "onModifyRet", ret, text.c_str());
    GameInfoSave* save = GameInfoSave::instance();
    int userId = getUserId();
    switch (ret) {
        case -1:
            pushManagerMsg(ManagerMessage::ofText(204, 0, text));
            return;
        case 0:
            m_userInfo.baseInfo.NikeName = text;
            save->setNickName(userId, text);
            break;
        case 1:
            // Any text other than "F" is stored as male, an empty one included.
            save->setMan(userId, text != "F");
            break;
        case 2:
            m_userInfo.baseInfo.PicUrl = text;
            // PicUrl keeps the head number as text while the saved setting takes it as a number:
            // "5" is saved as 5.
            save->setHeadIndex(userId, string2int(text));
            break;
        case 3:
            m_userInfo.baseInfo.PicUrl2 = text;
            save->setHeadurl(userId, text);
            break;
        default:
            break;
    }
    // Built after the switch so that it holds the new value along with the unchanged fields. The
    // sex is read back from the saved settings because m_userInfo is not touched for a gender
    // change.
    UserChangeInfo change;
    change.PicUrl = m_userInfo.baseInfo.PicUrl;
    change.PicUrl2 = m_userInfo.baseInfo.PicUrl2;
    change.NickName = m_userInfo.baseInfo.NikeName;
    change.Sex = save->isMan(userId) ? 1 : 0;
    reqChangeUserInfo(change);
    pushManagerMsg(ManagerMessage::ofText(205, 0, text));
}

// Activities.
void GameManager::reqActiveConf(std::string channel, int version) {
    if (!m_pActiveConfig) m_pActiveConfig.reset(new ActiveConfig());
    m_pActiveConfig->setWebCallBack(this);
    m_pActiveConfig->setWebBase(g_pGameConfig ? g_pGameConfig->getWebUrl("activeconfurl") : "",
                                m_packageName);
    m_pActiveConfig->reqConfig(m_gameId, channel, version, getUserId());
}

void GameManager::onActiveConfig(ActiveConfigList list) {
    // The copy for the cache has to come first: the next line moves list into the message, after
    // which its content can no longer be relied on.
    m_activeConfigs = list;
    pushManagerMsg(ManagerMessage::ofRecord(210, 0, std::move(list)));
}

// The cached activities stay as they were, so an earlier list survives a failed request.
void GameManager::onActiveConfigFailed() { pushManagerMsg(ManagerMessage::none(209, 0)); }

// Feature switches.
void GameManager::reqSwitchConf(std::string channel, int gameVersion, int apkVersion) {
    if (!m_pSwitchInfo) m_pSwitchInfo.reset(new SwitchInfo());
    m_pSwitchInfo->setWebCallBack(this);
    m_pSwitchInfo->setWebBase(g_pGameConfig ? g_pGameConfig->getWebUrl("switchurl") : "",
                              m_packageName);
    m_pSwitchInfo->reqSwitchInfo(m_gameId, channel, gameVersion, apkVersion, getUserId());
}

// Result 1 stores the switches and queues event 211, -1 only queues 212, and other results are
// ignored. The shared payment data is filled before the event is queued, so a listener can already
// use getPayBtnContentType. Moving sw comes last because the lines above still read it.
void GameManager::onReqSwitchRet(int ret, Switch sw) {
    if (ret == 1) {
        SDKGloableData* data = SDKGloableData::getInstance();
        data->setSceneVector(sw.sceneSwitch);
        data->setScenePayType(sw.scenePaytype);
        data->setPayButtonContent(sw.payBtnContent);
        m_switch = sw;
        pushManagerMsg(ManagerMessage::ofRecord(211, 0, std::move(sw)));
    } else if (ret == -1) {
        pushManagerMsg(ManagerMessage::none(212, 0));
    }
}

// Reads from the request object, not from m_switch. Until reqSwitchConf has been called there is
// no such object and the answer is "".
std::string GameManager::getSwitchByKey(std::string key) {
    return m_pSwitchInfo ? m_pSwitchInfo->getSwitchByKey(key) : "";
}

int GameManager::getPayBtnContentType(paySceneID scene) {
    return SDKGloableData::getInstance()->getPayBtnContentType(scene);
}

// Web shop item and cheap items. The query text comes from the host.
void GameManager::reqWebItemCfg(int paySceneId, int extra) {
    // The host is asked before the configuration is tested, so the action runs even when no
    // request follows.
    std::string query = doAction(kActionWebItemQuery, "");
    engine::log("Commomdata:%s", query.c_str());
    if (!g_pGameConfig) {
        engine::log("error:the game config is null");
        return;
    }
    if (!m_pReqWebItemCfg) {
        m_pReqWebItemCfg.reset(new ReqWebItemCfg());
        m_pReqWebItemCfg->setWebBase(g_pGameConfig->getWebUrl("webitemurl"), m_packageName);
    }
    m_pReqWebItemCfg->setWebCallBack(this);
    m_pReqWebItemCfg->reqWebItemInfo(paySceneId, query, extra);
}

// Both outcomes carry the item, so a listener of the failure event 214 can read it too; the cheap
// item failure 216 carries nothing.
void GameManager::onReqWebItemInfoRet(int ret, WebItem item) {
    if (ret == 1) pushManagerMsg(ManagerMessage::ofRecord(213, 0, std::move(item)));
    else if (ret == -1) pushManagerMsg(ManagerMessage::ofRecord(214, 0, std::move(item)));
}

void GameManager::reqCheapItemCfg() {
    std::string query = doAction(kActionWebItemQuery, "");
    if (!g_pGameConfig) {
        engine::log("error:the game config is null");
        return;
    }
    if (!m_pReqCheapItemCfg) {
        m_pReqCheapItemCfg.reset(new ReqCheapItemCfg());
        m_pReqCheapItemCfg->setWebBase(g_pGameConfig->getWebUrl("cheapitemurl"), m_packageName);
    }
    m_pReqCheapItemCfg->setWebCallBack(this);
    m_pReqCheapItemCfg->reqCheapItemInfo(query);
}

void GameManager::onReqCheapGiftRet(int ret, CheapItem item) {
    if (ret == 1) pushManagerMsg(ManagerMessage::ofRecord(215, 0, std::move(item)));
    else if (ret == -1) pushManagerMsg(ManagerMessage::none(216, 0));
}

// The list lives in the request object, so it is empty until reqCheapItemCfg has made one.
std::vector<CheapItem> GameManager::getCheapItem() {
    return m_pReqCheapItemCfg ? m_pReqCheapItemCfg->getCheapItemInfo() : std::vector<CheapItem>();
}

// Head pictures.
void GameManager::setHeadPath(std::string path) { m_headPath = path; }

// Returns a path at once and does not wait for the network. It tries a built-in picture, then a
// file the host already has, and only then starts a download, for which onGetPicRet reports the
// real path later.
std::string GameManager::getHeadPath(std::string headUrl, int userId, int headIndex) {
    engine::log("GameManager::getHeadPath   userid= %d ,headindex =%d headurl =%s", userId,
                headIndex, headUrl.c_str());
    std::string builtIn = m_headPath + "/head_" + int2string(headIndex) + ".png";
    // For the own user the saved address, which onModifyRet writes, wins over the caller's; an
    // empty one leaves the caller's in place.
    if (userId == getUserId()) {
        std::string stored = GameInfoSave::instance()->getHeadurl(userId);
        if (!stored.empty()) headUrl = stored;
    }
    if (headUrl.find(kBuiltInHead) != std::string::npos) {
        // The id becomes part of a file name: one that could leave the folder
        // gives the head number instead.
        std::string id = headUrl.substr(headUrl.rfind('=') + 1);
        engine::log("GameManager::getHeadPath no headurl");
        if (id.find('/') != std::string::npos || id.find("..") != std::string::npos) return builtIn;
        // With folder "res", an address ending in "head?id=7" gives "res/head_7.png", whatever
        // headIndex says.
        return m_headPath + "/head_" + id + ".png";
    }
    // Text without a slash cannot be a web address, so an empty string or a bare "5" ends here
    // with the picture for headIndex.
    if (headUrl.find('/') == std::string::npos) {
        engine::log("GameManager::getHeadPath no headurl");
        return builtIn;
    }
    Json::Value root;
    root["path"] = engine::FileUtils::getInstance().getWritablePath() + "Head";
    // The name the downloader stores the picture under, so the host finds it.
    root["file_name"] = HttpGetImg::fileNameOf(headUrl);
    root["new_folder"] = getData();
    Json::FastWriter writer;
    std::string json = writer.write(root);
    engine::log("fast_writer.write(root) %s", json.c_str());
    std::string real = doAction(kActionHeadPicture, json);
    engine::log("realpath    %s", real.c_str());
    if (!real.empty()) return real;

    HttpGetImg::instance()->setWebCallBack(this);
    // Records that the shared downloader now holds a pointer to this manager.
    m_headCallbackSet = true;
    HttpGetImg::instance()->GetHttpImg(headUrl, userId);
    engine::log("GameManager::getHeadPath no headurl");
    return builtIn;
}

// Fired directly and not queued, because picture is a local whose address is good only during the
// call. Listeners must copy the path.
void GameManager::onGetPicRet(int, int userId, std::string path) {
    HeadPicture picture{userId, path};
    fireEvent(0, 560, static_cast<void*>(&picture));
}
