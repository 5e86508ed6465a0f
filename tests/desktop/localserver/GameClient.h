#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Game.pb.h"
#include "Room.pb.h"
#include "Table.pb.h"
#include "TestFrame.h"
#include "User.pb.h"

namespace localserver_test {

using testing_support::TestFrame;

// A game-server client of the tests' own, on a blocking loopback socket, with
// the tests' frame codec (TestFrame). Every wait for a frame is bounded.
class GameClient {
public:
    explicit GameClient(int port);
    ~GameClient() { close(); }
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;
    bool connected() const { return m_connected; }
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

    // The next whole frame; false when the server closed or nothing came.
    bool receive(TestFrame* out);
    // Receives frames until one of the command comes.
    bool receive(uint32_t cmdId, TestFrame* out);
    // Receives frames until a game message of that id comes, and parses it.
    template <class Msg>
    bool receiveGame(int gameCmdId, Msg* out) {
        std::string bytes;
        return receiveGameBytes(gameCmdId, &bytes) && out->ParseFromString(bytes);
    }
    bool receiveGameBytes(int gameCmdId, std::string* bytes);

    // Logs in and reads the login answer; answers its return code.
    int login(int userId, const std::string& key, int gameId = 1001,
              test::Ans_Login* answer = nullptr);
    tutorial::Ans_Pro_OnEnterTable enter(int scene, TestFrame* raw = nullptr);
    // The ready request, sent as 208 and 319 as the client does.
    void ready();

private:
    int m_fd = -1;
    bool m_connected = false;
    std::string m_in;
};

}  // namespace localserver_test
