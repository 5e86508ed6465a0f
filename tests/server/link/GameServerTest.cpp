/*
 * Runs one GameServerManager link against a TestGameServer and checks heartbeats, loss of the
 * connection, framing, message order, error frames and redirection. Unless a test says otherwise,
 * the test thread does both jobs: loopGameServer moves bytes between the socket and the link's
 * queue, and onGameServerUpdate then dispatches what was queued. Results are read from three
 * places: the listener's event lines, the captured log ("recv message" on receipt, "parse message"
 * on dispatch) and the frames the server recorded. Because receipt and dispatch are separate
 * steps, a test can fill the queue first and pump it later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Bodies.h"
#include "GameClient.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "Normal.pb.h"
#include "RecordingServerListener.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::LogCapture;
using testing_support::TestFrame;
using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

std::vector<std::string> linesStartingWith(const LogCapture& log, const std::string& prefix) {
    std::vector<std::string> out;
    // rfind with start position 0 can only match at the very beginning, so a line that merely
    // contains the prefix further on is not counted.
    for (const std::string& line : log.lines())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// One link through the server map, with the test thread playing both the
// network thread (loopGameServer) and the main thread (the pump).
struct GameServerTest : ::testing::Test {
    // Only starts the connect. The waiting is left to SetUp because the ASSERT macros return from
    // the enclosing function and cannot be used in a constructor.
    GameServerTest() {
        map.addGameServer(1, 7, "127.0.0.1", server.port(), true, &listener);
        link = map.getGameServer(1, 7);
    }
    void SetUp() override {
        // The connect is reported without any loopGameServer call, so no heartbeat cycle has been
        // spent when a test body starts.
        ASSERT_TRUE(waitFor([&] { return listener.count("connect 1 1") == 1; }));
        // The client may see its connect succeed before the server has accepted it; a test that
        // sends from the server at once needs both ends ready.
        ASSERT_TRUE(server.waitForConnection(1));
    }
    // Runs one network cycle before each check and never pumps, so received messages stay queued
    // for the test to dispatch itself.
    bool cycleUntil(const std::function<bool()>& condition, int limit = 5000) {
        return waitFor(
            [&] {
                map.loopGameServer();
                return condition();
            },
            limit);
    }
    // Members are destroyed in reverse order, so the map and its links go before the log, the
    // listener and the server they use. Keep the map declared after those three.
    TestGameServer server;
    RecordingServerListener listener;
    LogCapture log;
    GameServerManager map;
    GameServer* link = nullptr;
};

TEST_F(GameServerTest, HeartbeatGoesOutAsTheExactFrameAndAnswersKeepTheLinkUp) {
    // Each cycle of the test loop is one network cycle: 8 requests are more
    // than five in a row, so answers are what keeps the link. While a request
    // is unanswered the test only reads, without a cycle, so a server slowed
    // down by a loaded machine is not taken for a dead one.
    ASSERT_TRUE(waitFor(
        [&] {
            // More requests than answers in the log means one is outstanding: with 3 sent and 2
            // received this branch only reads, with 3 and 3 the next cycle runs.
            if (linesStartingWith(log, "sendmessage cmdid 105").size() >
                linesStartingWith(log, "recv message 105").size())
                link->connection()->recvMessage();
            else
                map.loopGameServer();
            return server.count(TestGameServer::kHeartbeatCmd) >= 8;
        },
        20000));
    TestFrame first = server.received().front();
    EXPECT_EQ(first.cmdId, TestGameServer::kHeartbeatCmd);
    // The 18 bytes are a 16-byte head and the 2-byte body 08 00. The first four bytes hold the
    // whole length, 0x12 = 18, and 0x69 is command 105.
    EXPECT_EQ(first.length, 18u) << "as written on the wire";
    // The explicit length is needed: built from the literal alone, the string would end at its
    // first zero byte and be empty.
    EXPECT_EQ(first.encode(), std::string("\x00\x00\x00\x12\x01\x02\x00\x00\x00\x00\x00\x69"
                                          "\x00\x00\x00\x00\x08\x00",
                                          18));
    EXPECT_EQ(listener.count("netclose 1"), 0u);
    EXPECT_TRUE(link->connection()->isConnected());
    map.onGameServerUpdate();
    EXPECT_TRUE(linesStartingWith(log, "parse message").empty()) << "105 is never queued";
}

TEST_F(GameServerTest, UnansweredHeartbeatsLoseTheLinkOnceAndCloseItQuietly) {
    // The server still receives and counts the requests, it just sends nothing back.
    server.answerHeartbeats(false);
    ASSERT_TRUE(cycleUntil([&] { return listener.count("netclose 1") == 1; }, 20000));
    // The fifth request is appended on the cycle that declares the loss; it
    // still goes out before the close.
    EXPECT_EQ(linesStartingWith(log, "sendmessage cmdid 105").size(), 5u);
    EXPECT_FALSE(link->connection()->isConnected());
    // Once the server has seen the close, no more frames can arrive, so the count compared next is
    // final.
    ASSERT_TRUE(waitFor([&] { return server.clientGone(); }));
    EXPECT_EQ(server.count(TestGameServer::kHeartbeatCmd), 5u)
        << "every request reached the server before the close";
    // Many more cycles on the dead link, so that a repeated report or a sixth request would have
    // time to show.
    for (int i = 0; i < 300; ++i) map.loopGameServer();
    EXPECT_EQ(listener.count("netclose 1"), 1u);
    EXPECT_EQ(linesStartingWith(log, "sendmessage cmdid 105").size(), 5u)
        << "no heartbeat after the loss";
}

TEST_F(GameServerTest, PeerCloseIsReportedOnce) {
    server.closeClient();
    ASSERT_TRUE(cycleUntil([&] { return listener.count("netclose 1") == 1; }));
    for (int i = 0; i < 100; ++i) map.loopGameServer();
    EXPECT_EQ(listener.count("netclose 1"), 1u);
}

TEST_F(GameServerTest, OneMessagePerFrameInTheOrderReceived) {
    // All three frames go out in one write, so the link may get them in a single read and has to
    // split them by their length.
    ASSERT_TRUE(server.send(TestFrame::answer(101, normalReturn(0, "a")) +
                            TestFrame::answer(132, normalReturn(0, "b")) +
                            TestFrame::answer(203, normalReturn(0, "c"))));
    ASSERT_TRUE(cycleUntil([&] { return linesStartingWith(log, "recv message").size() >= 3; }));
    std::vector<std::string> expected = {"parse message cmdId:101", "parse message cmdId:132",
                                         "parse message cmdId:203"};
    // One pump dispatches one message: after the second, the log must hold 101 and 132 but not yet
    // 203.
    for (size_t frame = 1; frame <= 3; ++frame) {
        map.onGameServerUpdate();
        EXPECT_EQ(linesStartingWith(log, "parse message"),
                  std::vector<std::string>(expected.begin(), expected.begin() + frame));
    }
    // A pump on an empty queue must add nothing.
    map.onGameServerUpdate();
    EXPECT_EQ(linesStartingWith(log, "parse message").size(), 3u);
}

TEST_F(GameServerTest, ErrorFrameReachesOnlyTheErrorPath) {
    ASSERT_TRUE(server.send(TestFrame::error(100, errorMes(-101011, "kicked"))));
    ASSERT_TRUE(waitFor([&] {
        map.loopGameServer();
        map.onGameServerUpdate();
        return listener.count("error 1 -101011 kicked") == 1;
    }));
    EXPECT_TRUE(linesStartingWith(log, "parse message").empty());
    EXPECT_TRUE(log.contains("onError cmdId:100, errorcode:-101011, errormsg:kicked"));
}

TEST_F(GameServerTest, ErrorFrameWithABadBodyStillReachesTheErrorPath) {
    // Both bytes have the varint continuation bit set, so the body ends in the middle of its first
    // tag and cannot be parsed. The report then carries code 0 and an empty text, hence the
    // trailing space in the expected line.
    ASSERT_TRUE(server.send(TestFrame::error(200, "\xff\xff")));
    ASSERT_TRUE(waitFor([&] {
        map.loopGameServer();
        map.onGameServerUpdate();
        return listener.count("error 1 0 ") == 1;
    }));
}

TEST_F(GameServerTest, UnregisteredAndUndecodableFramesAreDropped) {
    // The valid 305 goes last. Frames are handled in order, so once its receipt is logged the four
    // before it have been dealt with. Its length is given explicitly because the body ends in a
    // zero byte.
    ASSERT_TRUE(server.send(TestFrame::answer(199, "zz") + TestFrame::answer(122, "zz") +
                            TestFrame::answer(101, "\x08") +  // cut short
                            TestFrame::answer(300, "") +      // Option missing
                            TestFrame::answer(305, std::string("\x08\x00", 2))));
    ASSERT_TRUE(cycleUntil([&] { return log.contains("recv message 305"); }));
    // One pump for each frame sent, enough to dispatch a bad frame had it been queued.
    for (int i = 0; i < 5; ++i) map.onGameServerUpdate();
    EXPECT_EQ(linesStartingWith(log, "recv message"), std::vector<std::string>{"recv message 305"});
    EXPECT_EQ(linesStartingWith(log, "parse message"),
              std::vector<std::string>{"parse message cmdId:305"});
}

TEST_F(GameServerTest, RequestsAreFramedAndARefusedFrameIsNotSuccess) {
    EXPECT_TRUE(link->sendMsg(9, 200, MsgHead::kFlagBody, normalReturn(1, "body")));
    EXPECT_TRUE(link->sendMsg(0, 101, MsgHead::kFlagNoBody, nullptr, 0));
    // With the 16-byte head this body makes a frame of 16 + 61425 = 61441 bytes, one more than
    // 61440, and sendMsg must return false.
    EXPECT_FALSE(link->sendMsg(0, 302, MsgHead::kFlagBody, std::string(61440 - 15, 'x')));
    // 101 was sent after 200, so its arrival means that 200 is there too.
    ASSERT_TRUE(cycleUntil([&] { return server.count(101) == 1; }));
    auto frames = server.received();
    // Searched by command because heartbeats may stand among the recorded frames.
    auto it = std::find_if(frames.begin(), frames.end(), [](auto& f) { return f.cmdId == 200; });
    ASSERT_NE(it, frames.end());
    EXPECT_EQ(it->kind, 1);
    EXPECT_EQ(it->flags, 2);
    EXPECT_EQ(it->extra, 9);
    EXPECT_EQ(it->body, normalReturn(1, "body"));
    EXPECT_TRUE(log.contains("sendmessage cmdid 200"));
}

TEST_F(GameServerTest, RedirectedLinkStillDispatchesWhatWasQueued) {
    ASSERT_TRUE(server.send(TestFrame::answer(101, normalReturn(0, "queued"))));
    // No pump here: the message has to be still in the queue when the link is redirected.
    ASSERT_TRUE(cycleUntil([&] { return log.contains("recv message 101"); }));
    TestGameServer other;
    map.addGameServer(1, 7, "127.0.0.1", other.port(), true, &listener);
    EXPECT_EQ(map.getGameServer(1, 7), link) << "the same link, redirected";
    ASSERT_TRUE(other.waitForConnection(1));
    ASSERT_TRUE(waitFor([&] { return server.clientGone(); }));
    // The count is 2 because SetUp already saw the first connect of this server id.
    ASSERT_TRUE(waitFor([&] { return listener.count("connect 1 1") == 2; }));
    EXPECT_EQ(listener.count("netclose 1"), 0u) << "closed quietly";
    map.onGameServerUpdate();
    EXPECT_EQ(linesStartingWith(log, "parse message"),
              std::vector<std::string>{"parse message cmdId:101"});
}

}  // namespace

namespace {

// The answer types are known before the first connect has been reported, so
// a push the server sends the moment it accepts is never skipped.
TEST(GameServerAnswerTypes, KnownBeforeTheFirstConnectIsReported) {
    RecordingServerListener listener;
    GameServerManager map;
    // Nothing listens on port 1: the connect never succeeds.
    map.addGameServer(1, 7, "127.0.0.1", 1, false, &listener);
    // Asked right after addGameServer, with no wait and no cycle, since the answer types must not
    // depend on a connect.
    GameClient* connection = map.getGameServer(1, 7)->connection();
    EXPECT_TRUE(connection->knowsAnswer(100));
    EXPECT_TRUE(connection->knowsAnswer(302));
    EXPECT_FALSE(connection->knowsAnswer(199)) << "registered without a type";
}

}  // namespace
