#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GameConfig.h"
#include "GameSDK.h"
#include "IGameEvent.h"
#include "LoopbackHttpServer.h"
#include "MainThread.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"
#include "User.pb.h"

// One event as a listener saw it, with the frame it arrived on. The data of
// the ids a test names is copied while the call lasts (it is valid only then).
struct SeenEvent {
    int frame = 0;
    int arg = 0;
    int id = 0;
    intptr_t word = 0;
    std::string text;  // for the text events (204, 205)
};

class EventRecorder : public IGameEvent {
public:
    void onGameEvent(int arg, int eventId, void* data) override {
        SeenEvent e{frame, arg, eventId, reinterpret_cast<intptr_t>(data), ""};
        if ((eventId == 204 || eventId == 205) && data) e.text = static_cast<const char*>(data);
        auto hook = hooks.find(eventId);
        if (hook != hooks.end()) hook->second(data);
        events.push_back(e);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& e : events) out.push_back(e.id);
        return out;
    }
    const SeenEvent* find(int id) const {
        for (const auto& e : events)
            if (e.id == id) return &e;
        return nullptr;
    }
    size_t count(int id) const {
        size_t n = 0;
        for (const auto& e : events) n += e.id == id ? 1 : 0;
        return n;
    }
    int frame = 0;
    std::vector<SeenEvent> events;
    std::map<int, std::function<void(void*)>> hooks;
};

// The body of the last frame of that command the server received ("" when
// none came); heartbeats may arrive in between at any time.
inline std::string lastBody(const testing_support::TestGameServer& server, uint32_t cmdId) {
    std::string body;
    for (const auto& f : server.received())
        if (f.cmdId == cmdId) body = f.body;
    return body;
}

// A TCP port on 127.0.0.1 that refuses connections: bound, never listening,
// held for the life of the object so no one else can take it.
class RefusedPort {
public:
    RefusedPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n);
        m_port = ntohs(a.sin_port);
    }
    ~RefusedPort() { ::close(m_fd); }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// The manager as the shell holds it (inside a GameSDK), with a configuration
// whose servers and recommendation service are on loopback, a fresh writable
// folder and an event recorder. step() is one frame: the main-thread queue
// (HTTP completions) and then the SDK's pump.
class ManagerFixture : public ::testing::Test {
protected:
    struct Server {
        int id;
        int port;
    };

    void SetUp() override {
        m_http.server().Get("/recommend", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(m_mutex);
            res.status = m_recommendStatus;
            res.set_content(m_recommendBody, "application/json");
        });
        m_http.server().Get(R"(/config/.*)", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(m_mutex);
            res.status = m_configStatus;
            res.set_content(m_configBody, "text/xml");
        });
        m_http.server().Get(R"(/svc/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Answer a;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_targets.push_back(req.target);
                auto it = m_answers.find(req.path);
                if (it != m_answers.end()) a = it->second;
            }
            if (a.delayMillis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMillis));
            res.status = a.status;
            res.set_content(a.body, "application/octet-stream");
        });
        m_http.start();
        m_previousConfig = g_pGameConfig;
        m_config = std::make_unique<GameConfig>();
        g_pGameConfig = m_config.get();
        sdk = std::make_unique<GameSDK>();
        sdk->addListener(&seen);
    }

    void TearDown() override {
        sdk.reset();
        g_pGameConfig = m_previousConfig;
        m_http.stop();
    }

    GameManager& mgr() { return sdk->manager(); }

    // The server document: the recommendation and configuration services on
    // loopback, the given servers and regions (scenes).
    void configure(const std::vector<Server>& servers, const std::vector<int>& regions = {1}) {
        std::string webs;
        for (const char* key : {"modifyurl", "activeconfurl", "switchurl", "webitemurl", "cheapitemurl"})
            webs += std::string("<web webkey=\"") + key + "\" weburl=\"" + m_http.url("/svc/") + key + "\"/>";
        std::string xml = "<root><webs>" + webs + "<web webkey=\"recommondurl\" weburl=\"" +
                          m_http.url("/recommend") + "\"/><web webkey=\"gameconfigurl\" weburl=\"" +
                          m_http.url("/config/") + "\"/></webs><regions>";
        for (int r : regions) xml += "<region senceid=\"" + std::to_string(r) + "\"/>";
        xml += "</regions><servers>";
        for (const auto& s : servers)
            xml += "<server serverid=\"" + std::to_string(s.id) +
                   "\" servername=\"s\" serverip=\"127.0.0.1\" serverport=\"" +
                   std::to_string(s.port) + "\"/>";
        xml += "</servers></root>";
        ASSERT_EQ(m_config->parseGameConfig(xml.data(), xml.size()), 1);
    }

    // {scene: [server ids]} as the recommendation service sends it.
    void recommend(const std::vector<std::pair<int, std::vector<int>>>& scenes, int ret = 1,
                   int status = 200) {
        std::string body = "{\"ret\":" + std::to_string(ret) + ",\"data\":[";
        for (size_t i = 0; i < scenes.size(); ++i) {
            body += (i ? "," : "") + std::string("{\"senceid\":") + std::to_string(scenes[i].first) +
                    ",\"serverlist\":[";
            for (size_t j = 0; j < scenes[i].second.size(); ++j)
                body += (j ? "," : "") + std::string("{\"serverid\":") +
                        std::to_string(scenes[i].second[j]) + "}";
            body += "]}";
        }
        body += "]}";
        std::lock_guard<std::mutex> lock(m_mutex);
        m_recommendBody = body;
        m_recommendStatus = status;
    }

    // What the web services under "/svc/" answer, by path.
    struct Answer {
        int status = 404;
        std::string body;
        int delayMillis = 0;
    };
    void serve(const std::string& path, std::string body, int status = 200, int delayMillis = 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers["/svc/" + path] = Answer{status, std::move(body), delayMillis};
    }
    // Every "/svc/" request target (path and query) in the order received.
    std::vector<std::string> targets() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_targets;
    }

    void serveConfig(std::string body, int status = 200) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_configBody = std::move(body);
        m_configStatus = status;
    }

    void recommendScene1() { recommend({{1, {1}}}); }
    static std::string loginOk();

    static PlatUserInfo hostUser(int userId = 42) {
        PlatUserInfo u;
        u.userId = userId;
        u.nickName = "Ann";
        u.icon = 3;
        u.gender = 1;
        u.key = "cert";
        u.ver = "101";
        return u;
    }

    // Events fired during a step carry its number.
    void step() {
        seen.frame = ++m_frame;
        engine::drainMainThreadQueue();
        sdk->onGameSDKUpdate();
    }

    // Frames until the condition holds (real threads deliver in between).
    bool stepUntil(const std::function<bool()>& condition, int limitMillis = 10000) {
        return testing_support::waitFor(
            [&] {
                step();
                return condition();
            },
            limitMillis);
    }

    int frame() const { return m_frame; }

    // Logs the host user in on one server that accepts every login; the
    // start-up burst has reached the server when this returns.
    void loginOn(testing_support::TestGameServer& server, int userId = 42) {
        server.answer(100, [](const testing_support::TestFrame&) {
            return std::vector<std::string>{testing_support::TestFrame::answer(100, loginOk())};
        });
        configure({{1, server.port()}});
        recommendScene1();
        PlatUserInfo user = hostUser(userId);
        sdk->init(7, &user);
        ASSERT_TRUE(stepUntil([&] { return seen.find(102) != nullptr; }));
        ASSERT_TRUE(testing_support::waitFor([&] { return server.count(161) == 1; }));
    }

    testing_support::ScopedWritablePath m_writable;
    testing_support::LoopbackHttpServer m_http;
    EventRecorder seen;
    std::unique_ptr<GameSDK> sdk;

private:
    std::mutex m_mutex;
    std::string m_recommendBody = "{\"ret\":0}";
    int m_recommendStatus = 200;
    std::map<std::string, Answer> m_answers;
    std::vector<std::string> m_targets;
    std::string m_configBody;
    int m_configStatus = 200;
    GameConfig* m_previousConfig = nullptr;
    std::unique_ptr<GameConfig> m_config;
    int m_frame = 0;
};

inline std::string ManagerFixture::loginOk() {
    test::Ans_Login m;
    m.set_ret(0);
    m.set_retmsg("ok");
    m.set_time(1);
    return m.SerializeAsString();
}
