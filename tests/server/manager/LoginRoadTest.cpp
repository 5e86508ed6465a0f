#include <algorithm>
#include <string>
#include <vector>

#include "GameServer.h"
#include "IGame.h"
#include "ManagerBodies.h"
#include "ManagerFixture.h"
#include "Table.pb.h"
#include "User.pb.h"

using testing_support::TestFrame;
using testing_support::TestGameServer;

namespace {

constexpr int kGame = 7;

// The whole road on loopback, frame by frame: init -> recommendation ->
// connect -> login -> profile -> table lists -> startGame -> enter ->
// regGame -> peer close -> event 108 on a later frame.
class LoginRoadTest : public ManagerFixture {};

TEST_F(LoginRoadTest, FromInitToATableAndBackToIdle) {
    TestGameServer server;
    server.answer(100, [](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(100, loginBody(0)),
                                        TestFrame::answer(102, userBody("Ann", 5000))};
    });
    server.answer(201, [](const TestFrame& f) {
        tutorial::Req_GetTableList req;
        req.ParseFromString(f.body);
        return std::vector<std::string>{
            TestFrame::answer(201, tableListBody(req.gameid(), req.senceid(), 3))};
    });
    server.answer(200, [](const TestFrame& f) {
        tutorial::Req_EnterTable req;
        req.ParseFromString(f.body);
        return std::vector<std::string>{
            TestFrame::answer(200, enterTableBody(kGame, req.secenid(), 4, 9))};
    });
    configure({{1, server.port()}}, {1});
    recommend({{1, {1}}});

    PlatUserInfo user = hostUser();
    sdk->init(kGame, &user);
    EXPECT_EQ(mgr().getUserId(), 42);
    EXPECT_TRUE(seen.events.empty()) << "nothing fires before the recommendation";

    // Login answer first (event 102 with code 0), then the profile (103).
    ASSERT_TRUE(stepUntil([&] { return seen.find(102) && seen.find(103); }));
    EXPECT_EQ(seen.find(102)->word, 0);
    EXPECT_EQ(seen.find(102)->arg, 1) << "the answering server's id";
    EXPECT_EQ(mgr().getLoginRet().Ret, 0);
    EXPECT_EQ(mgr().getUserInfo().baseInfo.NikeName, "Ann");
    EXPECT_EQ(mgr().getUserInfo().gameInfo.Coin, 5000);

    // The login frame carried the host user, and the start-up burst followed.
    std::vector<TestFrame> got = server.received();
    auto login = std::find_if(got.begin(), got.end(), [](const TestFrame& f) { return f.cmdId == 100; });
    ASSERT_NE(login, got.end());
    test::Req_Login req;
    ASSERT_TRUE(req.ParseFromString(login->body));
    EXPECT_EQ(req.pf(), "pf");
    ASSERT_TRUE(testing_support::waitFor([&] {
        return server.count(201) == 1 && server.count(119) == 1 && server.count(120) == 1 &&
               server.count(315) == 1 && server.count(161) == 1 && server.count(216) == 1;
    }));

    // The table list of the one region (scene 1).
    ASSERT_TRUE(stepUntil([&] { return seen.find(104) != nullptr; }));
    EXPECT_EQ(mgr().getTableList().SenceID, 1);
    EXPECT_EQ(mgr().getTableList().tables.size(), 3u);

    // Quick start into the scene the connection was chosen for: at once.
    sdk->getGameManager()->startGame(1, true);
    ASSERT_TRUE(stepUntil([&] { return seen.find(106) != nullptr; }));
    EXPECT_EQ(seen.find(106)->word, 0) << "event 106 has no data";
    TableInfo entered = mgr().getEnterTableInfo();
    EXPECT_EQ(entered.SenceID, 1);
    EXPECT_EQ(entered.RoomID, 4);
    EXPECT_EQ(entered.TableID, 9);
    EXPECT_EQ(entered.TableName, "Table 9");
    EXPECT_EQ(server.connections(), 1) << "no second connection for the same scene";

    // The game screen attaches its controller, then the peer goes away.
    struct Game : IGame {
        void registTable(ITable* table) override { this->table = table; }
        ITable* table = nullptr;
    } game;
    sdk->regGame(&game);
    EXPECT_EQ(game.table, static_cast<ITable*>(&mgr().table())) << "the table introduces itself";
    EXPECT_EQ(mgr().table().getTableInfo().TableID, 9);
    sdk->regGame(nullptr);
    int before = frame();
    server.closeClient();
    ASSERT_TRUE(stepUntil([&] { return seen.find(108) != nullptr; }));
    EXPECT_GT(seen.find(108)->frame, before);
    EXPECT_EQ(seen.find(108)->arg, 1);
    EXPECT_EQ(seen.find(108)->word, 0);
    EXPECT_EQ(seen.count(108), 1u);
}

// A login frame over the frame limit cannot be sent: the road reports a
// refused login at once instead of waiting for an answer that cannot come.
TEST_F(LoginRoadTest, ALoginTooLongForAFrameIsAFailedLogin) {
    TestGameServer server;
    server.answer(100, [](const TestFrame&) {
        return std::vector<std::string>{TestFrame::answer(100, loginBody(0))};
    });
    configure({{1, server.port()}}, {1});
    recommend({{1, {1}}});
    testing_support::LogCapture log;
    PlatUserInfo user = hostUser();
    user.key = std::string(70 * 1024, 'k');
    sdk->init(kGame, &user);

    ASSERT_TRUE(stepUntil([&] { return seen.find(102) != nullptr; }));
    EXPECT_EQ(seen.find(102)->word, -1);
    EXPECT_EQ(seen.find(102)->arg, 1);
    EXPECT_EQ(mgr().getLoginRet().Ret, -1);
    EXPECT_TRUE(log.contains("login not sent to server 1: the frame was refused"));
    EXPECT_EQ(server.count(100), 0);
    EXPECT_EQ(seen.count(102), 1u);
}

}  // namespace
