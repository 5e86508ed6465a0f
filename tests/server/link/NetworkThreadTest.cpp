#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Bodies.h"
#include "CodeListener.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::LogCapture;
using testing_support::TestFrame;
using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

// The real network thread with a cycle of an hour: it runs its first whole
// cycle when it starts and no other while a test lasts, so whatever the
// server sees or the pump dispatches got there through a wake-up.
struct NetworkThreadTest : ::testing::Test {
    NetworkThreadTest() : map(std::chrono::hours(1)) {}
    void SetUp() override {
        server.answer(101, [](const TestFrame&) {
            return std::vector<std::string>{TestFrame::answer(101, normalReturn(0, "ok"))};
        });
        map.addGameServer(1, 7, "127.0.0.1", server.port(), true, &listener);
        link = map.getGameServer(1, 7);
        ASSERT_TRUE(waitFor([&] { return listener.connects == 1; }));
        ASSERT_TRUE(server.waitForConnection(1));
        map.startNetworkThread();
    }
    size_t dispatched(int cmdId) const {
        size_t n = 0;
        for (const auto& line : log.lines())
            n += line == "parse message cmdId:" + std::to_string(cmdId);
        return n;
    }
    TestGameServer server;
    CodeListener listener;
    LogCapture log;
    GameServerManager map;
    GameServer* link = nullptr;
};

TEST_F(NetworkThreadTest, RequestsAndPushesAreServedWithinOneCycleAndNeverTickTheHeartbeat) {
    // Each round trip wakes the thread at least twice: once for the request
    // appended here, once for the answer arriving.
    const size_t trips = 20;
    for (size_t i = 1; i <= trips; ++i) {
        ASSERT_TRUE(link->sendMsg(0, 101, MsgHead::kFlagNoBody, nullptr, 0));
        ASSERT_TRUE(waitFor([&] { return server.count(101) == i; })) << "request " << i;
        ASSERT_TRUE(waitFor([&] {
            map.onGameServerUpdate();
            return dispatched(101) == i;
        })) << "answer "
            << i;
    }
    ASSERT_TRUE(server.send(TestFrame::answer(132, normalReturn(0, "push"))));
    ASSERT_TRUE(waitFor([&] {
        map.onGameServerUpdate();
        return dispatched(132) == 1;
    }));
    // A fresh heartbeat sends its first request on its second tick.
    EXPECT_EQ(server.count(TestGameServer::kHeartbeatCmd), 0u)
        << "wake-ups are not cycles for the heartbeat";
    EXPECT_FALSE(log.contains("sendmessage cmdid 105"));
    EXPECT_EQ(listener.closes, 0);
}

// The thread stops reading a link whose queue is full; the pump's take is
// what wakes it to read on, not a cycle.
TEST_F(NetworkThreadTest, APumpedQueueWakesTheThreadToReadOn) {
    link->setQueueBound(4, 1 << 20);
    const int frames = 200;
    std::string wire;
    for (int i = 0; i < frames; ++i) wire += TestFrame::error(100, errorMes(i, "f"));
    ASSERT_TRUE(server.send(wire));
    size_t most = 0;
    ASSERT_TRUE(waitFor([&] {
        most = std::max(most, link->queuedMessages());
        map.onGameServerUpdate();
        return listener.seen() == static_cast<size_t>(frames);
    }));
    std::vector<int> codes = listener.codes();
    for (int i = 0; i < frames; ++i) EXPECT_EQ(codes[static_cast<size_t>(i)], i);
    EXPECT_LE(most, 4u);
}

// Stopping does not wait for the rest of the cycle.
TEST(NetworkThreadStop, DestroyingTheMapEndsAThreadWaitingOnItsSockets) {
    TestGameServer server;
    CodeListener listener;
    {
        GameServerManager map(std::chrono::hours(1));
        map.addGameServer(1, 7, "127.0.0.1", server.port(), true, &listener);
        ASSERT_TRUE(waitFor([&] { return listener.connects == 1; }));
        map.startNetworkThread();
        ASSERT_TRUE(waitFor([&] { return map.isStarted(); }));
    }
    SUCCEED();
}

}  // namespace
