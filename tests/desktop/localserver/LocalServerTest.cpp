// The local server in the test process: its game server spoken to with the
// tests' own client (LocalClient), and its HTTP services with an HTTP
// client. Each test starts a server on free ports from the shipped data.
#include "LocalServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "EmptyBodyProto.pb.h"
#include "LocalClient.h"
#include "Normal.pb.h"
#include "Room.pb.h"
#include "ShippedServerFixture.h"
#include "Table.pb.h"
#include "User.pb.h"

namespace {

using testing_support::TestFrame;
using Client = testing_support::LocalClient;

// A server per test on ports of its own choosing, so the tests ask m_server for the ports and
// never write one down.
class LocalServerTest : public testing_support::ShippedServerFixture {
protected:
    void SetUp() override { startServer(); }
    int port() const { return m_server.gamePort(); }
    // Fetches a path from the HTTP services. status is always written and must not be null; -1
    // means that no response came at all, which an empty body alone would not tell.
    std::string get(const std::string& path, int* status) {
        httplib::Client http("127.0.0.1", m_server.httpPort());
        auto res = http.Get(path.c_str());
        *status = res ? res->status : -1;
        return res ? res->body : std::string();
    }
};

TEST_F(LocalServerTest, ALoginWithThePlayersKeyIsAcceptedAndFollowedByTheProfile) {
    Client client(port());
    ASSERT_TRUE(client.connected());
    // login() gives the server's result, 0 for accepted and 1 for refused. The profile then comes
    // without being asked for.
    ASSERT_EQ(client.login(10001, "host-login-key"), 0);
    TestFrame frame;
    ASSERT_TRUE(client.receive(102, &frame));
    test::Ans_Pro_GetUserInfo info;
    ASSERT_TRUE(info.ParseFromString(frame.body));
    EXPECT_EQ(info.userid(), 10001);
    EXPECT_EQ(info.baseinfo().nikename(), "Player");
    EXPECT_EQ(info.gameinfo().coin(), 5000);
    // Read after the profile has arrived, so the server has surely finished the login by then.
    EXPECT_EQ(m_server.loggedIn(), 1);
}

TEST_F(LocalServerTest, RefusedLoginsAndRequestsBeforeALogin) {
    struct Case {
        int userId;
        const char* key;
        int gameId;
    };
    const Case refused[] = {
        {10001, "not-the-key", 1001},  // wrong key
        {10001, "", 1001},             // no key
        {99999, "host-login-key", 1001},  // unknown player
        {10001, "host-login-key", 7},  // another game
    };
    Client client(port());
    // The attempts share one connection: a refused login does not close it, and the next one gets
    // its own answer.
    for (const Case& c : refused) EXPECT_EQ(client.login(c.userId, c.key, c.gameId), 1) << c.userId;
    // Still not logged in: a request needing a login is refused with an error frame.
    client.send(216, tutorial::Req_GetPlayerNum());
    TestFrame frame;
    ASSERT_TRUE(client.receive(216, &frame));
    EXPECT_EQ(frame.kind, TestFrame::kKindError);
    tutorial::ErrorMes error;
    ASSERT_TRUE(error.ParseFromString(frame.body));
    EXPECT_EQ(error.errormsg(), "not logged in");
    // Heartbeats need no login.
    tutorial::EmptyBody beat;
    beat.set_option(0);
    // The 3 is sent in the frame's extra field and has to come back unchanged in the answer, as
    // checked below.
    client.send(105, beat, 3);
    ASSERT_TRUE(client.receive(105, &frame));
    EXPECT_EQ(frame.extra, 3);
    // Neither the refused logins nor the answered heartbeat count as a session.
    EXPECT_EQ(m_server.loggedIn(), 0);
}

// The second client joins the table the first was given, so each step can be seen from both sides:
// the newcomer gets the full list of players, the one already seated a notice.
TEST_F(LocalServerTest, TwoClientsAtOnceMeetAtOneTableAndSeeEachOtherComeAndGo) {
    Client player(port());
    Client rival(port());
    ASSERT_EQ(player.login(10001, "host-login-key"), 0);
    ASSERT_EQ(rival.login(10002, "host-login-key-2"), 0);
    // Both have coins for the beginners' scene 1.
    tutorial::Ans_Pro_OnEnterTable first = player.enter(1);
    ASSERT_EQ(first.players_size(), 1);
    EXPECT_EQ(first.players(0).userid(), 10001);
    EXPECT_EQ(first.players(0).seatid(), 0);

    tutorial::Req_EnterTable request;
    request.set_roomid(first.roomid());
    request.set_tableid(first.tableid());
    // Names no seat and leaves the choice to the server. Seat 0 is taken, so the rival gets seat
    // 1.
    request.set_seatid(-1);
    request.set_secenid(1);
    rival.send(200, request);
    TestFrame frame;
    ASSERT_TRUE(rival.receive(200, &frame));
    ASSERT_NE(frame.kind, TestFrame::kKindError);
    tutorial::Ans_Pro_OnEnterTable second;
    ASSERT_TRUE(second.ParseFromString(frame.body));
    ASSERT_EQ(second.players_size(), 2);
    EXPECT_EQ(second.tableid(), first.tableid());

    ASSERT_TRUE(player.receive(210, &frame));
    tutorial::Ans_Pro_AddTablePlayer added;
    ASSERT_TRUE(added.ParseFromString(frame.body));
    EXPECT_EQ(added.player().userid(), 10002);
    EXPECT_EQ(added.player().seatid(), 1);

    // The connection is dropped without leaving the table first; the server has to free the seat
    // by itself and tell those who stay.
    rival.close();
    ASSERT_TRUE(player.receive(212, &frame));
    tutorial::Ans_Pro_DelTablePlayer gone;
    ASSERT_TRUE(gone.ParseFromString(frame.body));
    EXPECT_EQ(gone.userid(), 10002);
}

TEST_F(LocalServerTest, AScenesCoinLimitsAreKept) {
    Client client(port());
    ASSERT_EQ(client.login(10001, "host-login-key"), 0);
    TestFrame frame;
    // The frame is passed along because the answer is an error, which the returned table message
    // cannot show.
    client.enter(2, &frame);  // 5000 coins, the scene starts at 10000
    EXPECT_EQ(frame.cmdId, 200u);
    EXPECT_EQ(frame.kind, TestFrame::kKindError);
    client.enter(9, &frame);  // no such scene
    EXPECT_EQ(frame.kind, TestFrame::kKindError);
}

TEST_F(LocalServerTest, AnImpossibleFrameLengthClosesThatConnectionOnly) {
    Client bad(port());
    Client good(port());
    ASSERT_EQ(good.login(10001, "host-login-key"), 0);
    TestFrame impossible;
    // With a length that cannot be right the server does not know where the next frame begins, so
    // it cannot skip this one and read on.
    impossible.length = 8;  // shorter than its own header
    impossible.cmdId = 105;
    bad.sendRaw(impossible.encode());
    TestFrame frame;
    // Waits for any frame, not for one command, so an error answer in place of the closed
    // connection would fail here too.
    EXPECT_FALSE(bad.receive(&frame));  // closed
    tutorial::EmptyBody beat;
    beat.set_option(0);
    good.send(105, beat);
    EXPECT_TRUE(good.receive(105, &frame));
}

TEST_F(LocalServerTest, APlayersRecordIsKeptAcrossConnections) {
    int logins[2] = {0, 0};
    // count refers into the array, so the values outlive the loop. The client is destroyed at the
    // end of each round, which closes the connection before the next login.
    for (int& count : logins) {
        Client client(port());
        ASSERT_EQ(client.login(10001, "host-login-key"), 0);
        TestFrame frame;
        ASSERT_TRUE(client.receive(102, &frame));
        test::Ans_Pro_GetUserInfo info;
        ASSERT_TRUE(info.ParseFromString(frame.body));
        count = info.baseinfo().loginnum();
    }
    // Compared with the first login and not with a fixed number, so the count in the shipped data
    // may change. Equal values would mean that the record was reloaded or not saved.
    EXPECT_EQ(logins[1], logins[0] + 1);
}

// One session per player: a second login of the same player tells the first
// connection, takes it out of its seat and leaves it logged out.
TEST_F(LocalServerTest, ALoginElsewhereEndsTheFirstSession) {
    Client first(port());
    Client rival(port());
    ASSERT_EQ(first.login(10001, "host-login-key"), 0);
    ASSERT_EQ(rival.login(10002, "host-login-key-2"), 0);
    first.enter(1);
    // The rival must sit at the same table as the first connection, since its 212 notice is how
    // the test sees the seat given up.
    rival.enter(1);
    ASSERT_EQ(m_server.loggedIn(), 2);

    Client second(port());
    // The newer login wins: it is accepted, not refused because the player is already there.
    ASSERT_EQ(second.login(10001, "host-login-key"), 0);
    TestFrame frame;
    ASSERT_TRUE(first.receive(100, &frame));
    EXPECT_EQ(frame.kind, TestFrame::kKindError);
    tutorial::ErrorMes error;
    ASSERT_TRUE(error.ParseFromString(frame.body));
    EXPECT_EQ(error.errorcode(), -101011);
    EXPECT_EQ(error.errormsg(), "logged in elsewhere");
    ASSERT_TRUE(rival.receive(212, &frame)) << "the seat at the rival's table is free again";
    tutorial::Ans_Pro_DelTablePlayer gone;
    ASSERT_TRUE(gone.ParseFromString(frame.body));
    EXPECT_EQ(gone.userid(), 10001);
    // Still two: the new session took the place of the old one and was not added to it.
    EXPECT_EQ(m_server.loggedIn(), 2);

    // The first connection stays open and still gets answers, but for a command that needs a login
    // the answer is now an error.
    first.send(216, tutorial::Req_GetPlayerNum());
    ASSERT_TRUE(first.receive(216, &frame));
    EXPECT_EQ(frame.kind, TestFrame::kKindError) << "the first connection is logged out";
    second.send(216, tutorial::Req_GetPlayerNum());
    ASSERT_TRUE(second.receive(216, &frame));
    EXPECT_NE(frame.kind, TestFrame::kKindError);
}

TEST_F(LocalServerTest, HttpServicesAnswerFromTheDataFilesWithThePortsTaken) {
    int status = 0;
    std::string config = get("/config/1001_V1.xml?channelid=desktop", &status);
    EXPECT_EQ(status, 200);
    // The ports are chosen at the start, so the file cannot hold them; it has placeholders that
    // are filled in when served. The next check finds any that was left.
    EXPECT_NE(config.find("serverport=\"" + std::to_string(port()) + "\""), std::string::npos);
    EXPECT_EQ(config.find("{{"), std::string::npos);
    std::string recommend = get("/recommend?gameId=1001", &status);
    EXPECT_EQ(status, 200);
    EXPECT_NE(recommend.find("\"ret\": 1"), std::string::npos);
    for (const char* path : {"/activities", "/switches", "/items", "/offers"}) {
        get(path, &status);
        EXPECT_EQ(status, 200) << path;
    }
    std::string head = get("/heads/10001.png", &status);
    EXPECT_EQ(status, 200);
    // A PNG file starts with one byte that is no text, followed by these three letters.
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // Names that are no plain file name of the folder.
    for (const char* path : {"/heads/..", "/heads/../players.json", "/heads/%2e%2e%2fplayers.json",
                             "/heads/missing.png", "/players.json", "/config/../players.json"}) {
        get(path, &status);
        // A missing picture and a name leading out of the folder get the same status, also when
        // the dots and the slash are percent-encoded, so the name has to be judged in its decoded
        // form.
        EXPECT_EQ(status, 404) << path;
    }
}

}  // namespace
