#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameClient.h"
#include "GameServer.h"
#include "ManagerBodies.h"
#include "ManagerFixture.h"
#include "Match.pb.h"
#include "Utils.h"

using testing_support::LogCapture;
using testing_support::TestFrame;
using testing_support::TestGameServer;

namespace {

constexpr int kGame = 7;

// A seed whose first draw among n entries is the given index, so a test can
// choose what the random choice picks.
long seedForFirstDraw(size_t n, size_t index) {
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (static_cast<size_t>(random(0.0, static_cast<double>(n))) == index) return seed;
    }
}

// A game server that logs everyone in and lets them enter any table.
void servesLogins(TestGameServer& server) {
    server.answer(100, [](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(100, loginBody(0))};
    });
    server.answer(200, [](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(200, enterTableBody(kGame, 2, 1, 1))};
    });
}

class ServerChoiceTest : public ManagerFixture {
protected:
    // The servers the manager set out to connect to, in order.
    std::vector<int> attempts() const {
        std::vector<int> out;
        for (const std::string& line : m_log.lines()) {
            int id = 0;
            if (sscanf(line.c_str(), "connect server %d", &id) == 1) out.push_back(id);
        }
        return out;
    }
    void login(int userId = 42) {
        PlatUserInfo user = hostUser(userId);
        sdk->init(kGame, &user);
    }
    void loginAndWait() {
        login();
        ASSERT_TRUE(stepUntil([&] { return seen.find(102) != nullptr; }));
    }
    LogCapture m_log;
};

// The failover walks the target scene's list from position 1 upward,
// whatever the first choice was, then reports event 108.
struct FailoverCase {
    size_t firstChoice;
    std::vector<int> attempts;
};

TEST_F(ServerChoiceTest, FailoverWalksTheTargetSceneByPosition) {
    const std::vector<FailoverCase> cases = {
        {1, {2, 2, 3}},  // B fails: B again, then C; A is never tried
        {0, {1, 2, 3}},  // A fails: B, then C
        {2, {3, 2, 3}},  // C fails: B, then C again
    };
    RefusedPort a, b, c;
    configure({{1, a.port()}, {2, b.port()}, {3, c.port()}});
    recommend({{1, {1, 2, 3}}});
    for (const auto& tc : cases) {
        SCOPED_TRACE("first choice " + std::to_string(tc.firstChoice));
        seen.events.clear();
        srand48(seedForFirstDraw(3, tc.firstChoice));
        size_t before = attempts().size();
        login();
        ASSERT_TRUE(stepUntil([&] { return seen.find(108) != nullptr; }));
        std::vector<int> got = attempts();
        EXPECT_EQ(std::vector<int>(got.begin() + before, got.end()), tc.attempts);
        EXPECT_EQ(seen.find(108)->arg, tc.attempts.back());
        EXPECT_EQ(seen.count(108), 1u);
    }
}

// Cases where the choice falls back to any configured server (no target
// scene), so a refused connect reports event 108 at once.
struct FallbackCase {
    const char* name;
    std::vector<std::pair<int, std::vector<int>>> scenes;
    int ret;
    int status;
};

TEST_F(ServerChoiceTest, WithoutATargetSceneARefusedConnectEndsAtOnce) {
    const std::vector<FallbackCase> cases = {
        {"only servers not configured", {{1, {8, 9}}}, 1, 200},
        {"empty scene lists", {{1, {}}, {2, {}}}, 1, 200},
        {"recommendation refused", {{1, {1}}}, 0, 200},
        {"recommendation missing", {{1, {1}}}, 1, 404},
    };
    RefusedPort refused;
    configure({{1, refused.port()}});
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        seen.events.clear();
        recommend(tc.scenes, tc.ret, tc.status);
        size_t before = attempts().size();
        login();
        ASSERT_TRUE(stepUntil([&] { return seen.find(108) != nullptr; }));
        EXPECT_EQ(attempts().size(), before + 1) << "one attempt, no failover";
    }
}

TEST_F(ServerChoiceTest, NoConfiguredServerReportsAtOnce) {
    configure({});
    login();
    ASSERT_EQ(seen.events.size(), 1u);
    EXPECT_EQ(seen.events[0].id, 208);
    EXPECT_EQ(seen.events[0].word, 0) << "false";
    EXPECT_EQ(seen.events[0].frame, 0) << "synchronous";
    EXPECT_EQ(m_http.hits("/recommend"), 0);
    mgr().ReLogin();
    EXPECT_EQ(seen.count(208), 2u);
}

// Mode 0 with two scenes: the first scene's draw misses the configuration,
// the second's hits, so the second scene is the target and a quick start
// into it enters at once.
TEST_F(ServerChoiceTest, TheFirstSceneWhoseDrawIsConfiguredBecomesTheTarget) {
    TestGameServer server;
    servesLogins(server);
    configure({{1, server.port()}});
    recommend({{5, {9}}, {6, {1}}});
    ASSERT_NO_FATAL_FAILURE(loginAndWait());
    int hits = m_http.hits("/recommend");
    sdk->getGameManager()->startGame(6, false);
    ASSERT_TRUE(testing_support::waitFor([&] { return server.count(200) == 1; }));
    EXPECT_EQ(m_http.hits("/recommend"), hits) << "no new recommendation";

    tutorial::Req_EnterTable req;
    ASSERT_TRUE(req.ParseFromString(lastBody(server, 200)));
    EXPECT_EQ(req.secenid(), 6);
    EXPECT_EQ(req.autoready(), 0);
}

// Mode 1: a quick start into a scene of another server connects there, and
// the login answer enters the table instead of firing 102.
TEST_F(ServerChoiceTest, QuickStartIntoAnotherServersSceneEntersAfterTheLogin) {
    TestGameServer first, second;
    servesLogins(first);
    servesLogins(second);
    configure({{1, first.port()}, {2, second.port()}});
    recommend({{1, {1}}, {2, {2}}});
    ASSERT_NO_FATAL_FAILURE(loginAndWait());
    seen.events.clear();

    sdk->getGameManager()->startGame(2, true);
    ASSERT_TRUE(stepUntil([&] { return seen.find(106) != nullptr; }));
    EXPECT_EQ(seen.count(102), 0u) << "the quick-start login fires no 102";
    EXPECT_EQ(second.count(100), 1u);
    EXPECT_EQ(second.count(200), 1u);
    EXPECT_EQ(second.count(201), 0u) << "no start-up burst";
    EXPECT_EQ(first.count(200), 0u);
    ASSERT_TRUE(testing_support::waitFor([&] { return first.clientGone(); }))
        << "the successful login drops the other link";

    // A later plain init is mode 0 again.
    seen.events.clear();
    ASSERT_NO_FATAL_FAILURE(loginAndWait());
}

// Mode 1 when the recommendation fails: enter at once on the current server.
TEST_F(ServerChoiceTest, QuickStartWithoutRecommendationEntersOnTheCurrentServer) {
    TestGameServer server;
    servesLogins(server);
    configure({{1, server.port()}});
    recommend({{1, {1}}});
    ASSERT_NO_FATAL_FAILURE(loginAndWait());
    recommend({}, 0);
    sdk->getGameManager()->startGame(3, true);
    ASSERT_TRUE(stepUntil([&] { return seen.find(106) != nullptr; }));
    tutorial::Req_EnterTable req;
    ASSERT_TRUE(req.ParseFromString(lastBody(server, 200)));
    EXPECT_EQ(req.secenid(), 3);
    EXPECT_EQ(req.autoready(), 1);
    EXPECT_EQ(server.connections(), 1);
}

// Mode 2: a match of another configured server connects there and applies
// after the login; a match of the current server, or one not configured,
// applies at once.
TEST_F(ServerChoiceTest, MatchApplicationGoesToTheMatchsServer) {
    TestGameServer first, second;
    servesLogins(first);
    servesLogins(second);
    configure({{1, first.port()}, {2, second.port()}});
    recommend({{1, {1}}});
    ASSERT_NO_FATAL_FAILURE(loginAndWait());
    MatchCfgArr cfgs;
    cfgs.MatchCfgList.resize(3);
    cfgs.MatchCfgList[0].MatchID = 5;
    cfgs.MatchCfgList[0].ServerID = 1;
    cfgs.MatchCfgList[1].MatchID = 5;
    cfgs.MatchCfgList[1].ServerID = 2;  // the last entry of an id counts
    cfgs.MatchCfgList[2].MatchID = 6;
    cfgs.MatchCfgList[2].ServerID = 1;
    mgr().onMatchCfg(cfgs);

    sdk->getGameManager()->reqMatchApply(6);  // the current server
    sdk->getGameManager()->reqMatchApply(77);  // not configured
    ASSERT_TRUE(testing_support::waitFor([&] { return first.count(200001) == 2; }));

    seen.events.clear();
    sdk->getGameManager()->reqMatchApply(5);
    ASSERT_TRUE(stepUntil([&] { return second.count(200001) == 1; }));
    match::Req_MatchApply req;
    ASSERT_TRUE(req.ParseFromString(lastBody(second, 200001)));
    EXPECT_EQ(req.matchid(), 5);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(seen.count(102), 0u);
}

TEST_F(ServerChoiceTest, ARefusedLoginIsReportedAndKeepsTheLink) {
    TestGameServer server;
    server.answer(100, [](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(100, loginBody(-5))};
    });
    configure({{1, server.port()}});
    recommend({{1, {1}}});
    ASSERT_NO_FATAL_FAILURE(loginAndWait());
    EXPECT_EQ(static_cast<int>(seen.find(102)->word), -5);
    EXPECT_EQ(mgr().getLoginRet().Ret, -5);
    EXPECT_NE(mgr().curServer(), nullptr);
    EXPECT_EQ(server.count(201), 0u);
    EXPECT_FALSE(server.clientGone());
}

}  // namespace

namespace {

// The server moves the client to another configured server: the new link
// logs in, the old one goes when that login succeeds; only the current
// link's loss is reported.
TEST_F(ServerChoiceTest, AServerSentMoveLogsInElsewhereAndOnlyTheCurrentLinkCounts) {
    TestGameServer first, second;
    servesLogins(first);
    configure({{1, first.port()}, {2, second.port()}});
    recommend({{1, {1}}});
    ASSERT_NO_FATAL_FAILURE(loginAndWait());

    mgr().onRecommendServer(2);  // the second server does not answer logins yet
    ASSERT_TRUE(stepUntil([&] { return second.count(100) == 1; }));
    EXPECT_EQ(mgr().curServer()->serverId(), 2);
    EXPECT_FALSE(first.clientGone()) << "the old link stays until the new login succeeds";
    seen.events.clear();
    first.closeClient();
    GameServer* old = mgr().serverManager().getGameServer(1, kGame);
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !old->connection()->isConnected(); }));

    // The old link's loss was handled on the network thread before this one.
    second.closeClient();
    ASSERT_TRUE(stepUntil([&] { return seen.find(108) != nullptr; }));
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(seen.count(108), 1u) << "the old link is not the current one";
    EXPECT_EQ(seen.find(108)->arg, 2);
}

TEST_F(ServerChoiceTest, ReLoginConnectsAgainToTheSameServer) {
    TestGameServer server;
    servesLogins(server);
    configure({{1, server.port()}});
    recommend({{1, {1}}});
    ASSERT_NO_FATAL_FAILURE(loginAndWait());
    int hits = m_http.hits("/recommend");
    seen.events.clear();
    mgr().ReLogin();
    ASSERT_TRUE(stepUntil([&] { return seen.find(102) != nullptr; }));
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(server.count(100), 2u);
    EXPECT_EQ(m_http.hits("/recommend"), hits) << "no new recommendation";
}

}  // namespace
