/*
 * Asks the web service for the activity list and turns its JSON answer into records for the
 * completion interface. reqConfig builds the address and starts the transfer; onConfigBack later
 * checks the response, the JSON and the list's length in that order. Once a completion interface
 * is set, each answer ends in exactly one call, either the list or the failure.
 */
#include "ActiveConfig.h"

#include "IWeb.h"
#include "ListBounds.h"
#include "Log.h"
#include "WebJson.h"
#include "WebQuery.h"

namespace {

constexpr size_t kMaxAddress = 254;

// The module, version and url come from the nested "res" object, the other fields from the entry
// itself.
ActiveConfigStr readActivity(const Json::Value& entry) {
    ActiveConfigStr a;
    jsonIntText(entry, "type", &a.type);
    engine::jsonGet(entry, "activename", &a.activename);
    engine::jsonGet(entry, "activeid", &a.activeid);
    engine::jsonGet(entry, "activesubid", &a.activesubid);
    engine::jsonGet(entry, "activelink", &a.activelink);
    engine::jsonGet(entry, "servertime", &a.servertime);
    engine::jsonGet(entry, "starttime", &a.starttime);
    engine::jsonGet(entry, "endtime", &a.endtime);
    const Json::Value& res = jsonMember(entry, "res");
    engine::jsonGet(res, "module", &a.module);
    engine::jsonGet(res, "version", &a.version);
    engine::jsonGet(res, "url", &a.url);
    return a;
}

}  // namespace

void ActiveConfig::reqConfig(int gameId, std::string channel, int version, int userId) {
    // Only the channel is free text and needs encoding; the other values are printed as numbers.
    std::string address =
        formatCut(kMaxAddress, "%s?gameId=%d&channel=%s&version=%d&userId=%d", m_webBase.c_str(),
                  gameId, encodeQueryValue(channel).c_str(), version, userId);
    engine::log("acticeconfig:%s", maskAddressForLog(address).c_str());
    sendWebGet(this, address, &ActiveConfig::onConfigBack);
}

void ActiveConfig::onConfigBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    // Handled apart from readAnswerBody, which logs nothing when the response is absent.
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
    if (!parseWebAnswer(body, "activity list", &root)) {
        engine::log("parse active config error");
        m_pWeb->onActiveConfigFailed();
        return;
    }
    // Checked before a record is built, so a list that is too long fails as a whole and is not
    // shortened.
    if (root.isArray() && !withinBound(root.size(), ListBounds::kActivities, "activities")) {
        m_pWeb->onActiveConfigFailed();
        return;
    }
    // Stays empty when the parsed answer is not an array, and is then still reported as a list.
    ActiveConfigList list;
    if (root.isArray())
        for (const Json::Value& entry : root) list.push_back(readActivity(entry));
    m_pWeb->onActiveConfig(std::move(list));
}
