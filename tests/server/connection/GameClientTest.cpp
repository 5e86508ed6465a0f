/*
 * Runs a GameClient against a real local server, and against ports that refuse or never answer.
 * Connecting finishes in the background and is reported to the listener, while sending and
 * receiving happen only when the test calls sendMessage and recvMessage, mostly through
 * cycleUntil. The cases cover how a connection starts, the ways it ends with at most one close
 * event, and how the send buffer behaves when it is full, flushed early or only partly written.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "GameClient.h"
#include "Normal.pb.h"
#include "RecordingNetListener.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::TestFrame;
using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

// A port on 127.0.0.1 that nobody listens on.
int closedPort() {
    // The address below leaves the port at 0, so bind lets the kernel pick a free one and
    // getsockname reads it back. The socket never listens, and closing it leaves the number
    // unused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// The test thread plays the network thread: it calls the receive and send
// steps itself.
struct GameClientTest : ::testing::Test {
    void connect(GameClient& client) {
        // Returns before the outcome is known, hence the two waits: first for the client's own
        // report, then for the server to see the connection.
        client.onConnect();
        ASSERT_TRUE(waitFor([&] { return listener.count("connect 1") == 1; }));
        ASSERT_TRUE(server.waitForConnection(1));
    }
    // Network cycles until the condition holds.
    bool cycleUntil(GameClient& client, const std::function<bool()>& condition) {
        return waitFor([&] {
            // Receiving and sending both run before the condition is checked, so it sees the
            // result of the current cycle.
            client.recvMessage();
            client.sendMessage();
            return condition();
        });
    }
    // Clients are locals of the tests, so they are destroyed before this server and before the
    // listener they point to.
    TestGameServer server;
    RecordingNetListener listener;
};

TEST_F(GameClientTest, ConnectsAndTalksBothWays) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    client.registerMessage(101, new tutorial::Ans_NormalReturn);
    connect(client);
    EXPECT_TRUE(client.isConnected());

    std::string request = TestFrame::answer(101, "");
    // The return value counts bytes taken into the send buffer; they reach the server only through
    // the cycles that follow.
    ASSERT_EQ(client.sendMsg(request.data(), static_cast<int>(request.size())), 16);
    ASSERT_TRUE(cycleUntil(client, [&] { return server.count(101) == 1; }));

    tutorial::Ans_NormalReturn answer;
    answer.set_retcode(0);
    answer.set_retmsg("ok");
    ASSERT_TRUE(server.send(TestFrame::answer(101, answer.SerializeAsString())));
    ASSERT_TRUE(cycleUntil(client, [&] { return listener.events().size() == 2; }));
    // Event 0 is the connect. The size 6 is 2 bytes for the code, 2 for the text's tag and length,
    // and 2 for "ok"; a code of 0 that was set explicitly is still written.
    EXPECT_EQ(listener.events()[1], "msg 101 tutorial.Ans_NormalReturn 6");
}

TEST_F(GameClientTest, HostNameIsResolved) {
    GameClient client("localhost", server.port(), 5, &listener);
    connect(client);
}

TEST_F(GameClientTest, RefusedPortReportsAFailedConnect) {
    GameClient client("127.0.0.1", closedPort(), 5, &listener);
    client.onConnect();
    // Waits for any event and then compares the whole list, so a success or an extra event would
    // fail the test as well.
    ASSERT_TRUE(waitFor([&] { return !listener.events().empty(); }));
    EXPECT_EQ(listener.events(), std::vector<std::string>{"connect 0"});
    EXPECT_FALSE(client.isConnected());
}

TEST_F(GameClientTest, ConnectThatIsNeverAnsweredTimesOut) {
    // A listener whose accept queue is full leaves further handshakes unanswered.
    int full = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(full, 0), 0);
    socklen_t len = sizeof addr;
    getsockname(full, reinterpret_cast<sockaddr*>(&addr), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because some of these connects are never completed either and would hang
        // the test. They stay open until the end to keep the queue full.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(fd);
    }

    // The third argument is 1 here instead of 5, so the connect gives up after about a second; the
    // 10000 ms wait leaves ample room for that.
    GameClient client("127.0.0.1", ntohs(addr.sin_port), 1, &listener);
    auto start = std::chrono::steady_clock::now();
    client.onConnect();
    ASSERT_TRUE(waitFor([&] { return !listener.events().empty(); }, 10000));
    EXPECT_EQ(listener.events(), std::vector<std::string>{"connect 0"});
    // A lower bound shows that the client really waited and was not refused at once; 900 instead
    // of 1000 allows for timer inaccuracy.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    for (int fd : fillers) ::close(fd);
    ::close(full);
}

TEST_F(GameClientTest, PeerCloseIsReportedOnce) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    connect(client);
    server.closeClient();
    ASSERT_TRUE(cycleUntil(client, [&] { return listener.count("close") == 1; }));
    // Further receive steps on the dead connection and an explicit close must not add a second
    // close event.
    for (int i = 0; i < 20; ++i) client.recvMessage();
    client.close(false);
    EXPECT_EQ(listener.count("close"), 1u);
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(client.isSendable());
}

TEST_F(GameClientTest, FramesCompleteBeforeThePeerClosedAreStillDelivered) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    client.registerMessage(101, new tutorial::Ans_NormalReturn);
    connect(client);
    tutorial::Ans_NormalReturn answer;
    answer.set_retcode(3);
    answer.set_retmsg("bye");
    ASSERT_TRUE(server.send(TestFrame::answer(101, answer.SerializeAsString())));
    // The answer and the end of the stream may reach the client in the same receive step, so it
    // has to hand out whole frames before it reports the close.
    server.closeClient();
    ASSERT_TRUE(cycleUntil(client, [&] { return listener.count("close") == 1; }));
    // The size 7 is the 4 bytes of code, tag and length plus the 3 of "bye".
    EXPECT_EQ(listener.count("msg 101 tutorial.Ans_NormalReturn 7"), 1u);
}

TEST_F(GameClientTest, ImpossibleLengthClosesTheConnectionOnce) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    connect(client);
    TestFrame bad;
    bad.cmdId = 101;
    // One more than the largest length allowed. The filler bytes behind it arrive too and must not
    // be read as another frame.
    bad.length = 61441;
    ASSERT_TRUE(server.send(bad.encode() + std::string(100, 'x')));
    ASSERT_TRUE(cycleUntil(client, [&] { return listener.count("close") == 1; }));
    // The listener hearing of the close is not enough: the server must also see the client's
    // socket go away.
    ASSERT_TRUE(waitFor([&] { return server.clientGone(); }));
    for (int i = 0; i < 10; ++i) client.recvMessage();
    EXPECT_EQ(listener.count("close"), 1u);
}

TEST_F(GameClientTest, CloseSendsWhatIsBufferedFirst) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    connect(client);
    std::string last = TestFrame::answer(TestGameServer::kHeartbeatCmd, std::string("\x08\x00", 2));
    ASSERT_EQ(client.sendMsg(last.data(), 18), 18);
    // No sendMessage ran before this, so the frame can reach the server only if close itself
    // flushes the buffer.
    client.close(true);
    // Once the client is gone nothing more can arrive, so the count read next is final.
    ASSERT_TRUE(waitFor([&] { return server.clientGone(); }));
    EXPECT_EQ(server.count(TestGameServer::kHeartbeatCmd), 1u);
    EXPECT_EQ(listener.count("close"), 0u) << "quiet";
}

TEST_F(GameClientTest, WriteToAClosedPeerDoesNotKillTheProcess) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    connect(client);
    server.closeClient();
    std::string frame = TestFrame::answer(101, std::string(1000, 'z'));
    // The first writes may still be taken by the kernel; later ones fail.
    for (int i = 0; i < 50; ++i) {
        // Results are ignored on purpose: once writes fail or the buffer is full, these calls are
        // expected to be refused. A write to a closed peer raises SIGPIPE by default, which would
        // end the whole test run.
        client.sendMsg(frame.data(), static_cast<int>(frame.size()));
        client.sendMessage();
    }
    ASSERT_TRUE(cycleUntil(client, [&] { return listener.count("close") == 1; }));
}

TEST_F(GameClientTest, SendBufferTakesAFrameThatJustFitsAndRefusesOneByteMore) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    // The client is never connected, so nothing drains the buffer and the limit of 61440 can be
    // reached exactly: 61340 + 100 fits, one more byte does not.
    std::string first(61440 - 100, 'a');
    std::string fits(100, 'b');
    EXPECT_EQ(client.sendMsg(first.data(), static_cast<int>(first.size())), 61340);
    EXPECT_EQ(client.sendMsg(fits.data(), 100), 100) << "held + length = 61440";
    EXPECT_EQ(client.sendMsg("c", 1), -1);

    // A new client with an empty buffer shows that a frame longer than the whole buffer is refused
    // in its own right.
    GameClient other("127.0.0.1", server.port(), 5, &listener);
    std::string tooLong(61441, 'd');
    EXPECT_EQ(other.sendMsg(tooLong.data(), 61441), -1);
}

TEST_F(GameClientTest, FramesAppendedBeforeTheConnectAreDiscarded) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    std::string early = TestFrame::answer(101, "");
    client.sendMsg(early.data(), 16);
    connect(client);
    std::string late = TestFrame::answer(102, "");
    client.sendMsg(late.data(), 16);
    // TCP keeps order, so a surviving 101 would have arrived ahead of 102; seeing 102 first makes
    // the zero count below conclusive.
    ASSERT_TRUE(cycleUntil(client, [&] { return server.count(102) == 1; }));
    EXPECT_EQ(server.count(101), 0u);
}

// A server that stops reading: the kernel's buffers fill, a write stops half
// way, and the next flushes send exactly the rest, in order.
TEST_F(GameClientTest, PartialWriteKeepsExactlyTheUnsentBytes) {
    GameClient client("127.0.0.1", server.port(), 5, &listener);
    connect(client);
    server.pauseReading(true);
    int frames = 0;
    // With its header each frame fills the 61440-byte send buffer exactly, so the next sendMsg
    // succeeds only after the previous frame has been written completely.
    std::string body(61440 - 16, '\0');
    for (int i = 0; i < 4000; ++i) {
        // The pattern depends on the frame number and the position, so lost, repeated or shifted
        // bytes change what the server receives.
        for (size_t k = 0; k < body.size(); ++k) body[k] = static_cast<char>((frames + k) % 251);
        TestFrame f;
        f.cmdId = 101;
        f.extra = frames;
        f.body = body;
        std::string wire = f.encode();
        // A refusal means that part of the previous frame is still buffered, which is the state
        // this test wants. The refused frame is not counted, since none of it was taken.
        if (client.sendMsg(wire.data(), static_cast<int>(wire.size())) < 0) break;
        ++frames;
        if (client.sendMessage() < 0) break;
    }
    // 4000 frames are about 246 MB; if all of them went through, no write was cut short and the
    // test would prove nothing.
    ASSERT_LT(frames, 4000) << "the kernel never pushed back";
    server.pauseReading(false);
    ASSERT_TRUE(waitFor(
        [&] {
            // Only flushes run here. They must resume at the first unsent byte, or the server
            // would lose its frame boundaries.
            client.sendMessage();
            return server.count(101) == static_cast<size_t>(frames);
        },
        20000));
    auto received = server.received();
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(received[i].extra, i);
        ASSERT_EQ(received[i].body.size(), body.size());
        // Checks every 997th byte of a body, which keeps the run short while still covering its
        // whole length.
        for (size_t k = 0; k < body.size(); k += 997)
            ASSERT_EQ(received[i].body[k], static_cast<char>((i + k) % 251)) << i << " " << k;
    }
    EXPECT_FALSE(server.sawBadFrame());
}

}  // namespace
