// A player who drops during a game, or logs in elsewhere, keeps the seat and
// the game goes on; the other player is told the player is away, and back.
// Coming back, the enter request alone seats the player again and resumes
// the game: the table with both players (so the client counts itself
// seated), then the game as it stands (1001, 1002, and 3002 when a flag is
// shown), read here as the client reads them. A player who stays away loses
// on time-outs and its seat is freed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientReader.h"
#include "JunQi.pb.h"
#include "Table.pb.h"
#include "TwoPlayerFixture.h"
#include "User.pb.h"

namespace {

using testing_support::commands;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::Layout;
using testing_support::layoutOf;
using testing_support::LocalClient;
using testing_support::TestFrame;

enum class Stage { Placed, Playing, FlagShown };
enum class Departure { Drop, LoginElsewhere };

struct ReturnCase {
    const char* what;
    Stage stage;
    Departure departure;
    const char* frames;  // what the returning connection gets for its enter request
    int status;          // the 1002's table status
    int ownPieces;       // in the 1002
};

const char* const kAway = "Player is away from the game; their clock runs on.";
const char* const kBack = "Player is back in the game.";

class ReturningPlayerTest : public testing_support::TwoPlayerFixture,
                            public ::testing::WithParamInterface<ReturnCase> {
protected:
    // Red and blue at the stage of the game; blue's frames are read as the
    // client reads them from here on.
    void reach(Stage stage) {
        if (stage == Stage::Placed) {
            seatBoth();
            readyBoth();
            red->sendGame(2002, layoutOf(0, kRed));
            JunQi::Ans_Layout own;
            ASSERT_TRUE(red->receiveGame(2002, &own));
            ASSERT_TRUE(blue->receiveGame(2002, &own));
        } else if (stage == Stage::Playing) {
            startGame();
            play(0, {0, 5}, {0, 6});
            play(1, {2, 7}, {1, 7});
        } else {
            Layout facing = kBlue;
            std::swap(facing[0][1], facing[0][4]);  // blue's marshal faces red's
            startGame(kRed, facing);
            play(0, {4, 5}, {4, 6});
            play(1, {2, 7}, {1, 7});
        }
        blueReads = std::make_unique<ClientReader>(blue.get());
    }

    void enter(LocalClient& client, int scene) {
        tutorial::Req_EnterTable request;
        request.set_roomid(-1);
        request.set_tableid(-1);
        request.set_seatid(-1);
        request.set_secenid(scene);
        request.set_autoready(1);
        client.send(200, request);
    }

    std::vector<std::string> blueNotices() {
        std::vector<std::string> texts;
        for (const NotifyStru& n : blueReads->notices)
            texts.push_back(std::to_string(n.Type) + " " + n.Msg);
        return texts;
    }

    std::unique_ptr<ClientReader> blueReads;
};

TEST_P(ReturningPlayerTest, TheEnterRequestAloneTakesThePlayerBackIntoTheGame) {
    const ReturnCase& c = GetParam();
    start();
    ASSERT_NO_FATAL_FAILURE(reach(c.stage));

    std::unique_ptr<LocalClient> back = std::make_unique<LocalClient>(m_server.gamePort());
    test::Ans_Login login;
    if (c.departure == Departure::Drop) {
        red->close();
        ASSERT_TRUE(blueReads->readUntil([&] { return !blueReads->notices.empty(); }));
        ASSERT_EQ(back->login(10001, "host-login-key", 1001, &login), 0);
    } else {
        ASSERT_EQ(back->login(10001, "host-login-key", 1001, &login), 0);
        TestFrame told;
        ASSERT_TRUE(red->receive(100, &told));
        EXPECT_EQ(told.kind, TestFrame::kKindError);
        ASSERT_TRUE(blueReads->readUntil([&] { return !blueReads->notices.empty(); }));
    }
    EXPECT_EQ(login.isgameing(), 1);
    EXPECT_EQ(blueNotices(), std::vector<std::string>{std::string("5 ") + kAway});
    TestFrame profile;
    ASSERT_TRUE(back->receive(102, &profile));

    // Another scene asked, and a quick start's ready: the running table all the same.
    enter(*back, 2);
    ClientReader backReads(back.get());
    std::vector<TestFrame> frames;
    bool flag = c.stage == Stage::FlagShown;
    while (frames.size() < (flag ? 4u : 3u)) {
        TestFrame frame;
        ASSERT_TRUE(back->receive(&frame)) << commands(frames);
        frames.push_back(frame);
        backReads.read(frame);
    }
    EXPECT_EQ(commands(frames), c.frames);

    ASSERT_EQ(backReads.entered.size(), 1u);
    const EnterTable& table = backReads.entered[0];
    EXPECT_EQ(table.SenceID, 1);
    ASSERT_EQ(table.players.size(), 2u);
    EXPECT_EQ(table.players[0].UserID, 10001);
    EXPECT_EQ(table.players[0].SeatID, 0);
    EXPECT_EQ(table.players[1].UserID, 10002);
    EXPECT_EQ(table.players[1].SeatID, 1);
    JunQi::Ans_PlayerInfo info;
    ASSERT_TRUE(backReads.lastGame(1002, &info));
    EXPECT_EQ(info.userid(), 10001);
    EXPECT_EQ(info.tablestatus(), c.status);
    EXPECT_EQ(info.camp(), 0);
    int own = 0, others = 0;
    for (const JunQi::ChessInfo& p : info.chess()) ++(p.camp() == 0 ? own : others);
    EXPECT_EQ(own, c.ownPieces) << c.what;
    EXPECT_EQ(others > 0, c.stage != Stage::Placed) << c.what;
    if (flag) {
        JunQi::Ans_ShowJunqi show;
        ASSERT_TRUE(backReads.lastGame(3002, &show));
        EXPECT_EQ(show.junqiy1(), 1);
        EXPECT_EQ(show.junqiy2(), 12);
    }
    ASSERT_TRUE(blueReads->readUntil([&] { return blueReads->notices.size() == 2; }));
    EXPECT_EQ(blueNotices(),
              (std::vector<std::string>{std::string("5 ") + kAway, std::string("5 ") + kBack}));

    // And plays on: red's move reaches both.
    if (c.stage == Stage::Placed) return;
    back->sendGame(3001, testing_support::moveOf(0, {2, 5}, {2, 6}));
    JunQi::Ans_PlayChess move;
    ASSERT_TRUE(back->receiveGame(3001, &move));
    EXPECT_EQ(move.seatid(), 0);
    ASSERT_TRUE(blueReads->readUntil([&] {
        JunQi::Ans_PlayChess seen;
        return blueReads->lastGame(3001, &seen) && seen.srcy() == 6 && seen.srcx() == 3;
    }));
}

const ReturnCase kCases[] = {
    {"dropped after placing", Stage::Placed, Departure::Drop, "200 302/1001 302/1002", 2, 25},
    {"dropped during play", Stage::Playing, Departure::Drop, "200 302/1001 302/1002", 3, 24},
    {"dropped with the flags shown", Stage::FlagShown, Departure::Drop,
     "200 302/1001 302/1002 302/3002", 3, 24},
    {"logged in elsewhere during play", Stage::Playing, Departure::LoginElsewhere,
     "200 302/1001 302/1002", 3, 24},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReturningPlayerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReturnCase>& info) {
                             return testing_support::caseName(info.param.what);
                         });

// A player who drops and stays away loses when its turns have run out the
// time-out limit; the other is told the player is away, gets the result,
// and sees the seat freed.
TEST_F(ReturningPlayerTest, APlayerWhoStaysAwayLosesOnTimeOutsAndLeavesTheTable) {
    localserver::JunqiTable::Options quick;
    quick.moveTime = std::chrono::milliseconds(100);
    quick.timeOutLimit = 2;
    start(quick);
    ASSERT_NO_FATAL_FAILURE(reach(Stage::Placed));
    // Red drops before the play begins, so that every one of its turns finds it away.
    red->close();
    ASSERT_TRUE(blueReads->readUntil([&] { return !blueReads->notices.empty(); }));
    blue->sendGame(2002, layoutOf(1, kBlue));
    ASSERT_TRUE(blueReads->readUntil([&] { return !blueReads->left.empty(); }));

    JunQi::Ans_Result result;
    ASSERT_TRUE(blueReads->lastGame(4000, &result));
    EXPECT_EQ(result.iswin(), 1);
    EXPECT_EQ(result.resultinfo(), 4);  // red ran out of time
    EXPECT_EQ(blueReads->gameEnds, 1);
    EXPECT_EQ(blueReads->left, std::vector<int>{10001});
    EXPECT_EQ(blueNotices(), std::vector<std::string>{std::string("5 ") + kAway});

    // Red comes back to no game: its record shows the loss.
    LocalClient back(m_server.gamePort());
    test::Ans_Login login;
    ASSERT_EQ(back.login(10001, "host-login-key", 1001, &login), 0);
    EXPECT_EQ(login.isgameing(), 0);
    TestFrame frame;
    ASSERT_TRUE(back.receive(102, &frame));
    test::Ans_Pro_GetUserInfo info;
    ASSERT_TRUE(info.ParseFromString(frame.body));
    EXPECT_EQ(info.gameinfo().loss(), 2);
}

}  // namespace
