#include "ActiveConfig.h"

#include "IWeb.h"
#include "Log.h"
#include "WebJson.h"
#include "WebQuery.h"

namespace {

constexpr size_t kMaxAddress = 254;

ActiveConfigStr readActivity(const Json::Value& entry) {
    ActiveConfigStr a;
    readJsonIntText(entry, "type", &a.type);
    readJsonString(entry, "activename", &a.activename);
    readJsonInt(entry, "activeid", &a.activeid);
    readJsonInt(entry, "activesubid", &a.activesubid);
    readJsonString(entry, "activelink", &a.activelink);
    readJsonInt(entry, "servertime", &a.servertime);
    readJsonInt(entry, "starttime", &a.starttime);
    readJsonInt(entry, "endtime", &a.endtime);
    const Json::Value& res = jsonMember(entry, "res");
    readJsonString(res, "module", &a.module);
    readJsonInt(res, "version", &a.version);
    readJsonString(res, "url", &a.url);
    return a;
}

}  // namespace

void ActiveConfig::reqConfig(int gameId, std::string channel, int version, int userId) {
    std::string address =
        formatCut(kMaxAddress, "%s?gameId=%d&channel=%s&version=%d&userId=%d", m_webBase.c_str(),
                  gameId, encodeQueryValue(channel).c_str(), version, userId);
    engine::log("acticeconfig:%s", maskAddressForLog(address).c_str());
    sendWebGet(this, address, &ActiveConfig::onConfigBack);
}

void ActiveConfig::onConfigBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    if (!response) {
        engine::log("get activity config error");
        m_pWeb->onActiveConfigFailed();
        return;
    }
    std::string body;
    if (!readAnswerBody(response, "get activity config ", &body)) {
        m_pWeb->onActiveConfigFailed();
        return;
    }
    engine::log("activity config buffer:%s", body.c_str());
    Json::Value root;
    if (!parseWebJson(body, &root)) {
        engine::log("parse active config error");
        m_pWeb->onActiveConfigFailed();
        return;
    }
    ActiveConfigList list;
    if (root.isArray())
        for (const Json::Value& entry : root) list.push_back(readActivity(entry));
    m_pWeb->onActiveConfig(std::move(list));
}
