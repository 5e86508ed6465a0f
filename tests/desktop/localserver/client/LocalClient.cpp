/*
 * Plays a game client against the local server from inside a test: requests go out as whole
 * frames, and answers are cut from a buffer of received bytes. Sending ends in sendRaw, which game
 * messages reach wrapped in command 302. On the way in, readSome appends what the socket has to
 * m_in and receive cuts frames at m_inPos. The overloads that wait for one command drop the frames
 * before it, so a test must ask for answers in the order they arrive.
 */
#include "LocalClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "EmptyBodyProto.pb.h"

namespace testing_support {

LocalClient::LocalClient(int port, int socketBuffers) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketBuffers > 0) {
        for (int option : {SO_RCVBUF, SO_SNDBUF})
            ::setsockopt(m_fd, SOL_SOCKET, option, &socketBuffers, sizeof socketBuffers);
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
}

LocalClient::~LocalClient() {
    close();
}

// Resetting the descriptor lets the destructor follow an explicit close without closing a number
// the process has since reused.
void LocalClient::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void LocalClient::sendRaw(const std::string& bytes) {
    // MSG_NOSIGNAL turns a send to a closed connection into a failed assertion instead of a
    // SIGPIPE that ends the test process. A short send fails as well.
    ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
}

void LocalClient::sendGameBytes(int gameCmdId, const std::string& bytes) {
    tutorial::Pro_GameMsg carrier;
    carrier.set_roomid(0);
    carrier.set_tableid(0);
    carrier.set_gamecmdid(gameCmdId);
    carrier.set_parambytes(bytes);
    send(302, carrier);
}

bool LocalClient::readSome(int limitMillis) {
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, limitMillis) <= 0) return false;
    // Erasing waits until at least half the buffer is consumed, so an erase never moves more bytes
    // than it removes: with 100 bytes held, a cursor at 40 stays and one at 50 moves the other 50.
    if (m_inPos > 0 && m_inPos >= m_in.size() / 2) {
        m_in.erase(0, m_inPos);
        m_inPos = 0;
    }
    char chunk[65536];
    ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    m_in.append(chunk, static_cast<size_t>(n));
    return true;
}

bool LocalClient::receive(TestFrame* out, int limitMillis) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMillis);
    for (;;) {
        if (m_in.size() - m_inPos >= 16) {
            TestFrame head = TestFrame::decodeHeader(m_in.data() + m_inPos);
            if (m_in.size() - m_inPos >= head.length) {
                *out = head;
                // The length counts the 16-byte header: a frame of length 20 has a 4-byte body and
                // moves the cursor by 20.
                out->body = m_in.substr(m_inPos + 16, head.length - 16);
                m_inPos += head.length;
                return true;
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        end - std::chrono::steady_clock::now())
                        .count();
        // Buffered frames are tried before the clock, so one already received is returned even
        // with a limit of 0.
        if (left < 0 || !readSome(static_cast<int>(left))) return false;
    }
}

// The time limit starts anew with each frame, and an error frame of the command counts as its
// answer.
bool LocalClient::receive(uint32_t cmdId, TestFrame* out) {
    while (receive(out)) {
        if (out->cmdId == cmdId) return true;
    }
    return false;
}

bool LocalClient::receiveGameBytes(int gameCmdId, std::string* bytes) {
    TestFrame frame;
    while (receive(302, &frame)) {
        tutorial::Pro_GameMsg carrier;
        // Error frames on 302 are skipped here too, so a refused request shows up as no answer in
        // time.
        if (!gameMessage(frame, &carrier) || carrier.gamecmdid() != gameCmdId) continue;
        *bytes = carrier.parambytes();
        return true;
    }
    return false;
}

bool LocalClient::gameMessage(const TestFrame& frame, tutorial::Pro_GameMsg* out) {
    return frame.cmdId == 302 && frame.kind != TestFrame::kKindError &&
           out->ParseFromString(frame.body);
}

bool LocalClient::waitClosed(int limitMillis) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMillis);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        end - std::chrono::steady_clock::now())
                        .count();
        if (left < 0) return false;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        // Both an orderly close (0) and a reset (negative) count as closed. Bytes read here bypass
        // m_in, so receive can't return them later.
        if (::recv(m_fd, chunk, sizeof chunk, 0) <= 0) return true;
    }
}

int LocalClient::login(int userId, const std::string& key, int gameId, test::Ans_Login* answer) {
    test::Req_Login request;
    request.set_userid(userId);
    request.set_expiretime(0);
    request.set_certstr(key);
    request.set_isnewuser(false);
    request.set_nickname("n");
    request.set_picurl("0");
    request.set_gameid(gameId);
    send(100, request, 7);
    TestFrame frame;
    // -100 marks a missing answer; otherwise the result is the server's own return code.
    if (!receive(100, &frame)) return -100;
    EXPECT_EQ(frame.extra, 7);  // the request's extra comes back
    test::Ans_Login parsed;
    EXPECT_TRUE(parsed.ParseFromString(frame.body));
    if (answer) *answer = parsed;
    return parsed.ret();
}

bool LocalClient::heartbeat(int32_t extra) {
    tutorial::EmptyBody beat;
    beat.set_option(0);
    send(105, beat, extra);
    TestFrame frame;
    return receive(105, &frame) && frame.extra == extra;
}

tutorial::Ans_Pro_OnEnterTable LocalClient::enter(int scene, TestFrame* raw) {
    tutorial::Req_EnterTable request;
    request.set_roomid(-1);
    request.set_tableid(-1);
    request.set_seatid(-1);
    request.set_secenid(scene);
    send(200, request);
    TestFrame frame;
    tutorial::Ans_Pro_OnEnterTable answer;
    if (receive(200, &frame) && frame.kind != TestFrame::kKindError) {
        EXPECT_TRUE(answer.ParseFromString(frame.body));
    }
    // The raw frame lets a caller see an error, for which the returned answer stays empty. If no
    // answer came, it holds the last frame dropped while waiting.
    if (raw) *raw = frame;
    return answer;
}

void LocalClient::ready() {
    tutorial::Req_ReadyGame request;
    request.set_roomid(0);
    request.set_tableid(0);
    send(208, request);
    send(319, request);
}

}  // namespace testing_support
