#include "ReqCheapItemCfg.h"

#include "IWeb.h"
#include "ListBounds.h"
#include "Log.h"
#include "WebJson.h"
#include "WebQuery.h"

void ReqCheapItemCfg::reqCheapItemInfo(std::string commonData) {
    std::string address = m_webBase + "?" + encodeQueryText(commonData);
    engine::log("CommomUrl:%s", maskAddressForLog(address).c_str());
    sendWebGet(this, address, &ReqCheapItemCfg::onCallBack);
}

void ReqCheapItemCfg::onCallBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    CheapItem current;
    std::string body;
    if (!readAnswerBody(response, "get cheapItemInfo ", &body)) {
        m_pWeb->onReqCheapGiftRet(-1, current);
        return;
    }
    engine::log("cheapItemInfo buffer:%s", body.c_str());
    Json::Value root;
    if (!parseWebAnswer(body, "cheap items", &root)) {
        engine::log("parse cheapItemInfo error");
        m_pWeb->onReqCheapGiftRet(-1, current);
        return;
    }
    int ret = -1;
    engine::jsonGet(root, "ret", &ret);
    const Json::Value& items = jsonElements(root, "items");
    if (ret == 1 && !withinBound(items.size(), ListBounds::kCheapItems, "cheap items")) {
        m_pWeb->onReqCheapGiftRet(-1, current);
        return;
    }
    if (ret == 1) {
        for (const Json::Value& entry : items) {
            current = CheapItem();
            engine::jsonGet(entry, "itemid", &current.itemid);
            engine::jsonGet(entry, "maxbuy", &current.maxbuy);
            engine::jsonGet(entry, "curbuy", &current.curbuy);
            m_items.push_back(current);
        }
        if (current.itemid != -1) {
            m_pWeb->onReqCheapGiftRet(1, current);
            return;
        }
    }
    engine::log("cheapItemID is a ellegal value");
    m_pWeb->onReqCheapGiftRet(-1, current);
}
