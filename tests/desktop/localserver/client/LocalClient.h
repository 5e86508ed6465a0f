#pragma once

#include <cstdint>
#include <string>

#include "Game.pb.h"
#include "Table.pb.h"
#include "TestFrame.h"
#include "User.pb.h"

namespace testing_support {

// A game-server client of the tests' own for the local server, speaking with
// the tests' frame codec (TestFrame) over a blocking socket. Received bytes
// are read with a cursor, so a long burst of answers costs linear time.
//
// Threads: one thread at a time.
class LocalClient {
public:
    // socketBuffers > 0: the socket's send and receive buffers, set before the
    // connect (small ones keep the kernel from holding much for the client).
    explicit LocalClient(int port, int socketBuffers = 0);
    ~LocalClient();
    LocalClient(const LocalClient&) = delete;
    LocalClient& operator=(const LocalClient&) = delete;

    bool connected() const { return m_connected; }
    int fd() const { return m_fd; }
    void close();

    template <class Msg>
    void send(uint32_t cmdId, const Msg& message, int32_t extra = 0) {
        sendRaw(TestFrame::answer(cmdId, message.SerializePartialAsString(), extra));
    }
    void sendRaw(const std::string& bytes);
    // A game message in its carrier (command 302).
    template <class Msg>
    void sendGame(int gameCmdId, const Msg& message) {
        sendGameBytes(gameCmdId, message.SerializePartialAsString());
    }
    void sendGameBytes(int gameCmdId, const std::string& bytes);

    // The next whole frame; false when the server closed or nothing came
    // within the limit.
    bool receive(TestFrame* out, int limitMillis = kLimitMillis);
    // Receives frames until one of the command comes.
    bool receive(uint32_t cmdId, TestFrame* out);
    // Receives frames until a game message of that id comes, and parses it.
    template <class Msg>
    bool receiveGame(int gameCmdId, Msg* out) {
        std::string bytes;
        return receiveGameBytes(gameCmdId, &bytes) && out->ParseFromString(bytes);
    }
    bool receiveGameBytes(int gameCmdId, std::string* bytes);
    // Whether the frame carries a game message (command 302, not an error
    // frame, a carrier that parses); the carrier is parsed into out.
    static bool gameMessage(const TestFrame& frame, tutorial::Pro_GameMsg* out);
    // Whether the server closes the connection within the limit (frames that
    // come first are dropped).
    bool waitClosed(int limitMillis = kLimitMillis);

    // Logs in and reads the login answer; answers its return code.
    int login(int userId, const std::string& key, int gameId = 1001,
              test::Ans_Login* answer = nullptr);
    // A heartbeat and its answer; false when none came.
    bool heartbeat(int32_t extra = 0);
    tutorial::Ans_Pro_OnEnterTable enter(int scene, TestFrame* raw = nullptr);
    // The ready request, sent as 208 and 319 as the client does.
    void ready();

    static constexpr int kLimitMillis = 30000;

private:
    // One read into m_in; false when the server closed or nothing came in time.
    bool readSome(int limitMillis);

    int m_fd = -1;
    bool m_connected = false;
    std::string m_in;
    size_t m_inPos = 0;
};

}  // namespace testing_support
