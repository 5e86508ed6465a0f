/*
 * Stores the service address and key for later requests, and copies the body out of a finished
 * response.
 */
#include "CustomWebBase.h"

#include <utility>

#include "HttpResponse.h"
#include "Log.h"

void CustomWebBase::setWebBase(std::string base, std::string key) {
    m_webBase = std::move(base);
    m_gameWebKey = std::move(key);
}

// When the result is false, *body is left as it was.
bool readAnswerBody(const engine::HttpResponse* response, const char* logPrefix,
                    std::string* body) {
    if (!response) return false;
    if (!response->isSucceed()) {
        engine::log("%serror buffer: %s", logPrefix, response->getErrorBuffer().c_str());
        return false;
    }
    const auto& data = response->getResponseData();
    body->assign(data.begin(), data.end());
    return true;
}
