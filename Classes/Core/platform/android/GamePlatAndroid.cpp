/*
 * Turns the game's login, exit and purchase calls into calls on one PlatformHost. A purchase looks
 * up the goods record, builds a JSON object on a shared set of members and sends it as text,
 * through pay for buyItem and through a host action for the others. The purchases that are given a
 * pay scene store it with its detail; buyWithThirdParty and getPayTypeBuyPayScene read that stored
 * pair, so their result depends on the purchase call made before them.
 */
#include "GamePlatAndroid.h"

#include <json/value.h>

#include "HostActions.h"
#include "JniPlatformHost.h"
#include "Log.h"
#include "PlatJson.h"
#include "PlatformHost.h"
#include "SDKGloableData.h"
#include "Utils.h"

namespace {

// The members every purchase JSON carries.
Json::Value purchaseJson(const ItemInfo& item, int count, int userId, int priorityMoney) {
    // The keys goodtype and goodsType differ by more than case and carry two separate fields of
    // the record, so neither can replace the other.
    Json::Value json(Json::objectValue);
    json["goodscount"] = count;
    json["goodsname"] = item.goodsname;
    json["price"] = item.price;
    json["preprice"] = item.preprice;
    json["goodsdesc"] = item.goodsdesc;
    json["goodsfile"] = item.goodsfile;
    json["coin"] = item.coin;
    json["goodtype"] = item.goodtype;
    json["flag"] = item.flag;
    json["itemtype"] = item.itemtype;
    json["goodsType"] = item.goodsType;
    json["priorityMoney"] = priorityMoney;
    json["userid"] = userId;
    return json;
}

// The purchase through the host's dialog and the direct one (which has no
// "needprotect").
Json::Value dialogJson(const ItemInfo& item, int count, int goodsId, int userId,
                       const std::string& note, const std::string& passfield, bool personalized,
                       paySceneID scene, const std::string& sceneDetail, int priorityMoney) {
    Json::Value json = purchaseJson(item, count, userId, priorityMoney);
    // The id goes out as text here, while buyItem and buyWithThirdParty send it as a number. The
    // host sees the difference in the JSON, so the two forms are not interchangeable.
    json["goodsid"] = int2string(goodsId);
    json["note"] = note;
    json["passfield"] = passfield;
    json["personalized"] = personalized;
    json["pay_scene_id"] = scene;
    json["scene_detail"] = sceneDetail;
    return json;
}

}  // namespace

// The constructors delegate in a chain, from no argument to a slot to a host and slot, so the
// members are set in one place.
GamePlatAndroid::GamePlatAndroid() : GamePlatAndroid(HostSlot::Take) {}

GamePlatAndroid::GamePlatAndroid(HostSlot slot)
    : GamePlatAndroid(JniPlatformHost::instance(), slot) {}

GamePlatAndroid::GamePlatAndroid(PlatformHost* host, HostSlot slot)
    : BaseGamePlat(slot), m_host(host) {}

GamePlatAndroid::~GamePlatAndroid() {
    // Must run first: once this body ends, m_sceneDetail is destroyed and virtual calls no longer
    // reach this class, so a host callback must not find the object after that.
    detachFromHost();
}

void GamePlatAndroid::login(bool flag) {
    m_host->login(flag);
}

void GamePlatAndroid::logout(bool flag) {
    m_host->logout(flag);
}

std::string GamePlatAndroid::doAction(platActionID id, std::string text) {
    // Only the id is logged, not the text. Calls that go to m_host directly, such as exitGame,
    // leave no such line.
    engine::log("do action actionid:%d", id);
    return m_host->action(id, text);
}

void GamePlatAndroid::exitGame(bool flag) {
    m_host->action(HostAction::ExitApp, flag ? "1" : "0");
}

bool GamePlatAndroid::isDrawerLocked() {
    // The host answers "0" for locked; any other answer, an empty one included, counts as not
    // locked.
    return doAction(HostAction::DrawerLocked, "") == "0";
}

void GamePlatAndroid::openCustomerServiceUrl(std::string base) {
    // The query starts with its own question mark, so base must not carry one already. Base "help"
    // with user 7 and game 3 gives help?uid=7&gameid=3&os=android.
    doAction(HostAction::OpenBrowser, base + "?uid=" + int2string(currentUser().userId) +
                                          "&gameid=" + int2string(m_gameId) + "&os=android");
}

void GamePlatAndroid::buyItem(int goodsId, int count, int userId, bool personalized,
                              paySceneID scene, std::string sceneDetail, int priorityMoney) {
    // Kept for later calls that take no scene of their own: buyWithThirdParty and
    // getPayTypeBuyPayScene.
    m_paySceneType = scene;
    m_sceneDetail = sceneDetail;
    engine::log("%s enter", "buyItem");
    engine::log("itemID:%d, count:%d, userid:%d", goodsId, count, userId);
    // Goods that are not configured give a default record, so the purchase is still sent, with the
    // given id and default details.
    ItemInfo item = getItemInfo(goodsId);
    Json::Value json = purchaseJson(item, count, userId, priorityMoney);
    json["goodsid"] = goodsId;
    json["gameid"] = m_gameId;
    json["note"] = "";
    json["personalized"] = personalized;
    json["pay_scene_id"] = scene;
    json["scene_detail"] = sceneDetail;
    engine::log("itemid:%d, count:%d, itemname:%s, pricce:%0.2f, gameid:%d, userid:%d", goodsId,
                count, item.goodsname.c_str(), item.preprice, m_gameId, userId);
    m_host->pay(PlatJson::write(json));
}

void GamePlatAndroid::buyItemWithDlg(int count, int goodsId, int userId, std::string note,
                                     std::string passfield, bool needprotect, bool personalized,
                                     paySceneID scene, std::string sceneDetail,
                                     int priorityMoney) {
    m_paySceneType = scene;
    m_sceneDetail = sceneDetail;
    Json::Value json = dialogJson(getItemInfo(goodsId), count, goodsId, userId, note, passfield,
                                  personalized, scene, sceneDetail, priorityMoney);
    // Added after dialogJson because the direct purchase shares that builder and must go out
    // without this member.
    json["needprotect"] = needprotect;
    std::string text = PlatJson::write(json);
    engine::log("buy item with dlg:%s", text.c_str());
    doAction(HostAction::PayWithDialog, text);
}

void GamePlatAndroid::buyItemDirect(int count, int goodsId, int userId, std::string note,
                                    std::string passfield, bool personalized, paySceneID scene,
                                    std::string sceneDetail, int priorityMoney) {
    m_paySceneType = scene;
    m_sceneDetail = sceneDetail;
    // A scene under control goes through the dialog instead, with needprotect false and
    // priorityMoney 0 whatever the caller passed. The return keeps the same purchase from being
    // sent a second time as a direct one.
    if (SDKGloableData::getInstance()->isControlPlayScene(scene)) {
        buyItemWithDlg(count, goodsId, userId, note, passfield, false, personalized, scene,
                       sceneDetail, 0);
        return;
    }
    std::string text =
        PlatJson::write(dialogJson(getItemInfo(goodsId), count, goodsId, userId, note, passfield,
                                   personalized, scene, sceneDetail, priorityMoney));
    engine::log("buy item with dlg:%s", text.c_str());
    doAction(HostAction::PayDirect, text);
}

void GamePlatAndroid::buyWithThirdParty(int goodsId, int count, int userId,
                                        std::string thirdPartyType, int priorityMoney) {
    ItemInfo item = getItemInfo(goodsId);
    Json::Value json = purchaseJson(item, count, userId, priorityMoney);
    json["goodsid"] = goodsId;
    json["gameid"] = m_gameId;
    json["note"] = "";
    // The scene is that of the last purchase call that named one; before any such call it is
    // kPaySceneInGame with an empty detail.
    json["pay_scene_id"] = m_paySceneType;
    json["scene_detail"] = m_sceneDetail;
    json["third_party_type"] = thirdPartyType;
    std::string text = PlatJson::write(json);
    engine::log("itemid:%d, count:%d, itemname:%s, pricce:%0.2f, gameid:%d, userid:%d", goodsId,
                count, item.goodsname.c_str(), item.preprice, m_gameId, userId);
    engine::log("buy item with dlg:%s", text.c_str());
    doAction(HostAction::PayThirdParty, text);
}

std::string GamePlatAndroid::getPayTypeBuyPayScene() {
    // Two steps: the settings name a pay type for the stored scene, then the host confirms that it
    // can be used. Without a type the host is not asked, and any answer but "1" gives an empty
    // string.
    std::string type = SDKGloableData::getInstance()->getPayType(m_paySceneType, m_sceneDetail);
    if (type.empty()) return "";
    return doAction(HostAction::PayTypeUsable, type) == "1" ? type : "";
}
