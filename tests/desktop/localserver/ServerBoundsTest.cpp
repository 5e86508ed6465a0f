// The local server keeps serving a well-behaved client whatever another
// client does: silent and half-sent connections are closed after their time
// limits, a crowd of connections cannot lock out a login, a burst of frames
// is answered in order while its sender takes its answers late, and slow HTTP
// clients leave the services free. Limits are made short where a test waits
// for them.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Hall.pb.h"
#include "LocalClient.h"
#include "LocalServer.h"
#include "ShippedServerFixture.h"
#include "TestEnv.h"

namespace {

using testing_support::LocalClient;
using testing_support::TestFrame;
using testing_support::waitFor;

class ServerBoundsTest : public ::testing::Test {
protected:
    // A fresh server (the one before, if any, is stopped), a fresh log.
    void start(localserver::LocalServer::Options options) {
        m_server.reset();
        m_lines.clear();
        options.dataFolder = testing_support::shippedServerData();
        options.log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        };
        m_server = std::make_unique<localserver::LocalServer>();
        std::string error;
        ASSERT_TRUE(m_server->start(options, &error)) << error;
    }
    int port() const { return m_server->gamePort(); }
    bool logged(const std::string& text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // A raw connection to the HTTP services.
    std::unique_ptr<LocalClient> httpConnection() {
        return std::make_unique<LocalClient>(m_server->httpPort());
    }
    int recommendStatus() {
        httplib::Client http("127.0.0.1", m_server->httpPort());
        http.set_read_timeout(LocalClient::kLimitMillis / 1000);
        auto res = http.Get("/recommend?gameId=1001");
        return res ? res->status : -1;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_lines;  // guarded by m_mutex while a server runs
    std::unique_ptr<localserver::LocalServer> m_server;
};

TEST_F(ServerBoundsTest, SilentAndHalfSentConnectionsAreClosedAfterTheirLimit) {
    struct Case {
        const char* name;
        int idleMillis;
        int partialFrameMillis;
        std::string bytes;
        const char* line;
    };
    std::string frame = TestFrame::answer(105, std::string(100, 'x'));
    const Case cases[] = {
        // Long enough for a login on a loaded machine.
        {"silent", 2000, 600000, "", "closed: idle"},
        {"half a header", 600000, 200, frame.substr(0, 8), "not finished in time"},
        {"a header without all its body", 600000, 200, frame.substr(0, 40), "not finished in time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        localserver::LocalServer::Options options;
        options.frameLimits.idleMillis = c.idleMillis;
        options.frameLimits.partialFrameMillis = c.partialFrameMillis;
        start(options);
        // Whole frames only: the half-sent limit never touches it.
        bool normalStays = c.partialFrameMillis < c.idleMillis;
        LocalClient normal(port());
        if (normalStays) {
            ASSERT_EQ(normal.login(10001, "host-login-key"), 0);
        }
        LocalClient other(port());
        ASSERT_TRUE(other.connected());
        if (!c.bytes.empty()) other.sendRaw(c.bytes);
        EXPECT_TRUE(other.waitClosed());
        EXPECT_TRUE(logged(c.line));
        if (normalStays) {
            EXPECT_TRUE(normal.heartbeat(5));
        }
        LocalClient next(port());
        EXPECT_EQ(next.login(10002, "host-login-key-2"), 0);
    }
}

TEST_F(ServerBoundsTest, AtTheCapASilentClientGivesWayAndANewcomerIsRefusedOnceAllHaveSpoken) {
    localserver::LocalServer::Options options;
    options.frameLimits.maxClients = 3;
    start(options);
    LocalClient silent1(port());
    ASSERT_TRUE(waitFor([&] { return m_server->connectionsOpen() == 1; }));
    LocalClient silent2(port());
    ASSERT_TRUE(waitFor([&] { return m_server->connectionsOpen() == 2; }));
    LocalClient normal(port());
    ASSERT_EQ(normal.login(10001, "host-login-key"), 0);

    // Full: the oldest silent client gives way to each newcomer.
    LocalClient second(port());
    EXPECT_TRUE(second.heartbeat(1));
    EXPECT_TRUE(silent1.waitClosed());
    LocalClient third(port());
    EXPECT_TRUE(third.heartbeat(2));
    EXPECT_TRUE(silent2.waitClosed());

    // Every client has spoken: one more is refused, the others are served.
    LocalClient refused(port());
    EXPECT_TRUE(refused.waitClosed());
    EXPECT_TRUE(logged("connection refused: 3 clients already"));
    EXPECT_TRUE(normal.heartbeat(3));
    EXPECT_TRUE(second.heartbeat(4));
    EXPECT_EQ(m_server->loggedIn(), 1);
}

// A client that sends a long burst and takes its answers only later: the
// server stops reading it once its answers back up (the rest waits in TCP),
// and answers every frame, in order, once it reads. A server that read all at
// once would hold megabytes of answers, and drop the client.
TEST_F(ServerBoundsTest, ABurstIsAnsweredInOrderWhileItsSenderTakesItsAnswersLate) {
    start({});
    LocalClient client(port(), 16 << 10);  // small buffers: TCP holds little
    ASSERT_EQ(client.login(10001, "host-login-key"), 0);
    TestFrame frame;
    ASSERT_TRUE(client.receive(102, &frame));  // the profile after the login

    // 2 MB of requests, about 11 MB of answers.
    constexpr int kFrames = 100000;
    tutorial::Req_GetTableList request;
    request.set_gameid(1001);
    request.set_senceid(1);
    std::string body = request.SerializePartialAsString();
    std::string burst;
    for (int i = 0; i < kFrames; ++i) burst += TestFrame::answer(201, body, i);

    bool sent = false;
    std::thread writer([&] {
        sent = ::send(client.fd(), burst.data(), burst.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(burst.size());
    });
    EXPECT_TRUE(waitFor([&] { return m_server->clientsHeldBack() == 1; }));
    int answered = 0;
    while (answered < kFrames && client.receive(&frame)) {
        if (frame.cmdId != 201 || frame.kind != 0 || frame.extra != answered) break;
        ++answered;
    }
    writer.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(answered, kFrames);
    EXPECT_TRUE(client.heartbeat(7));
}

// Slow-loris clients with half a request line and silent ones, more than the
// front holds at once: a normal request is still answered.
TEST_F(ServerBoundsTest, SlowAndSilentHttpClientsLeaveTheServicesFree) {
    localserver::LocalServer::Options options;
    options.httpLimits.requestMillis = 600000;  // the crowd stays for the whole test
    start(options);
    const size_t cap = localserver::HttpLimits().maxConnections;
    std::vector<std::unique_ptr<LocalClient>> crowd;
    for (size_t i = 0; i < cap + 50; ++i) {
        crowd.push_back(httpConnection());
        if (i % 3 == 0) crowd.back()->sendRaw("GET /recommend?gameId=1001 HTTP/1.1\r\nHost: 127");
    }
    ASSERT_TRUE(waitFor([&] {
        return m_server->httpConnectionsOpen() == static_cast<int>(cap) &&
               logged("its place goes to a newcomer");
    }));
    EXPECT_EQ(recommendStatus(), 200);
}

TEST_F(ServerBoundsTest, AnHttpRequestNotWholeInTimeIsClosed) {
    localserver::LocalServer::Options options;
    options.httpLimits.requestMillis = 200;
    start(options);
    std::unique_ptr<LocalClient> slow = httpConnection();
    slow->sendRaw("GET /recommend?gameId=1001 HTTP/1.1\r\n");
    EXPECT_TRUE(slow->waitClosed());
    EXPECT_TRUE(logged("no whole request in time"));
    EXPECT_EQ(recommendStatus(), 200);
}

}  // namespace
