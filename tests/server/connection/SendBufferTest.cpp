/*
 * Tests the two parts of sending: a byte buffer that holds unsent data and a socket wrapper that
 * writes it out. Data is appended, sent from the start of the buffer, and then consumed by the
 * count the send reported, so the unsent rest is next in line. The socket tests run over local
 * socket pairs: the wrapper owns one end, and the test uses and closes the other itself.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "NetBuffer.h"
#include "ODSocket.h"

namespace {

TEST(NetBufferTest, HoldsExactly61440Bytes) {
    NetBuffer buffer;
    std::string most(61439, 'a');
    ASSERT_TRUE(buffer.append(most.data(), static_cast<int>(most.size())));
    EXPECT_FALSE(buffer.append("bc", 2)) << "one byte more than fits";
    // 61439 + 2 is one over the limit, and the size shows that not even the one byte that would
    // fit was taken.
    EXPECT_EQ(buffer.size(), 61439) << "a refused append leaves the buffer as it was";
    EXPECT_TRUE(buffer.append("b", 1)) << "exactly full";
    EXPECT_EQ(buffer.room(), 0);
    EXPECT_FALSE(buffer.append("c", 1));
}

TEST(NetBufferTest, ConsumeMovesTheRestToTheStart) {
    NetBuffer buffer;
    ASSERT_TRUE(buffer.append("0123456789", 10));
    buffer.consume(3);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), "3456789");
    buffer.consume(7);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.data()[0], '\0') << "freed bytes are zeroed";
}

// A write that stops half way reports what went out, so the buffer keeps
// exactly the rest.
TEST(ODSocketTest, PartialWriteReportsTheBytesWritten) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    int small = 4096;
    // Nobody reads the other end, so this small send buffer fills long before the 61440 bytes are
    // out; being non-blocking, the socket then fails instead of waiting.
    setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ODSocket socket(fds[0]);

    NetBuffer buffer;
    std::string pattern;
    for (int i = 0; i < NetBuffer::kCapacity; ++i)
        pattern.push_back(static_cast<char>('a' + i % 26));
    ASSERT_TRUE(buffer.append(pattern.data(), NetBuffer::kCapacity));

    // Starts at -1 so that a Send that never reports its count fails the check below.
    int written = -1;
    EXPECT_EQ(socket.Send(buffer.data(), buffer.size(), 0, &written), -1);
    ASSERT_GT(written, 0);
    ASSERT_LT(written, NetBuffer::kCapacity);
    buffer.consume(written);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), pattern.substr(written));

    socket.Close();
    EXPECT_EQ(socket.fd(), -1);
    EXPECT_EQ(socket.Send("x", 1, 0, &written), 0) << "no descriptor: nothing to write";
    ::close(fds[1]);
}

TEST(ODSocketTest, WriteToAClosedPeerFailsWithoutASignal) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ::close(fds[1]);
    ODSocket socket(fds[0]);
    int written = 0;
    // Writing to a closed peer normally raises SIGPIPE, which by default ends the process, so
    // reaching the next line is part of the check.
    EXPECT_EQ(socket.Send("hello", 5, 0, &written), -1);
    EXPECT_EQ(written, 0);
    socket.Close();
}

TEST(ODSocketTest, RecvTellsNothingWaitingFromPeerClosed) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    ODSocket socket(fds[0]);
    char buf[16];
    // Unlike plain recv, 0 here means no data yet, and -1 means the peer has closed.
    EXPECT_EQ(socket.Recv(buf, sizeof buf, 0), 0) << "nothing to read";
    ASSERT_EQ(::write(fds[1], "abc", 3), 3);
    EXPECT_EQ(socket.Recv(buf, sizeof buf, 0), 3);
    ::close(fds[1]);
    EXPECT_EQ(socket.Recv(buf, sizeof buf, 0), -1) << "peer closed";
    socket.Close();
    EXPECT_EQ(socket.Recv(buf, sizeof buf, 0), 0) << "no descriptor";
}

// The socket owns its descriptor: moving hands it over, and the last owner
// closes it (the peer then reads the end of the stream).
TEST(ODSocketTest, OwnsItsDescriptorAndClosesItWhenItGoes) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    {
        ODSocket first(fds[0]);
        ODSocket second(std::move(first));
        EXPECT_EQ(first.fd(), -1);
        EXPECT_EQ(second.fd(), fds[0]);
        ODSocket third;
        third = std::move(second);
        EXPECT_EQ(third.Send("a", 1, 0), 1);
        char c = 0;
        ASSERT_EQ(::read(fds[1], &c, 1), 1) << "the descriptor is still open after the moves";
    }
    char c = 0;
    // The "a" was read above, so 0 can only mean end of stream.
    EXPECT_EQ(::read(fds[1], &c, 1), 0) << "closed by its last owner";
    ::close(fds[1]);
}

}  // namespace
