/*
 * Sends sample answers over a real local connection and checks which calls come out. Each answer
 * leaves the test server as a frame, and loopGameServer and onGameServerUpdate, run in turn on the
 * test thread, take it to the sinks. Since an answer may cause no call at all, the log line of the
 * dispatch, not a callback, tells that it is done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnswerSamples.h"
#include "CommandTable.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "RecordingSinks.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::LogCapture;
using testing_support::TestFrame;
using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

constexpr int kExtra = 7;

// One link to the test server, its listener and table the same recorder;
// the test thread plays the network thread and the frame tick.
struct DispatchSweep : ::testing::Test {
    DispatchSweep() {
        map.addGameServer(1, 7, "127.0.0.1", server.port(), false, &sinks);
        link = map.getGameServer(1, 7);
    }
    void SetUp() override {
        ASSERT_TRUE(waitFor([&] { return sinks.count("onConnect(1,true)") == 1; }));
        ASSERT_TRUE(waitFor([&] { return server.connections() == 1; }));
        link->registGameTableEvent(&sinks);
    }
    size_t dispatched() const {
        size_t n = 0;
        // Only lines that start with this text count, so changing that log line makes deliver()
        // time out.
        for (const std::string& line : log.lines()) n += line.rfind("parse message", 0) == 0;
        return n;
    }
    // Sends one answer and runs network cycles and frames until it was
    // dispatched; the calls it caused.
    std::vector<std::string> deliver(int cmdId, const std::string& body) {
        sinks.clear();
        // The log keeps its earlier lines, so the wait ends at a count above this one, taken
        // before the send.
        const size_t before = dispatched();
        EXPECT_TRUE(server.send(TestFrame::answer(cmdId, body, kExtra)));
        EXPECT_TRUE(waitFor([&] {
            map.loopGameServer();
            map.onGameServerUpdate();
            return dispatched() > before;
        })) << "command " << cmdId << " never dispatched";
        return sinks.events();
    }

    // Members are destroyed in reverse order, so the manager goes before the recorder and the
    // server it uses.
    TestGameServer server;
    RecordingSinks sinks;
    LogCapture log;
    GameServerManager map;
    GameServer* link = nullptr;
};

TEST_F(DispatchSweep, EveryAnswerReachesItsCallbacksInOrderWithEveryFieldCopied) {
    size_t handled = 0;
    // Commands with a null handle are left out, as they need no sample.
    for (const CommandTable::Command& c : CommandTable::commands()) handled += c.handle != nullptr;
    ASSERT_EQ(answerSamples().size(), handled) << "one sample per handled command";
    for (const AnswerSample& sample : answerSamples()) {
        std::vector<std::string> calls = deliver(sample.cmdId, sample.body);
        EXPECT_EQ(calls, sample.calls) << "command " << sample.cmdId;
    }
}

TEST_F(DispatchSweep, WithoutSinksTheAnswersOnlyReachTheCaches) {
    map.getGameServer(1, 7)->registGameServerEvent(nullptr);
    link->registGameTableEvent(nullptr);
    for (const AnswerSample& sample : answerSamples())
        EXPECT_TRUE(deliver(sample.cmdId, sample.body).empty()) << sample.cmdId;
}

}  // namespace
