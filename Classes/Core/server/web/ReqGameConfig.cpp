#include "ReqGameConfig.h"

#include <algorithm>

#include "IWeb.h"
#include "ListBounds.h"
#include "Log.h"
#include "WebJson.h"
#include "WebQuery.h"

void ReqGameConfig::reqGameConfig(std::string url) {
    engine::log("get game config:%s", maskAddressForLog(url).c_str());
    sendWebGet(this, url, &ReqGameConfig::onServerBack);
}

void ReqGameConfig::onServerBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    std::string body;
    if (!readAnswerBody(response, "", &body)) {
        m_pWeb->onGameConfigFailed();
        return;
    }
    // Each element and attribute costs a parsed node of a hundred bytes or more.
    const auto marks =
        std::count_if(body.begin(), body.end(), [](char c) { return c == '<' || c == '='; });
    if (!withinBound(static_cast<std::size_t>(marks), ListBounds::kConfigDocumentMarks,
                     "the game config document, elements and attributes")) {
        m_pWeb->onGameConfigFailed();
        return;
    }
    m_pWeb->onGameConfig(std::move(body));
}
