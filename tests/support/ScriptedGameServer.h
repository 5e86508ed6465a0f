#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "TestFrame.h"
#include "TestGameServer.h"

namespace testing_support {

// A scripted peer on top of a TestGameServer: each request command is answered
// with recorded answer frames (command id and body), all in one write, each
// carrying the request's extra number. The bodies come from the caller, so
// this class knows frames only, never the schemas. What the client sent stays
// recorded by the server (TestGameServer::received), byte for byte.
//
// Threads: on() from any thread; the answers are written on the server's
// serving thread.
class ScriptedGameServer {
public:
    struct Answer {
        uint32_t cmdId;
        std::string body;
    };
    using Script = std::map<uint32_t, std::vector<Answer>>;

    explicit ScriptedGameServer(TestGameServer& server) : m_server(server) {}
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    // Answers every frame of requestCmd with these answers, in order.
    void on(uint32_t requestCmd, std::vector<Answer> answers);
    // Every request of the script at once.
    void on(const Script& script);

    // The frames the client sent under one command id, in order.
    std::vector<TestFrame> requests(uint32_t cmdId) const;

private:
    TestGameServer& m_server;  // not owned
};

}  // namespace testing_support
