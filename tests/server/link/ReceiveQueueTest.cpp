#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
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

// One link through the server map, the test thread playing the network
// thread (whole cycles) and the main thread (the pump).
struct ReceiveQueueTest : ::testing::Test {
    void connect(bool heartbeat) {
        map.addGameServer(1, 7, "127.0.0.1", server.port(), heartbeat, &listener);
        link = map.getGameServer(1, 7);
        ASSERT_TRUE(waitFor([&] { return listener.connects == 1; }));
        ASSERT_TRUE(server.waitForConnection(1));
    }
    // Cycles and pumps until `frames` error frames have been dispatched,
    // noting the most the queue held after a cycle.
    bool drain(size_t frames) {
        return waitFor([&] {
            for (int i = 0; i < 64 && listener.seen() < frames; ++i) {
                map.loopGameServer();
                mostMessages = std::max(mostMessages, link->queuedMessages());
                mostBytes = std::max(mostBytes, link->queuedBytes());
                map.onGameServerUpdate();
            }
            return listener.seen() >= frames;
        });
    }
    TestGameServer server;
    CodeListener listener;
    LogCapture log;
    GameServerManager map;
    GameServer* link = nullptr;
    size_t mostMessages = 0;
    size_t mostBytes = 0;
};

TEST_F(ReceiveQueueTest, AFloodArrivesWholeAndInOrderWhileTheQueueKeepsItsBound) {
    connect(false);
    struct Case {
        const char* name;
        size_t boundMessages;
        size_t boundBytes;
        size_t text;  // of each error frame
        int frames;
    };
    const Case cases[] = {
        {"count bound", 4, 1 << 20, 2, 2000},
        {"byte bound", 1000, 4096, 1000, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.clear();
        mostMessages = mostBytes = 0;
        link->setQueueBound(c.boundMessages, c.boundBytes);
        const std::string text(c.text, 't');
        std::string wire;
        for (int i = 0; i < c.frames; ++i) wire += TestFrame::error(100, errorMes(i, text));
        const size_t oneMessage = GameServer::kMessageCost + errorMes(0, text).size();

        // More than the socket buffers hold: the server writes while we read.
        bool sent = false;
        std::thread sender([&] { sent = server.send(wire); });
        bool drained = drain(static_cast<size_t>(c.frames));
        sender.join();
        ASSERT_TRUE(drained);
        EXPECT_TRUE(sent);

        std::vector<int> expected(static_cast<size_t>(c.frames));
        for (int i = 0; i < c.frames; ++i) expected[static_cast<size_t>(i)] = i;
        EXPECT_EQ(listener.codes(), expected) << "nothing lost, nothing reordered";
        EXPECT_LE(mostMessages, c.boundMessages);
        // A frame is taken while the queue is below its bound, so the bytes
        // may pass it by the one message that reached it, never more.
        EXPECT_LT(mostBytes, c.boundBytes + oneMessage);
        EXPECT_TRUE(mostMessages == c.boundMessages || mostBytes >= c.boundBytes)
            << "the flood reached the bound";
        EXPECT_EQ(link->queuedMessages(), 0u);
        EXPECT_EQ(link->queuedBytes(), 0u);
    }
    EXPECT_EQ(listener.closes, 0);
}

// The heartbeat answers wait behind the flood; the link holding back is not
// the server going silent.
TEST_F(ReceiveQueueTest, HeartbeatGoesOnAndLosesNothingWhileTheQueueIsFull) {
    connect(true);
    link->setQueueBound(4, 1 << 20);
    const int frames = 400;
    std::string wire;
    for (int i = 0; i < frames; ++i) wire += TestFrame::error(100, errorMes(i, "f"));
    ASSERT_TRUE(server.send(wire));
    // Read without ticking until the queue is full, then only whole cycles,
    // until six requests are out: one more than the budget of unanswered ones.
    ASSERT_TRUE(waitFor([&] {
        link->recvBufferMessage();
        return link->queuedMessages() == 4;
    }));
    ASSERT_TRUE(waitFor([&] {
        for (int i = 0; i < 52; ++i) map.loopGameServer();
        return listener.closes > 0 || server.count(TestGameServer::kHeartbeatCmd) >= 6;
    }));
    EXPECT_EQ(listener.closes, 0);
    EXPECT_GE(server.count(TestGameServer::kHeartbeatCmd), 6u) << "requests keep going out";
    EXPECT_EQ(link->queuedMessages(), 4u) << "still holding back";
    EXPECT_FALSE(log.contains("recv message 105")) << "the answers wait behind the flood";

    ASSERT_TRUE(drain(frames));
    std::vector<int> codes = listener.codes();
    ASSERT_EQ(codes.size(), static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) EXPECT_EQ(codes[static_cast<size_t>(i)], i);
    ASSERT_TRUE(waitFor([&] {
        map.loopGameServer();
        return log.contains("recv message 105");
    }));
    EXPECT_EQ(listener.closes, 0);
    EXPECT_LE(mostMessages, 4u);
}

}  // namespace
