#include "AccountLogin.h"

#include "Clock.h"
#include "HttpClient.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "IPlat.h"
#include "Log.h"
#include "PlatJson.h"
#include "PlatUserInfo.h"
#include "PlatUserJson.h"
#include "UrlText.h"
#include "Utils.h"

namespace {

void reportVerify(const PlatUserInfo* user) {
    g_pIPlat::with([&](IPlat& plat) { plat.onVerifyBack(301, user); });
}

}  // namespace

void AccountLogin::reqLogin(std::string params) {
    if (m_platType == 1) {
        parseLoginMsg(params);
        return;
    }
    std::string url = m_loginUrl + "?" + "GameID=" + m_gameIdText + "&" + params;
    engine::log("%s", UrlText::forLog(url).c_str());
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setTag(m_requestTag);
    request->setResponseCallback(this, &AccountLogin::onLoginBack);
    m_pending = request;
    m_startedAt = engine::nowMillis();
    engine::HttpClient::getInstance()->send(request, m_requestTag);
    request->release();
}

void AccountLogin::onLoginBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || response->getHttpRequest() != m_pending) {
        if (!response) {
            m_pending = nullptr;
            fail();
        }
        return;  // a request given up earlier
    }
    m_pending = nullptr;
    const std::vector<char>& body = response->getResponseData();
    if (!response->isSucceed() || body.size() > kMaxAnswerBytes) {
        fail();
        return;
    }
    parseLoginMsg(std::string(body.begin(), body.end()));
}

void AccountLogin::checkTimeLimit() {
    if (!m_pending || engine::nowMillis() - m_startedAt < m_timeLimitMillis) return;
    engine::log("login verify timed out");
    m_pending = nullptr;
    fail();
}

void AccountLogin::fail() {
    engine::log("login verify failed");
    reportVerify(nullptr);
}

void AccountLogin::parseLoginMsg(std::string json) {
    engine::log("login verify back:%s", PlatJson::forLog(json).c_str());
    Json::Value answer;
    if (!PlatJson::parse(json, &answer)) {
        reportVerify(nullptr);
        return;
    }
    int ret = PlatJson::decimalText(answer, "ret");
    if (ret < 0) {
        engine::log("login verify failed ret:%d", ret);
        reportVerify(nullptr);
        return;
    }
    PlatUserInfo user;
    readPlatUserAnswer(answer, "LoginName", "accountName", user);
    user.platType = m_platType;
    user.verifyFlag = m_verifyFlag;
    user.verified = true;
    user.imei = m_imei;
    user.channel = m_channelId;
    user.ver = m_ver;
    user.lang = m_language;
    user.network = m_network;
    user.carrier = m_carrier;
    user.loginPlatId = PlatJson::text(answer, "PlatID");
    reportVerify(&user);
}
