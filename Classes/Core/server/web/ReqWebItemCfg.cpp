#include "ReqWebItemCfg.h"

#include <cmath>
#include <cstdlib>

#include "IWeb.h"
#include "Log.h"
#include "WebJson.h"
#include "WebQuery.h"

namespace {

constexpr size_t kMaxAddress = 510;

// A decimal float written as text; a text that does not read leaves *out.
void readMoney(const Json::Value& item, float* out) {
    std::string text;
    if (!engine::jsonGet(item, "money", &text)) return;
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() && std::isfinite(value)) *out = value;
}

}  // namespace

void ReqWebItemCfg::reqWebItemInfo(int paySceneId, std::string commonData, int extra) {
    std::string address = formatCut(kMaxAddress, "%s?paySceneId=%d&extra=%d&", m_webBase.c_str(),
                                    paySceneId, extra) +
                          encodeQueryText(commonData);
    engine::log("WebItemUrl:%s", maskAddressForLog(address).c_str());
    sendWebGet(this, address, &ReqWebItemCfg::onCallBack);
}

void ReqWebItemCfg::onCallBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    std::string body;
    if (!readAnswerBody(response, "get WebItemInfo ", &body)) {
        m_pWeb->onReqWebItemInfoRet(-1, WebItem());
        return;
    }
    engine::log("WebItemInfo buffer:%s", body.c_str());
    Json::Value root;
    if (!parseWebAnswer(body, "web item", &root)) {
        engine::log("parse WebItemInfo error");
        m_pWeb->onReqWebItemInfoRet(-1, WebItem());
        return;
    }
    WebItem record;
    jsonIntText(root, "extra", &record.extra);
    int ret = -1;
    engine::jsonGet(root, "ret", &ret);
    const Json::Value& item = jsonMember(root, "item");
    if (ret != 1 || !item.isObject()) {
        engine::log("WebItemID is a ellegal value");
        m_pWeb->onReqWebItemInfoRet(-1, record);
        return;
    }
    jsonIntText(item, "itemId", &record.itemId);
    engine::jsonGet(item, "name", &record.name);
    readMoney(item, &record.money);
    engine::jsonGet(item, "desc", &record.desc);
    engine::jsonGet(item, "htmlMsg", &record.htmlMsg);
    engine::jsonGet(item, "icon", &record.icon);
    jsonIntText(item, "coins", &record.coins);
    if (record.itemId == -1) {
        engine::log("WebItemID is a ellegal value");
        m_pWeb->onReqWebItemInfoRet(-1, record);
        return;
    }
    m_pWeb->onReqWebItemInfoRet(1, record);
}
