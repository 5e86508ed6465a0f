// Web pages, sharing, social login and video of BaseGamePlat: signed
// addresses and fire-and-forget host actions.
#include "BaseGamePlat.h"

#include "CMD5Encrypt.h"
#include "HostActions.h"
#include "Log.h"
#include "PlatJson.h"
#include "UrlText.h"
#include "Utils.h"

namespace {

constexpr size_t kMaxAddress = 1023;

using UrlText::encode;

// "name=value" pairs after base and "?", values encoded, the whole cut after
// 1023 characters.
std::string address(const std::string& base,
                    const std::vector<std::pair<const char*, std::string>>& pairs) {
    std::string url = base + "?";
    bool first = true;
    for (const auto& pair : pairs) {
        if (!first) url += "&";
        first = false;
        url += pair.first;
        url += "=";
        url += encode(pair.second);
    }
    return UrlText::cut(url, kMaxAddress);
}

std::string idList(const std::vector<int>& ids) {
    std::string list;
    for (size_t i = 0; i < ids.size(); ++i) list += (i ? "," : "") + int2string(ids[i]);
    return UrlText::cut(list, 30);
}

void logAddress(const std::string& url) {
    engine::log("%s", UrlText::forLog(url).c_str());
}

}  // namespace

std::string BaseGamePlat::versionAnswer() {
    return doAction(HostAction::AppVersion, "");
}

std::string BaseGamePlat::channelAnswer() {
    return doAction(HostAction::Channel, "");
}

std::string BaseGamePlat::signedText(const std::vector<std::string>& fields, size_t limit) {
    std::string text;
    for (const std::string& field : fields) text += field + ".";
    text = UrlText::cut(text + m_signKey, limit);
    return CMD5Encrypt::EncryptData(reinterpret_cast<const unsigned char*>(text.c_str()));
}

std::string BaseGamePlat::getExchangeFareUrl(std::string base, std::string type) {
    std::string version = versionAnswer();
    std::string channel = channelAnswer();
    std::string uid = int2string(currentUser().userId);
    std::string sign = signedText({int2string(m_gameId), uid}, 126);
    std::string url = address(base, {{"gameid", int2string(m_gameId)},
                                     {"uid", uid},
                                     {"sign", sign},
                                     {"version", version},
                                     {"channelid", channel},
                                     {"type", type}});
    logAddress(url);
    return url;
}

std::string BaseGamePlat::getNoticeUrl(std::string base, std::string type) {
    std::string channel = channelAnswer();
    std::string version = versionAnswer();
    return address(base, {{"gameid", int2string(m_gameId)},
                          {"channelid", channel},
                          {"version", version},
                          {"uid", int2string(currentUser().userId)},
                          {"type", type}});
}

std::string BaseGamePlat::getMoreGameUrl(std::string base, std::string type) {
    return getNoticeUrl(base, type);
}

std::string BaseGamePlat::getFullUrl(std::string base, std::string type, std::string templ,
                                     std::string rgb) {
    std::string channel = channelAnswer();
    std::string version = versionAnswer();
    return address(base, {{"gameid", int2string(m_gameId)},
                          {"channelid", channel},
                          {"version", version},
                          {"uid", int2string(currentUser().userId)},
                          {"type", type},
                          {"template", templ},
                          {"rgb", rgb}});
}

std::string BaseGamePlat::getGameHelpUrl(std::string base, std::string type) {
    std::string info1 = doAction(HostAction::DeviceInfo1, "");
    std::string info2 = doAction(HostAction::DeviceInfo2, "");
    std::string info3 = doAction(HostAction::DeviceInfo3, "");
    std::string version = versionAnswer();
    std::string channel = channelAnswer();
    std::string mobileInfo = UrlText::cut(info1 + "|" + info2 + "|" + info3 + "|" +
                                              int2string(m_gameId) + "|" + version + "|" + channel,
                                          127);
    std::string uid = int2string(currentUser().userId);
    std::string sign = signedText({uid, mobileInfo}, 254);
    std::string url =
        address(base, {{"uid", uid}, {"mobileInfo", mobileInfo}, {"sign", sign}, {"type", type}});
    logAddress(url);
    return url;
}

std::string BaseGamePlat::getActivityUrl(std::string base, std::vector<int> ids) {
    std::string gameId = int2string(m_gameId);
    std::string uid = int2string(currentUser().userId);
    std::string list = idList(ids);
    std::string signChannel = channelAnswer();
    std::string signVersion = versionAnswer();
    std::string sign = signedText({gameId, uid, signChannel, signVersion, list}, 1022);
    std::string channel = channelAnswer();
    std::string version = versionAnswer();
    std::string url = address(base, {{"gameid", gameId},
                                     {"channel", channel},
                                     {"uid", uid},
                                     {"version", version},
                                     {"isshow", list},
                                     {"sign", sign}});
    logAddress(url);
    return url;
}

std::string BaseGamePlat::getActivationUrl(std::string base, std::string type) {
    PlatUserInfo user = currentUser();
    std::string gameId = int2string(m_gameId);
    std::string uid = int2string(user.userId);
    std::string expire = llong2string(static_cast<long long>(user.time) + 3600);
    std::string sign = signedText({gameId, uid, channelAnswer(), expire}, 254);
    std::string channel = channelAnswer();
    std::string version = versionAnswer();
    std::string url = address(base, {{"gameId", gameId},
                                     {"userId", uid},
                                     {"channel", channel},
                                     {"expireTime", expire},
                                     {"sign", sign},
                                     {"version", version},
                                     {"type", type}});
    logAddress(url);
    return url;
}

void BaseGamePlat::exchangeFare(std::string base, int, std::string type) {
    doAction(HostAction::OpenBrowser, getExchangeFareUrl(base, type));
}

void BaseGamePlat::showNotice(std::string base, std::string type) {
    doAction(HostAction::OpenBrowser, getNoticeUrl(base, type));
}

void BaseGamePlat::moreGame(std::string base, std::string type) {
    doAction(HostAction::MoreGamesPage, getMoreGameUrl(base, type));
}

void BaseGamePlat::gameHelp(std::string base, int, std::string type) {
    doAction(HostAction::OpenBrowser, getGameHelpUrl(base, type));
}

void BaseGamePlat::activity(std::string base, int, std::vector<int> ids) {
    doAction(HostAction::OpenBrowser, getActivityUrl(base, ids));
}

void BaseGamePlat::activation(std::string base, std::string type) {
    doAction(HostAction::OpenBrowser, getActivationUrl(base, type));
}

void BaseGamePlat::newExchangeFare(std::string base, std::string templ, std::string type) {
    std::string version = versionAnswer();
    std::string channel = channelAnswer();
    std::string uid = int2string(currentUser().userId);
    std::string sign = signedText({int2string(m_gameId), uid}, 126);
    std::string url = address(base, {{"gameid", int2string(m_gameId)},
                                     {"uid", uid},
                                     {"sign", sign},
                                     {"version", version},
                                     {"channelid", channel},
                                     {"type", type},
                                     {"template", templ}});
    logAddress(url);
    doAction(HostAction::WebView, url);
}

void BaseGamePlat::showWebView(std::string base, std::string templ, std::string rgb) {
    if (base.empty()) {
        doAction(HostAction::WebView, "");
        return;
    }
    std::string gameId = int2string(m_gameId);
    std::string uid = int2string(currentUser().userId);
    std::string signChannel = channelAnswer();
    std::string signVersion = versionAnswer();
    std::string sign = signedText({gameId, uid, signChannel, signVersion}, 254);
    std::string channel = channelAnswer();
    std::string version = versionAnswer();
    std::string url = address(base, {{"gameid", gameId},
                                     {"channel", channel},
                                     {"uid", uid},
                                     {"version", version},
                                     {"sign", sign},
                                     {"template", templ},
                                     {"rgb", rgb}});
    logAddress(url);
    doAction(HostAction::WebView, url);
}

void BaseGamePlat::dataReport(std::string base, std::string report) {
    doAction(HostAction::DataReport, UrlText::cut(base + "?bills=" + encode(report), kMaxAddress));
}

void BaseGamePlat::popWebView(bool show, std::string url, int x, int y, int width, int height) {
    if (!show) {
        doAction(HostAction::PopWebView, "");
        return;
    }
    Json::Value json(Json::objectValue);
    json["x"] = x;
    json["y"] = y;
    json["width"] = width;
    json["height"] = height;
    json["url"] = url;
    std::string text = PlatJson::write(json);
    engine::log("show web view :%s", UrlText::forLog(text).c_str());
    doAction(HostAction::PopWebView, text);
}

bool BaseGamePlat::existMoreGame(std::string& url) {
    std::string answer = doAction(HostAction::MoreGamesOffer, "");
    engine::log("more game :%s", answer.c_str());
    Json::Value json;
    if (!PlatJson::parse(answer, &json)) return false;
    url = PlatJson::text(json, "url");
    const Json::Value* ret = PlatJson::member(json, "ret");
    return ret && ret->isNumeric() && !ret->isBool() && ret->asDouble() == 0.0;
}

void BaseGamePlat::queryGameFriendsInfo() {
    doAction(HostAction::QueryFriends, "");
}

namespace {

// A JSON object of texts (and the odd number or flag), in argument order.
struct ShareJson {
    Json::Value value{Json::objectValue};
    ShareJson& text(const char* key, const std::string& v) {
        value[key] = v;
        return *this;
    }
    ShareJson& number(const char* key, int v) {
        value[key] = v;
        return *this;
    }
    ShareJson& flag(const char* key, bool v) {
        value[key] = v;
        return *this;
    }
};

// Logs "<operation>:<json>" and sends the JSON as the host action.
void sendShare(IGamePlat& plat, const char* operation, platActionID action,
               const ShareJson& json) {
    std::string text = PlatJson::write(json.value);
    engine::log("%s:%s", operation, text.c_str());
    plat.doAction(action, text);
}

}  // namespace

void BaseGamePlat::sendToQQGameFriend(std::string title, std::string summary, std::string openId,
                                      std::string targetUrl, std::string imageUrl, int act,
                                      std::string previewText, std::string gameTag) {
    sendShare(*this, "sendToQQGameFriend", HostAction::ShareQQFriend,
               ShareJson()
                   .text("title", title)
                   .text("summary", summary)
                   .text("openId", openId)
                   .text("targetUrl", targetUrl)
                   .text("imageUrl", imageUrl)
                   .number("act", act)
                   .text("previewText", previewText)
                   .text("gameTag", gameTag));
}

void BaseGamePlat::sendToWXGameFriend(std::string title, std::string description,
                                      std::string openId, std::string messageExt,
                                      std::string thumbMediaId, std::string mediaTagName,
                                      std::string msdkExtInfo) {
    sendShare(*this, "sendToWXGameFriend", HostAction::ShareWXFriend,
               ShareJson()
                   .text("title", title)
                   .text("description", description)
                   .text("openId", openId)
                   .text("messageExt", messageExt)
                   .text("thumbMediaId", thumbMediaId)
                   .text("mediaTagName", mediaTagName)
                   .text("msdkExtInfo", msdkExtInfo));
}

void BaseGamePlat::sendToQQ(std::string scene, std::string title, std::string desc,
                            std::string url, std::string imgUrl, int imgUrlLen) {
    sendShare(*this, "sendToQQ", HostAction::ShareQQ,
               ShareJson()
                   .text("scene", scene)
                   .text("title", title)
                   .text("desc", desc)
                   .text("url", url)
                   .text("imgUrl", imgUrl)
                   .number("imgUrlLen", imgUrlLen));
}

void BaseGamePlat::sendToWeiXin(std::string title, std::string desc, std::string mediaTagName,
                                std::string thumbImgUrl, std::string messageExt) {
    sendShare(*this, "sendToWeiXin", HostAction::ShareWeiXin,
               ShareJson()
                   .text("title", title)
                   .text("desc", desc)
                   .text("mediaTagName", mediaTagName)
                   .text("thumbImgUrl", thumbImgUrl)
                   .text("messageExt", messageExt));
}

void BaseGamePlat::sendToWeixinWithPhoto(std::string scene, std::string mediaTagName,
                                         std::string imgUrl, std::string messageExt,
                                         std::string messageAction) {
    sendShare(*this, "sendToWeixinWithPhoto", HostAction::SharePhoto,
               ShareJson()
                   .text("scene", scene)
                   .text("mediaTagName", mediaTagName)
                   .text("imgUrl", imgUrl)
                   .text("messageExt", messageExt)
                   .text("messageAction", messageAction));
}

void BaseGamePlat::msdkLogin(std::string subSdkName, bool isLogin) {
    sendShare(*this, "msdkLogin", HostAction::SocialLogin,
               ShareJson().text("sdkName", "MSDK").text("subSdkName", subSdkName).flag("isLogin", isLogin));
}

void BaseGamePlat::loginViedoBinding(std::string seq, int position, int videoCount) {
    Json::Value json(Json::objectValue);
    json["seq"] = seq;
    json["position"] = position;
    json["videoCount"] = videoCount;
    doAction(HostAction::VideoBind, PlatJson::write(json));
}

namespace {

std::string videoJson(int position, int state, int viewId, const videoInfo& rect) {
    Json::Value json(Json::objectValue);
    json["location"]["x"] = rect.x;
    json["location"]["y"] = rect.y;
    json["location"]["w"] = rect.w;
    json["location"]["h"] = rect.h;
    json["state"] = state;
    json["viewId"] = viewId;
    json["position"] = position;
    return PlatJson::write(json);
}

}  // namespace

void BaseGamePlat::openViedo(int position, int state, int viewId, videoInfo rect) {
    std::string text = videoJson(position, state, viewId, rect);
    engine::log("openViedo %s", text.c_str());
    doAction(HostAction::VideoOpen, text);
}

void BaseGamePlat::openSelfViedo(int position, int state, int viewId, videoInfo rect) {
    std::string text = videoJson(position, state, viewId, rect);
    engine::log("openSelfViedo %s", text.c_str());
    doAction(HostAction::VideoOpenOwn, text);
}

void BaseGamePlat::logoutViedo() {
    doAction(HostAction::VideoLeave, "");
}
