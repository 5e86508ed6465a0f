#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>

#include "AccountLogin.h"
#include "Clock.h"
#include "LoopbackHttpServer.h"
#include "PlatFixture.h"

namespace {

using testing_support::LogCapture;

const char* const kAnswer =
    R"({"ret":"0","userId":"55","key":"verify-key","time":99.5,"LoginName":"abc",)"
    R"("gender":"F","accountName":"Shown","icon":"2","iconUrl":"http://i",)"
    R"("unauditedIconUrl":"http://u","deviceToken":"dt","platCoin":"1.5","PlatID":"pid"})";

class AccountLoginTest : public PlatFixture {
protected:
    void SetUp() override {
        auto& s = server.server();
        s.Get("/verify", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> guard(mutex);
                query = req.target;
            }
            res.set_content(kAnswer, "application/json");
        });
        s.Get("/refuse", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ret":"-3","userId":"1"})", "application/json");
        });
        s.Get("/noret", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"userId":"8"})", "application/json");
        });
        s.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>login</html>", "text/html");
        });
        s.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(kAnswer, "application/json");
        });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(AccountLogin::kMaxAnswerBytes + 1, ' ') + "{}",
                            "application/json");
        });
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/json",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write(kAnswer, 20);
                                         return true;
                                     });
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex);
            slowArrived = true;
            cv.notify_all();
            cv.wait(lock, [this] { return slowReleased; });
            res.set_content(kAnswer, "application/json");
        });
        server.start();
        host.setAnswer(10, "imei-9");
        host.setAnswer(11, "ch-9");
        plat->setGameVersion(31);
    }

    void TearDown() override {
        {
            std::lock_guard<std::mutex> guard(mutex);
            slowReleased = true;
            cv.notify_all();
        }
        server.stop();
        engine::setMillisClock(nullptr);
    }

    AccountLogin& verify(const std::string& path) {
        plat->init(33002, server.url(path));
        return *plat->getAccountLogin();
    }

    // Frames until the one verify result has fired.
    const PlatEvents::Event& result() {
        EXPECT_TRUE(testing_support::waitFor([&] {
            frame();
            return !events.events.empty();
        }, 20000));
        static PlatEvents::Event none;
        return events.events.empty() ? none : events.events[0];
    }

    testing_support::LoopbackHttpServer server;
    std::mutex mutex;
    std::condition_variable cv;
    std::string query;
    bool slowArrived = false;
    bool slowReleased = false;
};

TEST_F(AccountLoginTest, AVerifiedAnswerIsAHostLogin) {
    LogCapture log;
    verify("/verify").reqLogin("token=abc&x=1");
    const PlatEvents::Event& e = result();
    ASSERT_EQ(e.id, 301);
    ASSERT_TRUE(e.hasData);
    {
        std::lock_guard<std::mutex> guard(mutex);
        EXPECT_EQ(query, "/verify?GameID=33002&token=abc&x=1");
    }
    const PlatUserInfo& u = e.user;
    EXPECT_EQ(u.userId, 55);
    EXPECT_EQ(u.key, "verify-key");
    EXPECT_EQ(u.time, 99);
    EXPECT_EQ(u.accountName, "abc");
    EXPECT_EQ(u.nickName, "Shown");
    EXPECT_EQ(u.gender, 0);
    EXPECT_EQ(u.icon, 2);
    EXPECT_EQ(u.picUrl, "http://i");
    EXPECT_EQ(u.UnauditedpicUrl, "http://u");
    EXPECT_EQ(u.deviceToken, "dt");
    EXPECT_FLOAT_EQ(u.platCoin, 1.5f);
    EXPECT_EQ(u.loginPlatId, "pid");
    EXPECT_EQ(u.platType, -1);
    EXPECT_TRUE(u.verified);
    EXPECT_EQ(u.imei, "imei-9");
    EXPECT_EQ(u.channel, "ch-9");
    EXPECT_EQ(u.ver, "31");
    EXPECT_EQ(u.thirdIntExtra, 0);
    EXPECT_EQ(u.platId, "");
    EXPECT_EQ(plat->getAccountLogin()->getRequestTag(), "com.velkora.mobile.33002");
    // Neither the token of the address nor the key of the answer is logged.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("token=abc"), std::string::npos) << line;
        EXPECT_EQ(line.find("verify-key"), std::string::npos) << line;
    }
    EXPECT_TRUE(log.contains("token=***"));
}

TEST_F(AccountLoginTest, EveryFailureIsAFailedLogin) {
    struct Case {
        const char* path;
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"/refuse", "login verify failed ret:-3"},
        {"/text", "login verify back:"},
        {"/error", "login verify failed"},
        {"/huge", "login verify failed"},
        {"/cut", "login verify failed"},
        {"/missing", "login verify failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        events.events.clear();
        verify(c.path).reqLogin("p=1");
        const PlatEvents::Event& e = result();
        EXPECT_EQ(e.id, 301);
        EXPECT_FALSE(e.hasData);
        EXPECT_TRUE(log.contains(c.logLine));
        frames(3);
        EXPECT_EQ(events.events.size(), 1u);
    }
}

TEST_F(AccountLoginTest, ServerGoneIsAFailedLogin) {
    testing_support::LoopbackHttpServer closed;
    closed.start();
    std::string url = closed.url("/verify");
    closed.stop();
    plat->init(1, url);
    plat->getAccountLogin()->reqLogin("p=1");
    const PlatEvents::Event& e = result();
    EXPECT_EQ(e.id, 301);
    EXPECT_FALSE(e.hasData);
}

TEST_F(AccountLoginTest, AnAnswerWithoutRetIsAccepted) {
    verify("/noret").reqLogin("p=1");
    const PlatEvents::Event& e = result();
    ASSERT_TRUE(e.hasData);
    EXPECT_EQ(e.user.userId, 8);
}

TEST_F(AccountLoginTest, ASlowServerRunsOutOfTimeAndItsLateAnswerIsIgnored) {
    int64_t now = 1000000;
    engine::setMillisClock([&] { return now; });
    AccountLogin& login = verify("/slow");
    login.setTimeLimitMillis(5000);
    login.reqLogin("p=1");
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [this] { return slowArrived; }));
    }
    frames(3);
    EXPECT_TRUE(events.events.empty());  // still within the time limit
    now += 5000;
    frame();
    ASSERT_EQ(events.ids(), std::vector<int>{301});
    EXPECT_FALSE(events.events[0].hasData);
    EXPECT_FALSE(login.isRequestPending());

    {
        std::lock_guard<std::mutex> guard(mutex);
        slowReleased = true;
        cv.notify_all();
    }
    // The late answer's completion runs and changes nothing.
    login.retain();
    EXPECT_TRUE(testing_support::waitFor([&] {
        frame();
        return login.getReferenceCount() == 2;  // the bridge's and ours: the request let go
    }));
    login.release();
    EXPECT_EQ(events.events.size(), 1u);
}

TEST_F(AccountLoginTest, PlatformType1ParsesItsArgumentWithoutTheNetwork) {
    AccountLogin& login = verify("/verify");
    login.setPlatType(1);
    login.reqLogin(kAnswer);
    EXPECT_EQ(server.hits("/verify"), 0);
    const PlatEvents::Event& e = result();
    ASSERT_TRUE(e.hasData);
    EXPECT_EQ(e.user.platType, 1);
    EXPECT_EQ(e.user.accountName, "abc");
}

TEST_F(AccountLoginTest, AnAnswerAfterTheBridgeIsGoneIsDropped) {
    verify("/slow").reqLogin("p=1");
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [this] { return slowArrived; }));
        slowReleased = true;
        cv.notify_all();
    }
    plat->removeListener(&events);
    plat.reset();
    // The request keeps the client alive; its completion finds no bridge.
    EXPECT_TRUE(testing_support::waitFor([&] { return engine::drainMainThreadQueue() > 0; }));
}

}  // namespace
