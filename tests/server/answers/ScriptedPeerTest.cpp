/*
 * Drives one request per table row through a real GameServer link to a scripted peer on a local
 * test server, then checks that the listener received the calls stored with the answer samples.
 * The table kExchanges feeds both sides: the fixture scripts the peer from it before the link
 * exists, and the test walks it again to send requests and work out the expected calls. One
 * RecordingSinks object hears connection events and answers alike, so it has to be cleared before
 * each exchange.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AnswerSamples.h"
#include "CommandIds.h"
#include "Game.pb.h"
#include "GameClient.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "RecordingSinks.h"
#include "ScriptedGameServer.h"
#include "TestEnv.h"
#include "TestGameServer.h"

using testing_support::ScriptedGameServer;
using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

const AnswerSample& sample(int cmdId) {
    for (const AnswerSample& s : answerSamples())
        if (s.cmdId == cmdId) return s;
    ADD_FAILURE() << "no sample for " << cmdId;
    // Static because the function returns a reference; the failure above is non-fatal, so the
    // caller still goes on to read this empty sample.
    static const AnswerSample none{};
    return none;
}

ScriptedGameServer::Answer answer(int cmdId) { return {static_cast<uint32_t>(cmdId), sample(cmdId).body}; }

// The calls a scripted answer must cause; the samples were made with extra 7.
std::vector<std::string> callsOf(std::vector<int> answers) {
    // Calls are joined in answer order, so for the login row those of kLogin come before those of
    // kUserinfo.
    std::vector<std::string> calls;
    for (int cmd : answers)
        for (const std::string& c : sample(cmd).calls) calls.push_back(c);
    return calls;
}

struct Exchange {
    const char* name;
    std::function<bool(GameServer&)> request;
    // The peer reacts to this command and sends the answers in the listed order; kSitdown, for
    // example, is answered by kSitdown and then kPlayerSitDown.
    int requestCmd;
    std::vector<int> answers;
};

// One request of every command family and the answers the peer sends back.
const Exchange kExchanges[] = {
    {"login answers with the profile",
     [](GameServer& s) { return s.accountLogin(7, PlatUserInfo{}, "pf"); }, Cmd::kLogin,
     {Cmd::kLogin, Cmd::kUserinfo}},
    {"table list", [](GameServer& s) { return s.reqTableList(7, 7, 1, {}); }, Cmd::kTableList,
     {Cmd::kTableList}},
    {"enter", [](GameServer& s) { return s.reqEnterTable(7, 1, 2, 0, 1, true); }, Cmd::kEnterTable,
     {Cmd::kEnterTable, Cmd::kPlayerEnter}},
    {"sit", [](GameServer& s) { return s.reqSitDown(7, 1, 2, 0, false); }, Cmd::kSitdown,
     {Cmd::kSitdown, Cmd::kPlayerSitDown}},
    {"stand", [](GameServer& s) { return s.reqStandUp(7, 1, 2); }, Cmd::kStandUp,
     {Cmd::kStandUp, Cmd::kPlayerStandUp}},
    {"ready", [](GameServer& s) { return s.reqPrepare(7, 1, 2); }, Cmd::kPrepare,
     {Cmd::kPrepare}},
    {"game message",
     [](GameServer& s) {
         tutorial::Pro_GameMsg m;
         m.set_gamecmdid(3001);
         return s.sendGameMessage(7, m);
     },
     Cmd::kGameMessage, {Cmd::kGameMessage, Cmd::kGameStart, Cmd::kGameEnd}},
    {"leave", [](GameServer& s) { return s.reqLeaveTable(7, 1, 2, true); }, Cmd::kLeaveTable,
     {Cmd::kLeaveTable, Cmd::kPlayerLeave}},
    {"rankings", [](GameServer& s) { return s.reqCoinRank(5); }, Cmd::kCoinRank,
     {Cmd::kCoinRank}},
    {"mail", [](GameServer& s) { return s.reqMailContent(0); }, Cmd::kMailContent,
     {Cmd::kMailContent}},
    {"matches", [](GameServer& s) { return s.reqMatchCfg(); }, Cmd::kMatchCfg, {Cmd::kMatchCfg}},
    {"tasks", [](GameServer& s) { return s.reqGameTask(7); }, Cmd::kQueryGameTask,
     {Cmd::kQueryGameTask}},
    {"rewards", [](GameServer& s) { return s.reqKeepLoginAward(7); }, Cmd::kQueryKeepLogin,
     {Cmd::kQueryKeepLogin}},
};

// Members are destroyed in reverse order, so the manager goes before the sinks it was given a
// pointer to, and the peer before the server it refers to.
struct ScriptedPeer : ::testing::Test {
    ScriptedPeer() {
        for (const Exchange& e : kExchanges) {
            std::vector<ScriptedGameServer::Answer> answers;
            for (int cmd : e.answers) answers.push_back(answer(cmd));
            peer.on(e.requestCmd, answers);
        }
        // The peer is fully scripted by now, so no request can reach it before its answers are
        // known.
        map.addGameServer(1, 7, "127.0.0.1", server.port(), false, &sinks);
        link = map.getGameServer(1, 7);
    }
    void SetUp() override {
        // Both ends must see the connection before a test body sends anything; a failed ASSERT
        // here keeps the body from running.
        ASSERT_TRUE(waitFor([&] { return sinks.count("onConnect(1,true)") == 1; }));
        ASSERT_TRUE(waitFor([&] { return server.connections() == 1; }));
        link->registGameTableEvent(&sinks);
    }
    TestGameServer server;
    ScriptedGameServer peer{server};
    RecordingSinks sinks;
    GameServerManager map;
    GameServer* link = nullptr;
};

TEST_F(ScriptedPeer, EveryFamilyAnswersReachTheListenerAndTheTable) {
    for (const Exchange& e : kExchanges) {
        SCOPED_TRACE(e.name);
        // Drops the connect event and the calls of the previous row, which would otherwise break
        // the exact comparison below.
        sinks.clear();
        std::vector<std::string> expected = callsOf(e.answers);
        ASSERT_TRUE(e.request(*link));
        EXPECT_TRUE(waitFor([&] {
            map.loopGameServer();
            map.onGameServerUpdate();
            // With >= a surplus call ends the wait too and then fails the comparison, instead of
            // running into the timeout.
            return sinks.events().size() >= expected.size();
        }));
        EXPECT_EQ(sinks.events(), expected);
        // The peer keeps its record across rows, so a count of one also relies on no two rows
        // sharing a request command.
        EXPECT_EQ(peer.requests(e.requestCmd).size(), 1u) << "recorded once";
    }
}

}  // namespace
