#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Bodies.h"
#include "GameClient.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "Normal.pb.h"
#include "RecordingServerListener.h"
#include "ServerKey.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::TestFrame;
using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

std::string errorFrame(int code) {
    return TestFrame::error(100, errorMes(code, "e"));
}

TEST(ServerKeyTest, OrdersByGameThenServer) {
    EXPECT_TRUE((ServerKey{9, 1} < ServerKey{1, 2}));
    EXPECT_TRUE((ServerKey{1, 2} < ServerKey{2, 2}));
    EXPECT_TRUE((ServerKey{-1, 2} < ServerKey{0, 2})) << "signed";
    EXPECT_FALSE((ServerKey{2, 2} < ServerKey{2, 2}));
    EXPECT_EQ((ServerKey{2, 3}), (ServerKey{2, 3}));
    EXPECT_NE((ServerKey{2, 3}), (ServerKey{3, 2}));
}

// Several links, each with its own test server; the key of each is
// {server id, game id} as given.
struct ServerMapTest : ::testing::Test {
    void add(int serverId, int gameId) {
        servers.push_back(std::make_unique<TestGameServer>());
        // Two links may share a server id: wait for this link's own report.
        std::string connected = "connect " + std::to_string(serverId) + " 1";
        size_t before = listener.count(connected);
        map.addGameServer(serverId, gameId, "127.0.0.1", servers.back()->port(), true, &listener);
        ASSERT_TRUE(waitFor([&] { return listener.count(connected) == before + 1; }));
        ASSERT_TRUE(servers.back()->waitForConnection(1));
    }
    // An error frame, then a marker answer whose receipt the link logs: once
    // every marker is logged, every error frame before it is queued.
    void sendError(size_t server, int code) {
        ASSERT_TRUE(servers[server]->send(errorFrame(code) +
                                          TestFrame::answer(305, std::string("\x08\x00", 2))));
    }
    bool cycleUntilMarkers(size_t count) {
        return waitFor([&] {
            map.loopGameServer();
            size_t seen = 0;
            for (const auto& line : log.lines()) seen += line == "recv message 305";
            return seen == count;
        });
    }
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const auto& e : listener.events())
            if (e.rfind("error", 0) == 0) out.push_back(e);
        return out;
    }
    RecordingServerListener listener;
    testing_support::LogCapture log;
    std::vector<std::unique_ptr<TestGameServer>> servers;
    GameServerManager map;
};

TEST_F(ServerMapTest, LinksAreServedInKeyOrder) {
    add(2, 5);  // servers[0]
    add(1, 5);  // servers[1]
    add(1, 3);  // servers[2]
    for (size_t i = 0; i < servers.size(); ++i) sendError(i, static_cast<int>(i));
    // Every link's error frame queued, then one pump: one message each, in key order.
    ASSERT_TRUE(cycleUntilMarkers(3));
    map.onGameServerUpdate();
    EXPECT_EQ(errors(), (std::vector<std::string>{"error 1 2 e", "error 1 1 e", "error 2 0 e"}));
}

TEST_F(ServerMapTest, AddingAnExistingKeyRedirectsTheSameLink) {
    add(4, 1);
    GameServer* link = map.getGameServer(4, 1);
    servers.push_back(std::make_unique<TestGameServer>());
    map.addGameServer(4, 1, "127.0.0.1", servers.back()->port(), true, &listener);
    EXPECT_EQ(map.getGameServer(4, 1), link);
    EXPECT_EQ(link->port(), servers.back()->port());
    ASSERT_TRUE(servers[1]->waitForConnection(1));
    ASSERT_TRUE(waitFor([&] { return servers[0]->clientGone(); }));
    EXPECT_EQ(listener.count("netclose 4"), 0u);
}

TEST_F(ServerMapTest, DeleteAllButOneKeepsOnlyThatKey) {
    add(1, 1);
    add(2, 1);
    add(3, 1);
    map.delGameServerExcept(2, 1);
    EXPECT_EQ(map.getGameServer(1, 1), nullptr);
    EXPECT_NE(map.getGameServer(2, 1), nullptr);
    EXPECT_EQ(map.getGameServer(3, 1), nullptr);
    ASSERT_TRUE(waitFor([&] { return servers[0]->clientGone() && servers[2]->clientGone(); }));
    EXPECT_FALSE(servers[1]->clientGone());

    map.delGameServerExcept(9, 9);  // a key not in the map
    EXPECT_EQ(map.getGameServer(2, 1), nullptr);
    ASSERT_TRUE(waitFor([&] { return servers[1]->clientGone(); }));
    EXPECT_EQ(
        listener.count("netclose 1") + listener.count("netclose 2") + listener.count("netclose 3"),
        0u)
        << "removed links are closed quietly";
}

TEST_F(ServerMapTest, AbsentKeysAndAnEmptyMapDoNothing) {
    EXPECT_EQ(map.getGameServer(1, 1), nullptr);
    map.delGameServer(1, 1);
    map.loopGameServer();
    map.onGameServerUpdate();
    add(1, 1);
    map.delGameServer(1, 1);
    EXPECT_EQ(map.getGameServer(1, 1), nullptr);
}

// The login answer drops other links from inside the pump; even the link
// whose message is being dispatched may go, and is freed only afterwards.
TEST_F(ServerMapTest, LinksRemovedInsideThePumpSurviveTheirDispatch) {
    add(1, 1);
    add(2, 1);
    listener.onErrorHook = [&](int serverId) {
        if (serverId == 1) map.delGameServerExcept(9, 9);
    };
    sendError(0, 1);
    sendError(1, 2);
    ASSERT_TRUE(cycleUntilMarkers(2));
    map.onGameServerUpdate();
    EXPECT_EQ(errors(), std::vector<std::string>{"error 1 1 e"})
        << "a link removed during the pass is not visited";
    EXPECT_EQ(map.getGameServer(1, 1), nullptr);
    EXPECT_EQ(map.getGameServer(2, 1), nullptr);
    map.onGameServerUpdate();
    map.loopGameServer();
}

// The real network thread, with a short cycle, against the pump on this
// thread: the threaded path that ThreadSanitizer watches.
TEST(ServerMapThreads, NetworkThreadAndPumpTogether) {
    TestGameServer server;
    server.answer(101, [](const TestFrame&) {
        tutorial::Ans_NormalReturn m;
        m.set_retcode(0);
        m.set_retmsg("ok");
        return std::vector<std::string>{TestFrame::answer(101, m.SerializeAsString())};
    });
    RecordingServerListener listener;
    testing_support::LogCapture log;
    {
        GameServerManager map(std::chrono::milliseconds(2));
        map.addGameServer(1, 1, "127.0.0.1", server.port(), true, &listener);
        map.startNetworkThread();
        map.startNetworkThread();
        ASSERT_TRUE(waitFor([&] { return listener.count("connect 1 1") == 1; }));
        ASSERT_TRUE(server.waitForConnection(1));
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(map.getGameServer(1, 1)->sendMsg(0, 101, MsgHead::kFlagNoBody, nullptr, 0));
        }
        ASSERT_TRUE(waitFor([&] {
            map.onGameServerUpdate();
            int dispatched = 0;
            for (const auto& line : log.lines()) dispatched += line == "parse message cmdId:101";
            return dispatched == 20;
        }));
        ASSERT_TRUE(waitFor([&] { return server.count(TestGameServer::kHeartbeatCmd) >= 2; }));
        EXPECT_TRUE(map.isStarted());
        // The test server takes one client at a time: a second link would
        // push the first one's connection out, so the first goes before.
        map.delGameServer(1, 1);
        map.addGameServer(2, 1, "127.0.0.1", server.port(), true, &listener);
        ASSERT_TRUE(waitFor([&] { return listener.count("connect 2 1") == 1; }));
        ASSERT_TRUE(server.waitForConnection(2));
    }
    EXPECT_EQ(listener.count("netclose 1"), 0u) << "a removed link is closed quietly";
}

}  // namespace
