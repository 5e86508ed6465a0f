/*
 * Speaks the server's framed protocol over one loopback TCP connection and blocks until a wanted
 * frame arrives or the wait fails. The bare receive cuts frames out of m_in, which keeps bytes
 * read past the current frame for the next call. The filtering receives are built on it and drop
 * what they skip, so a caller must ask for frames in the order they arrive. Login comes first,
 * then entering a table, then ready.
 */
#include "GameClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "Table.pb.h"

namespace localserver_test {
namespace {

// Bounds the wait for one frame, not for a whole filtering receive: each skipped frame starts a
// new 20 seconds.
constexpr int kLimitMillis = 20000;

}  // namespace

GameClient::GameClient(int port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
}

void GameClient::close() {
    // The reset to -1 lets the destructor run after an explicit close without closing a descriptor
    // number that may since belong to another socket.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void GameClient::sendRaw(const std::string& bytes) {
    // MSG_NOSIGNAL turns a send to a closed peer into a failed assertion; otherwise SIGPIPE would
    // end the whole test process.
    ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
}

void GameClient::sendGameBytes(int gameCmdId, const std::string& bytes) {
    tutorial::Pro_GameMsg carrier;
    carrier.set_roomid(0);
    carrier.set_tableid(0);
    carrier.set_gamecmdid(gameCmdId);
    carrier.set_parambytes(bytes);
    send(302, carrier);
}

bool GameClient::receive(TestFrame* out) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMillis);
    for (;;) {
        // The 16 header bytes count in head.length: a length of 20 means 4 body bytes, and 20
        // bytes leave the buffer.
        if (m_in.size() >= 16) {
            TestFrame head = TestFrame::decodeHeader(m_in.data());
            if (m_in.size() >= head.length) {
                *out = head;
                out->body = m_in.substr(16, head.length - 16);
                m_in.erase(0, head.length);
                return true;
            }
        }
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        end - std::chrono::steady_clock::now())
                                        .count());
        pollfd p{m_fd, POLLIN, 0};
        // A time-out and a poll error both end the wait; a partial frame stays in m_in.
        if (left <= 0 || ::poll(&p, 1, left) <= 0) return false;
        char chunk[4096];
        ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        m_in.append(chunk, static_cast<size_t>(n));
    }
}

bool GameClient::receive(uint32_t cmdId, TestFrame* out) {
    while (receive(out)) {
        if (out->cmdId == cmdId) return true;
    }
    return false;
}

bool GameClient::receiveGameBytes(int gameCmdId, std::string* bytes) {
    TestFrame frame;
    while (receive(302, &frame)) {
        tutorial::Pro_GameMsg carrier;
        // Error frames are skipped too, so a refusal shows up here only as a wait that runs on.
        if (frame.kind == TestFrame::kKindError || !carrier.ParseFromString(frame.body)) continue;
        if (carrier.gamecmdid() != gameCmdId) continue;
        *bytes = carrier.parambytes();
        return true;
    }
    return false;
}

int GameClient::login(int userId, const std::string& key, int gameId, test::Ans_Login* answer) {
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
    // -100 stands for no answer at all, and *answer is then left untouched.
    if (!receive(100, &frame)) return -100;
    EXPECT_EQ(frame.extra, 7);  // the request's extra comes back
    test::Ans_Login parsed;
    EXPECT_TRUE(parsed.ParseFromString(frame.body));
    if (answer) *answer = parsed;
    return parsed.ret();
}

tutorial::Ans_Pro_OnEnterTable GameClient::enter(int scene, TestFrame* raw) {
    tutorial::Req_EnterTable request;
    request.set_roomid(-1);
    request.set_tableid(-1);
    request.set_seatid(-1);
    request.set_secenid(scene);
    send(200, request);
    TestFrame frame;
    tutorial::Ans_Pro_OnEnterTable answer;
    // After an error frame or a time-out the returned answer is still empty; raw lets the caller
    // look at the frame itself.
    if (receive(200, &frame) && frame.kind != TestFrame::kKindError) {
        EXPECT_TRUE(answer.ParseFromString(frame.body));
    }
    if (raw) *raw = frame;
    return answer;
}

void GameClient::ready() {
    tutorial::Req_ReadyGame request;
    request.set_roomid(0);
    request.set_tableid(0);
    send(208, request);
    send(319, request);
}

}  // namespace localserver_test
