#include "ReqGameConfig.h"

#include "IWeb.h"
#include "Log.h"
#include "WebQuery.h"

void ReqGameConfig::reqGameConfig(std::string url) {
    engine::log("get game config:%s", maskAddressForLog(url).c_str());
    sendWebGet(this, url, &ReqGameConfig::onServerBack);
}

void ReqGameConfig::onServerBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    std::string body;
    if (readAnswerBody(response, "", &body))
        m_pWeb->onGameConfig(std::move(body));
    else
        m_pWeb->onGameConfigFailed();
}
