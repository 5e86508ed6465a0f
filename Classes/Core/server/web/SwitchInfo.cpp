#include "SwitchInfo.h"

#include <algorithm>

#include "IWeb.h"
#include "ListBounds.h"
#include "Log.h"
#include "Utils.h"
#include "WebJson.h"
#include "WebQuery.h"

namespace {

constexpr size_t kMaxAddress = 254;

// Reads a "|"-separated list member into the record's list; false, leaving
// it empty, when the text holds more numbers than a switch list may.
bool readList(const Json::Value& root, const char* key, std::vector<int>& out) {
    std::string text;
    if (!engine::jsonGet(root, key, &text)) return true;
    const auto pieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1;
    if (!withinBound(pieces, ListBounds::kSwitchEntries, key)) return false;
    SwitchInfo::split(text, "|", out);
    return true;
}

}  // namespace

void SwitchInfo::reqSwitchInfo(int gameId, std::string channel, int gameVersion, int apkVersion,
                               int userId) {
    std::string address = formatCut(
        kMaxAddress, "%s?gameId=%d&channel=%s&gameversion=%d&apkversion=%d&userId=%d",
        m_webBase.c_str(), gameId, encodeQueryValue(channel).c_str(), gameVersion, apkVersion,
        userId);
    engine::log("Switch:%s", maskAddressForLog(address).c_str());
    sendWebGet(this, address, &SwitchInfo::onCallBack);
}

void SwitchInfo::onCallBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    std::string body;
    if (!readAnswerBody(response, "get Switch ", &body)) {
        m_pWeb->onReqSwitchRet(-1, Switch());
        return;
    }
    engine::log("Switch buffer:%s", body.c_str());
    m_backBuffer = body;
    Json::Value root;
    if (!parseWebAnswer(body, "switches", &root)) {
        engine::log("parse Switch error");
        m_pWeb->onReqSwitchRet(-1, Switch());
        return;
    }
    Switch sw;
    engine::jsonGet(root, "highPay", &sw.highPay);
    if (!readList(root, "sceneSwitch", sw.sceneSwitch) ||
        !readList(root, "coinlevel", sw.coinlevel)) {
        m_pWeb->onReqSwitchRet(-1, Switch());
        return;
    }
    engine::jsonGet(root, "scenePaytype", &sw.scenePaytype);
    engine::jsonGet(root, "payBtnContent", &sw.payBtnContent);
    engine::jsonGet(root, "openSingle", &sw.openSingle);
    engine::jsonGet(root, "smsConfirm", &sw.smsConfirm);
    engine::jsonGet(root, "hdopen", &sw.hdopen);
    m_pWeb->onReqSwitchRet(1, std::move(sw));
}

std::string SwitchInfo::getSwitchByKey(std::string key) {
    Json::Value root;
    if (!parseWebAnswer(m_backBuffer, "switches", &root)) return std::string();
    return jsonScalarText(root, key.c_str());
}

void SwitchInfo::split(std::string text, std::string separator, std::vector<int>& out) {
    std::vector<std::string> pieces;
    splitToVector(text, pieces, separator);
    for (const std::string& piece : pieces) out.push_back(string2int(piece));
}
