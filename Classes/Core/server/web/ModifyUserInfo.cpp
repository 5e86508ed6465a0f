#include "ModifyUserInfo.h"

#include <json/value.h>
#include <json/writer.h>

#include <utility>
#include <vector>

#include "CMD5Encrypt.h"
#include "GameInfoSave.h"
#include "IWeb.h"
#include "Log.h"
#include "Utils.h"
#include "WebJson.h"
#include "WebQuery.h"

const char* const kProfileSignKeySetting = "profile_sign_key";
// Must equal the key the profile service checks signatures with.
const char* const kDefaultProfileSignKey = "velkoraprofilesignkey20260101";

namespace {

constexpr long kExpirySeconds = 120;
const char kHeadAddressPrefix[] = "mirzel://cg/user/head?id=";

}  // namespace

std::string ModifyUserInfo::headAddressOf(const std::string& icon) {
    return icon.empty() ? std::string() : kHeadAddressPrefix + icon;
}

std::string ModifyUserInfo::profileJson(const std::string& nick, const std::string& gender,
                                        const std::string& icon) {
    Json::Value profile(Json::objectValue);
    if (!nick.empty()) profile["NickName"] = nick;
    if (!gender.empty()) profile["Gender"] = gender;
    if (!icon.empty()) {
        profile["Icon"] = icon;
        profile["DefineIcon"] = headAddressOf(icon);
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, profile) + "\n";
}

std::string ModifyUserInfo::signature(int userId, long expire) {
    std::string key =
        GameInfoSave::instance()->getStringForKey(kProfileSignKeySetting, kDefaultProfileSignKey);
    std::string text = std::to_string(userId) + "|" + std::to_string(expire) + "|" + key;
    return CMD5Encrypt::EncryptData(reinterpret_cast<const unsigned char*>(text.c_str()));
}

void ModifyUserInfo::reqModifyUserInfo(int userId, int gameId, std::string nick,
                                       std::string gender, std::string icon) {
    m_nick = std::move(nick);
    m_gender = std::move(gender);
    m_icon = std::move(icon);
    m_headAddress = headAddressOf(m_icon);

    long expire = gettime() + kExpirySeconds;
    std::string address = m_webBase + "?userID=" + std::to_string(userId) +
                          "&gameID=" + std::to_string(gameId) +
                          "&expireTime=" + std::to_string(expire) +
                          "&key=" + signature(userId, expire) +
                          "&modiStr=" + encodeQueryValue(profileJson(m_nick, m_gender, m_icon));
    engine::log("##ModifyUserInfo url: %s", maskAddressForLog(address).c_str());
    sendWebGet(this, address, &ModifyUserInfo::onModifyBack);
}

void ModifyUserInfo::onModifyBack(engine::HttpClient*, engine::HttpResponse* response) {
    std::string body;
    if (!readAnswerBody(response, "", &body)) return;
    int result = -1;
    std::string text;
    Json::Value root;
    if (parseWebAnswer(body, "profile change answer", &root)) {
        // A missing or non-numeric result is a refusal, never an acceptance.
        engine::jsonGet(root, "ret", &result);
        engine::jsonGet(root, "msg", &text);
    }
    engine::log("ModifyUserInfo backbuffer:%s", body.c_str());
    if (!m_pWeb) return;
    if (result != 0) {
        m_pWeb->onModifyRet(-1, text);
        return;
    }
    // Each changed value, in the order the manager applies them; copied first,
    // as the manager may start another change from inside a report.
    const std::vector<std::pair<int, std::string>> changes = {
        {0, m_nick}, {2, m_icon}, {1, m_gender}, {3, m_headAddress}};
    for (const auto& change : changes)
        if (!change.second.empty()) m_pWeb->onModifyRet(change.first, change.second);
}
