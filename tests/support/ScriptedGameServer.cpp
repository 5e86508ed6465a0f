/*
 * Turns scripted answers into frames sent by the underlying TestGameServer, and filters what that
 * server recorded.
 */
#include "ScriptedGameServer.h"

namespace testing_support {

void ScriptedGameServer::on(uint32_t requestCmd, std::vector<Answer> answers) {
    // The handler owns the answers, so it stays valid after the caller's script is gone.
    m_server.answer(requestCmd, [answers = std::move(answers)](const TestFrame& request) {
        std::string bytes;
        for (const Answer& a : answers) bytes += TestFrame::answer(a.cmdId, a.body, request.extra);
        return std::vector<std::string>{bytes};
    });
}

void ScriptedGameServer::on(const Script& script) {
    for (const auto& [cmd, answers] : script) on(cmd, answers);
}

std::vector<TestFrame> ScriptedGameServer::requests(uint32_t cmdId) const {
    std::vector<TestFrame> out;
    for (const TestFrame& f : m_server.received())
        if (f.cmdId == cmdId) out.push_back(f);
    return out;
}

}  // namespace testing_support
