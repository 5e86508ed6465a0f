#pragma once

#include <cstdint>
#include <string>

#include "Ref.h"

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace engine

// The login-verify client: asks a login web service over HTTP to verify the
// host user and reports the answer as a PlatUserInfo through the bridge
// (onVerifyBack(301, ...)), the way a host login does. A failed verify of any
// kind is reported as 301 with null, never as a login.
//
// Reference counted (an engine object), so that a request under way keeps it
// alive after the bridge has gone; the result then finds no bridge and is
// dropped. Answers are bounded: a body over kMaxAnswerBytes, or no answer
// within the time limit (checked by the bridge's frame pump), is a failure,
// and an answer arriving after the time limit is ignored.
//
// Threads: main thread only. The device details (imei, channel, ...) are
// written by the bridge's init under the bridge's data lock and read by host
// threads under it.
class AccountLogin : public engine::Ref {
public:
    static constexpr size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr int64_t kDefaultTimeLimitMillis = 15000;

    AccountLogin() = default;

    void reqLogin(std::string params);
    void onLoginBack(engine::HttpClient* sender, engine::HttpResponse* response);
    void parseLoginMsg(std::string json);
    // Gives up a request older than the time limit (called once per frame).
    void checkTimeLimit();
    void setTimeLimitMillis(int64_t limit) { m_timeLimitMillis = limit; }
    bool isRequestPending() const { return m_pending != nullptr; }

    void setLoginUrl(std::string url) { m_loginUrl = std::move(url); }
    const std::string& getLoginUrl() const { return m_loginUrl; }
    void setRequestTag(std::string tag) { m_requestTag = tag.substr(0, 254); }
    const std::string& getRequestTag() const { return m_requestTag; }
    void setGameIdText(std::string text) { m_gameIdText = std::move(text); }
    const std::string& getGameIdText() const { return m_gameIdText; }
    void setPlatType(int type) { m_platType = type; }  // tests; nothing else sets it

    void setMobileType(std::string type) { m_mobileType = std::move(type); }
    void setImei(std::string imei) { m_imei = std::move(imei); }
    void setChannelId(std::string channel) { m_channelId = std::move(channel); }
    void setVer(std::string ver) { m_ver = std::move(ver); }
    void setLanguange(std::string language) { m_language = std::move(language); }
    void setNetwork(std::string network) { m_network = std::move(network); }
    void setCarrier(int carrier) { m_carrier = carrier; }
    std::string getImei() const { return m_imei; }
    std::string getChannelId() const { return m_channelId; }
    std::string getVer() const { return m_ver; }
    std::string getLanguanger() const { return m_language; }
    std::string getNetwork() const { return m_network; }
    int getCarrrier() const { return m_carrier; }

private:
    void fail();

    std::string m_loginUrl;
    std::string m_mobileType;
    std::string m_requestTag;
    std::string m_gameIdText;
    int m_platType = -1;
    unsigned char m_verifyFlag = 0;
    std::string m_imei;
    std::string m_channelId;
    std::string m_ver;
    std::string m_language;
    std::string m_network;
    int m_carrier = 0;

    int64_t m_timeLimitMillis = kDefaultTimeLimitMillis;
    // The request under way (identity only; the HTTP client holds it) and its
    // start. A completion of another request is one that was given up.
    const engine::HttpRequest* m_pending = nullptr;
    int64_t m_startedAt = 0;
};
