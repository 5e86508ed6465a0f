// Junqi games at the local server's tables, played by two raw protocol
// clients over loopback: readiness and the start, placements, moves with
// their outcomes and what each side is told of them, the flag shown, peace
// and surrender, clocks running out, refused requests, leaving and coming
// back, the result and the replay.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EmptyBodyProto.pb.h"
#include "Game.pb.h"
#include "JunQi.pb.h"
#include "JunqiTable.h"
#include "LocalClient.h"
#include "LocalServer.h"
#include "Normal.pb.h"
#include "Table.pb.h"
#include "TwoPlayerFixture.h"
#include "User.pb.h"

namespace {

using Client = testing_support::LocalClient;
using testing_support::Cell;
using testing_support::commands;
using testing_support::gameIn;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::Layout;
using testing_support::layoutOf;
using testing_support::moveOf;
using testing_support::shuffleMove;
using testing_support::TestFrame;

class JunqiTableTest : public testing_support::TwoPlayerFixture {};

TEST_F(JunqiTableTest, AGameFromReadyToTheFlagTakenWithResultAndReplay) {
    start();
    seatBoth();

    // Red ready alone: the notice, the game's ready mark, the answer.
    red->ready();
    EXPECT_EQ(commands(framesUntil(*red, 208)), "319 302/1000 208");
    // Blue ready: both start, each told the seats and camps.
    blue->ready();
    EXPECT_EQ(commands(framesUntil(*red, 300)), "319 302/1000 302/1001 300");
    std::vector<TestFrame> blueStart = framesUntil(*blue, 300);
    EXPECT_EQ(commands(blueStart), "319 302/1000 319 302/1000 302/1001 300");
    JunQi::Ans_EnterGame enter;
    ASSERT_TRUE(gameIn(blueStart, 1001, &enter));
    EXPECT_EQ(enter.tablestatus(), 1);
    ASSERT_EQ(enter.seatinfo_size(), 2);
    EXPECT_EQ(enter.seatinfo(1).userid(), 10002);
    EXPECT_EQ(enter.seatinfo(1).seatid(), 1);
    EXPECT_EQ(enter.seatinfo(1).playercamp(), 1);
    EXPECT_EQ(enter.dizhu(), 10);

    // Placements: the placer gets its pieces back, the other only the news.
    red->sendGame(2002, layoutOf(0, kRed));
    JunQi::Ans_Layout own, news;
    ASSERT_TRUE(red->receiveGame(2002, &own));
    ASSERT_TRUE(blue->receiveGame(2002, &news));
    EXPECT_EQ(own.seatid(), 0);
    ASSERT_EQ(own.chessinfos_size(), 25);
    EXPECT_EQ(own.chessinfos(24).chessid(), 9);  // the marshal at server (5, 6)
    EXPECT_EQ(own.chessinfos(24).srcx(), 5);
    EXPECT_EQ(own.chessinfos(24).srcy(), 6);
    EXPECT_EQ(news.seatid(), 0);
    EXPECT_EQ(news.chessinfos_size(), 0);
    blue->sendGame(2002, layoutOf(1, kBlue));
    ASSERT_TRUE(blue->receiveGame(2002, &own));
    ASSERT_TRUE(red->receiveGame(2002, &news));
    EXPECT_EQ(own.chessinfos_size(), 25);
    EXPECT_EQ(news.chessinfos_size(), 0);
    for (Client* c : {red.get(), blue.get()}) {
        JunQi::Ans_GameBegin begin;
        ASSERT_TRUE(c->receiveGame(2003, &begin));
        EXPECT_EQ(begin.banker(), 0);
    }

    // Each outcome; a rank is told only to the owner of the piece left standing.
    JunQi::Ans_PlayChess redSees, blueSees;
    play(0, {0, 5}, {0, 6}, &redSees, &blueSees);  // division against army commander
    EXPECT_EQ(redSees.result(), 3);
    EXPECT_EQ(redSees.nextseatid(), 1);
    EXPECT_EQ(redSees.backchess().camp(), 1);
    EXPECT_EQ(redSees.backchess().chessid(), 0);
    EXPECT_EQ(blueSees.backchess().chessid(), 8);
    EXPECT_EQ(redSees.srcx(), 1);
    EXPECT_EQ(redSees.disy(), 7);
    play(1, {2, 7}, {1, 7}, &blueSees, &redSees);  // into an empty camp
    EXPECT_EQ(redSees.result(), 1);
    EXPECT_EQ(redSees.backchess().chessid(), 0);
    EXPECT_EQ(blueSees.backchess().chessid(), 1);
    play(0, {2, 5}, {2, 6}, &redSees, &blueSees);  // company against company
    EXPECT_EQ(redSees.result(), 4);
    EXPECT_FALSE(redSees.has_backchess());
    play(1, {1, 7}, {2, 7});
    const Cell marshalWay[] = {{4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {3, 10}};
    for (size_t i = 0; i + 1 < std::size(marshalWay); ++i) {
        play(0, marshalWay[i], marshalWay[i + 1], &redSees, &blueSees);
        EXPECT_EQ(redSees.result(), 2) << i;
        EXPECT_EQ(redSees.backchess().chessid(), 9) << i;
        EXPECT_EQ(blueSees.backchess().chessid(), 0) << i;
        EXPECT_EQ(blueSees.backchess().camp(), 0) << i;
        play(1, i % 2 ? Cell{1, 7} : Cell{2, 7}, i % 2 ? Cell{2, 7} : Cell{1, 7});
    }

    // The flag taken ends the game: each side gets its own result and replay.
    red->sendGame(3001, moveOf(0, {3, 10}, {3, 11}));
    std::vector<TestFrame> redEnd = framesUntil(*red, 305);
    std::vector<TestFrame> blueEnd = framesUntil(*blue, 305);
    EXPECT_EQ(commands(redEnd), "302/3001 302/4000 302/4001 305");
    EXPECT_EQ(commands(blueEnd), "302/3001 302/4000 302/4001 305");
    tutorial::EmptyBody endBody;
    EXPECT_TRUE(endBody.ParseFromString(redEnd.back().body));

    JunQi::Ans_Result redResult, blueResult;
    ASSERT_TRUE(gameIn(redEnd, 4000, &redResult));
    ASSERT_TRUE(gameIn(blueEnd, 4000, &blueResult));
    EXPECT_EQ(redResult.seatid(), 0);
    EXPECT_EQ(redResult.iswin(), 1);
    EXPECT_EQ(redResult.resultinfo(), 2);  // the flag lost
    EXPECT_EQ(redResult.coins(), 10);
    EXPECT_EQ(redResult.playcount(), 17);
    EXPECT_EQ(blueResult.seatid(), 1);
    EXPECT_EQ(blueResult.iswin(), 0);
    EXPECT_EQ(blueResult.resultinfo(), 2);
    EXPECT_EQ(blueResult.coins(), -10);
    // Every piece left, with its rank: less seven taken by the marshal, the
    // red division and both companies.
    EXPECT_EQ(redResult.leftchess_size(), 50 - 7 - 1 - 2);
    bool sawBlueMarshal = false;
    for (const JunQi::ChessInfo& p : redResult.leftchess())
        sawBlueMarshal |= p.camp() == 1 && p.chessid() == 9 && p.srcx() == 2 && p.srcy() == 7;
    EXPECT_TRUE(sawBlueMarshal);

    JunQi::Ans_Replay redReplay, blueReplay;
    ASSERT_TRUE(gameIn(redEnd, 4001, &redReplay));
    ASSERT_TRUE(gameIn(blueEnd, 4001, &blueReplay));
    EXPECT_EQ(redReplay.camp(), 0);
    EXPECT_EQ(redReplay.armynickname(), "Rival");
    EXPECT_EQ(redReplay.result(), 1);
    EXPECT_EQ(blueReplay.camp(), 1);
    EXPECT_EQ(blueReplay.armynickname(), "Player");
    EXPECT_EQ(blueReplay.result(), 0);
    EXPECT_EQ(blueReplay.gameendtime().size(), 19u);  // "YYYY-MM-DD HH:MM:SS"
    ASSERT_EQ(redReplay.actions_size(), 18);
    const JunQi::ActionInfos& first = redReplay.actions(0);
    EXPECT_EQ(first.action(), 0);
    EXPECT_EQ(first.step(), 1);
    EXPECT_EQ(first.result(), "3");
    EXPECT_EQ(first.startx(), 1);
    EXPECT_EQ(first.starty(), 6);
    EXPECT_EQ(first.endx(), 1);
    EXPECT_EQ(first.endy(), 7);
    const JunQi::ActionInfos& last = redReplay.actions(17);
    EXPECT_EQ(last.action(), 1);
    EXPECT_EQ(last.result(), "2");
    EXPECT_EQ(blueReplay.actions_size(), 18);
    // The starting board, field i the server's cell (i % 5 + 1, 12 - i / 5):
    // blue's back row first, red's back row last.
    EXPECT_EQ(redReplay.chessboard(), blueReplay.chessboard());
    std::string board = redReplay.chessboard();
    EXPECT_EQ(board.substr(0, 14), "12|6|12|1|12|5");
    EXPECT_EQ(board.substr(board.size() - 11), "6|3|12|1|12");

    // Tickets and stakes are kept in the players' records.
    test::Req_GetUserInfo ask;
    ask.set_userid(10002);
    red->send(102, ask);
    TestFrame frame;
    test::Ans_Pro_GetUserInfo info;
    do {  // red's own profile is pushed too
        ASSERT_TRUE(red->receive(102, &frame));
        ASSERT_TRUE(info.ParseFromString(frame.body));
    } while (info.userid() != 10002);
    EXPECT_EQ(info.gameinfo().coin(), 8000 - 10 - 10);
    EXPECT_EQ(info.gameinfo().loss(), 7 + 1);
}

TEST_F(JunqiTableTest, LosingAFieldMarshalShowsTheFlag) {
    start();
    Layout facing = kBlue;
    std::swap(facing[0][1], facing[0][4]);  // blue's marshal faces red's
    startGame(kRed, facing);
    red->sendGame(3001, moveOf(0, {4, 5}, {4, 6}));
    for (Client* c : {red.get(), blue.get()}) {
        EXPECT_EQ(commands(framesUntil(*c, 302, 3002)), "302/3001 302/3002");
    }
    // Both marshals fell: both flags, red's at server (4, 1) and blue's at (4, 12).
    blue->sendGame(3001, moveOf(1, {2, 7}, {1, 7}));
    JunQi::Ans_PlayChess move;
    ASSERT_TRUE(red->receiveGame(3001, &move));
    red->close();  // the next part comes back to the game
    Client back(m_server.gamePort());
    test::Ans_Login login;
    ASSERT_EQ(back.login(10001, "host-login-key", 1001, &login), 0);
    EXPECT_EQ(login.isgameing(), 1);
    back.enter(1);
    back.ready();
    JunQi::Ans_ShowJunqi show;
    ASSERT_TRUE(back.receiveGame(3002, &show));
    EXPECT_EQ(show.junqix1(), 4);
    EXPECT_EQ(show.junqiy1(), 1);
    EXPECT_EQ(show.junqix2(), 4);
    EXPECT_EQ(show.junqiy2(), 12);
}

TEST_F(JunqiTableTest, RefusedRequestsChangeNothing) {
    start();
    seatBoth();
    // Before any game: no move, no placement.
    red->sendGame(3001, moveOf(0, {0, 5}, {0, 6}));
    expectRefused(*red, "a move before the game");
    readyBoth();
    // A placement breaking the rules, another seat's, and garbage.
    Layout badMine = kRed;
    std::swap(badMine[0][2], badMine[2][0]);  // a mine in row 2
    red->sendGame(2002, layoutOf(0, badMine));
    expectRefused(*red, "a mine outside the back rows");
    red->sendGame(2002, layoutOf(1, kBlue));
    expectRefused(*red, "another seat's placement");
    red->sendGameBytes(2002, std::string("\xff\xff\xff\x01garbage", 11));
    expectRefused(*red, "garbage as a placement");
    red->sendGame(2002, layoutOf(0, kRed));
    JunQi::Ans_Layout own;
    ASSERT_TRUE(red->receiveGame(2002, &own));
    red->sendGame(2002, layoutOf(0, kRed));
    expectRefused(*red, "a second placement");
    blue->sendGame(2002, layoutOf(1, kBlue));
    JunQi::Ans_GameBegin begin;
    ASSERT_TRUE(red->receiveGame(2003, &begin));
    ASSERT_TRUE(blue->receiveGame(2003, &begin));

    struct Case {
        const char* why;
        int seat;
        Cell from, to;
    };
    const Case kIllegal[] = {
        {"out of turn", 1, {0, 6}, {0, 5}},
        {"a headquarters piece", 0, {1, 0}, {1, 1}},
        {"a mine", 0, {2, 0}, {2, 1}},
        {"the opponent's piece", 0, {0, 6}, {0, 7}},
        {"onto its own piece", 0, {0, 1}, {0, 2}},
        {"off the road", 0, {0, 0}, {1, 2}},
        {"through a piece", 0, {0, 4}, {0, 7}},
        {"off the board", 0, {0, 5}, {-1, 5}},
        {"far off the board", 0, {0, 5}, {1000000, -2147483647}},
    };
    for (const Case& c : kIllegal) {
        Client& sender = c.seat == 0 ? *red : *blue;
        sender.sendGame(3001, moveOf(c.seat, c.from, c.to));
        expectRefused(sender, c.why);
    }
    // A move naming the other seat, an unknown game command, garbage in the
    // carrier and garbage as the carrier.
    red->sendGame(3001, moveOf(1, {0, 5}, {0, 6}));
    expectRefused(*red, "another seat's move");
    red->sendGameBytes(9999, "");
    expectRefused(*red, "an unknown game command");
    red->sendGameBytes(3001, std::string("\x0a\xff\x01", 3));
    expectRefused(*red, "garbage as a move");
    red->sendRaw(TestFrame::answer(302, std::string("\x12\x34\x56", 3)));
    TestFrame frame;
    ASSERT_TRUE(red->receive(302, &frame));
    EXPECT_EQ(frame.kind, TestFrame::kKindError);
    // Peace answered without an offer.
    JunQi::ConfirmFinish confirm;
    confirm.set_seatid(0);
    confirm.set_isfinish(0);
    red->sendGame(3004, confirm);
    expectRefused(*red, "an answer without an offer");

    // Nothing changed: red is still to move and its move is played.
    JunQi::Ans_PlayChess move;
    play(0, {0, 5}, {0, 6}, &move);
    EXPECT_EQ(move.result(), 3);
    EXPECT_EQ(move.seatid(), 0);
}

TEST_F(JunqiTableTest, PeaceOffersRefusalsAndAgreement) {
    start();
    startGame();
    JunQi::FinishGame peace;
    peace.set_seatid(0);
    peace.set_type(0);
    JunQi::FinishGame answer;
    // Before 20 moves neither peace nor surrender.
    red->sendGame(3003, peace);
    ASSERT_TRUE(red->receiveGame(3003, &answer));
    EXPECT_EQ(answer.iscanfinish(), 1);
    JunQi::FinishGame surrender = peace;
    surrender.set_type(1);
    red->sendGame(3003, surrender);
    ASSERT_TRUE(red->receiveGame(3003, &answer));
    EXPECT_EQ(answer.type(), 1);
    EXPECT_EQ(answer.iscanfinish(), 1);
    shuffle(20);

    // Three offers, each declined; the fourth is refused.
    JunQi::ConfirmFinish no;
    no.set_seatid(1);
    no.set_isfinish(1);
    for (int offer = 1; offer <= 3; ++offer) {
        red->sendGame(3003, peace);
        ASSERT_TRUE(red->receiveGame(3003, &answer));
        EXPECT_EQ(answer.seatid(), 0);
        EXPECT_EQ(answer.iscanfinish(), 0) << offer;
        JunQi::FinishGame offered;
        ASSERT_TRUE(blue->receiveGame(3003, &offered));
        EXPECT_EQ(offered.seatid(), 0);
        EXPECT_EQ(offered.type(), 0);
        EXPECT_FALSE(offered.has_iscanfinish());
        if (offer == 1) {
            red->sendGame(3003, peace);
            expectRefused(*red, "an offer while one waits");
        }
        blue->sendGame(3004, no);
        ASSERT_TRUE(red->receiveGame(3003, &answer));
        EXPECT_EQ(answer.iscanfinish(), 3) << offer;
    }
    red->sendGame(3003, peace);
    ASSERT_TRUE(red->receiveGame(3003, &answer));
    EXPECT_EQ(answer.iscanfinish(), 2);

    // Blue offers, red agrees: peace for both.
    JunQi::FinishGame bluePeace = peace;
    bluePeace.set_seatid(1);
    blue->sendGame(3003, bluePeace);
    JunQi::FinishGame offered;
    ASSERT_TRUE(red->receiveGame(3003, &offered));
    EXPECT_EQ(offered.seatid(), 1);
    JunQi::ConfirmFinish yes;
    yes.set_seatid(0);
    yes.set_isfinish(0);
    red->sendGame(3004, yes);
    for (Client* c : {red.get(), blue.get()}) {
        JunQi::Ans_Result result;
        ASSERT_TRUE(c->receiveGame(4000, &result));
        EXPECT_EQ(result.iswin(), 0);
        EXPECT_EQ(result.resultinfo(), 1);
        EXPECT_EQ(result.coins(), 0);
        EXPECT_EQ(result.playcount(), 20);
    }
    JunQi::Ans_Result result;
    TestFrame frame;
    ASSERT_TRUE(red->receive(305, &frame));
    ASSERT_TRUE(blue->receive(305, &frame));

    // The table plays again; this time blue gives up after 20 moves.
    readyBoth();
    red->sendGame(2002, layoutOf(0, kRed));
    blue->sendGame(2002, layoutOf(1, kBlue));
    JunQi::Ans_GameBegin begin;
    ASSERT_TRUE(red->receiveGame(2003, &begin));
    ASSERT_TRUE(blue->receiveGame(2003, &begin));
    shuffle(20);
    surrender.set_seatid(1);
    blue->sendGame(3003, surrender);
    ASSERT_TRUE(blue->receiveGame(3003, &answer));
    EXPECT_EQ(answer.iscanfinish(), 0);
    ASSERT_TRUE(red->receiveGame(4000, &result));
    EXPECT_EQ(result.iswin(), 1);
    EXPECT_EQ(result.resultinfo(), 3);
    ASSERT_TRUE(blue->receiveGame(4000, &result));
    EXPECT_EQ(result.iswin(), 0);
}

TEST_F(JunqiTableTest, ClocksRunOutForPlacementAndMoves) {
    localserver::JunqiTable::Options quick;
    quick.placementTime = std::chrono::milliseconds(100);
    quick.moveTime = std::chrono::milliseconds(50);
    quick.timeOutLimit = 3;
    start(quick);
    seatBoth();
    red->ready();
    blue->ready();
    // Nobody places: each gets the default placement, then play begins.
    JunQi::Ans_Layout own, news;
    ASSERT_TRUE(red->receiveGame(2002, &own));
    EXPECT_EQ(own.chessinfos_size(), 25);
    ASSERT_TRUE(red->receiveGame(2002, &news));
    EXPECT_EQ(news.seatid(), 1);
    EXPECT_EQ(news.chessinfos_size(), 0);
    JunQi::Ans_GameBegin begin;
    ASSERT_TRUE(red->receiveGame(2003, &begin));

    // Nobody moves: the turns time out by turns, until red's third loses.
    const int lateSeats[] = {0, 1, 0, 1, 0};
    int redTimeOuts = 0;
    for (int late : lateSeats) {
        JunQi::Ans_PlayChess timedOut;
        ASSERT_TRUE(blue->receiveGame(3001, &timedOut));
        EXPECT_EQ(timedOut.seatid(), late);
        EXPECT_EQ(timedOut.result(), 0);
        EXPECT_EQ(timedOut.nextseatid(), 1 - late);
        EXPECT_FALSE(timedOut.has_srcx());
        if (late == 0) {
            JunQi::PlaySituation notice;
            ASSERT_TRUE(red->receiveGame(3005, &notice));
            EXPECT_EQ(notice.type(), 2);
            EXPECT_EQ(notice.msg(), std::to_string(++redTimeOuts) + "|3");
        }
    }
    JunQi::Ans_Result result;
    ASSERT_TRUE(blue->receiveGame(4000, &result));
    EXPECT_EQ(result.iswin(), 1);
    EXPECT_EQ(result.resultinfo(), 4);
    ASSERT_TRUE(red->receiveGame(4000, &result));
    EXPECT_EQ(result.iswin(), 0);
    EXPECT_EQ(result.timeoutnums(), 3);
    JunQi::Ans_Replay replay;
    ASSERT_TRUE(red->receiveGame(4001, &replay));
    // Five time-out notices, the late camp first, then the end.
    ASSERT_EQ(replay.actions_size(), 6);
    EXPECT_EQ(replay.actions(0).action(), 2);
    EXPECT_EQ(replay.actions(0).result(), "0|1|3");
    EXPECT_EQ(replay.actions(1).result(), "1|1|3");
    EXPECT_EQ(replay.actions(5).action(), 1);
    EXPECT_EQ(replay.actions(5).result(), "4");
}

TEST_F(JunqiTableTest, ADroppedPlayerComesBackToTheRunningGame) {
    start();
    startGame();
    play(0, {0, 5}, {0, 6});
    play(1, {2, 7}, {1, 7});
    red->close();  // no leave: the seat and the game stay
    blue->sendGame(3001, moveOf(1, {0, 6}, {0, 5}));
    expectRefused(*blue, "still red's turn");

    Client back(m_server.gamePort());
    test::Ans_Login login;
    ASSERT_EQ(back.login(10001, "host-login-key", 1001, &login), 0);
    EXPECT_EQ(login.isgameing(), 1);
    tutorial::Ans_Pro_OnEnterTable table = back.enter(2);  // the running table, whatever is asked
    EXPECT_EQ(table.senceid(), 1);
    EXPECT_EQ(table.players_size(), 2);
    back.ready();
    JunQi::Ans_EnterGame enter;
    ASSERT_TRUE(back.receiveGame(1001, &enter));
    EXPECT_EQ(enter.tablestatus(), 3);
    JunQi::Ans_PlayerInfo info;
    ASSERT_TRUE(back.receiveGame(1002, &info));
    EXPECT_EQ(info.tablestatus(), 3);
    EXPECT_EQ(info.userid(), 10001);
    EXPECT_EQ(info.camp(), 0);
    EXPECT_EQ(info.curplayer(), 0);
    EXPECT_EQ(info.steps(), 2);
    EXPECT_GT(info.curcountstime(), 0);
    // Its own 24 pieces with their ranks; blue's 24 without.
    int own = 0, others = 0;
    for (const JunQi::ChessInfo& p : info.chess()) {
        if (p.camp() == 0) {
            ++own;
        } else {
            ++others;
            EXPECT_EQ(p.chessid(), 0);
        }
    }
    EXPECT_EQ(own, 24);
    EXPECT_EQ(others, 25);
    // And plays on.
    back.sendGame(3001, moveOf(0, {2, 5}, {2, 6}));
    JunQi::Ans_PlayChess move;
    ASSERT_TRUE(back.receiveGame(3001, &move));
    EXPECT_EQ(move.result(), 4);
    ASSERT_TRUE(blue->receiveGame(3001, &move));

    // Blue leaves during the game: it loses; red is told, then blue is gone.
    tutorial::Req_LeaveTable leave;
    leave.set_roomid(0);
    leave.set_tableid(0);
    leave.set_isforce(1);
    blue->send(207, leave);
    JunQi::Ans_Result result;
    ASSERT_TRUE(back.receiveGame(4000, &result));
    EXPECT_EQ(result.iswin(), 1);
    EXPECT_EQ(result.resultinfo(), 6);
    TestFrame frame;
    ASSERT_TRUE(back.receive(212, &frame));
    ASSERT_TRUE(blue->receiveGame(4000, &result));
    EXPECT_EQ(result.iswin(), 0);
}

// A second login of a seated player ends the first connection's session, not
// the game: the new connection takes the seat up again.
TEST_F(JunqiTableTest, ALoginElsewhereKeepsTheRunningGame) {
    start();
    startGame();
    play(0, {0, 5}, {0, 6});

    Client elsewhere(m_server.gamePort());
    test::Ans_Login login;
    ASSERT_EQ(elsewhere.login(10001, "host-login-key", 1001, &login), 0);
    EXPECT_EQ(login.isgameing(), 1);
    TestFrame told;
    ASSERT_TRUE(red->receive(100, &told));
    EXPECT_EQ(told.kind, TestFrame::kKindError);

    elsewhere.enter(1);
    elsewhere.ready();
    JunQi::Ans_PlayerInfo info;
    ASSERT_TRUE(elsewhere.receiveGame(1002, &info));
    EXPECT_EQ(info.steps(), 1);
    blue->sendGame(3001, moveOf(1, {2, 7}, {1, 7}));
    JunQi::Ans_PlayChess move;
    ASSERT_TRUE(blue->receiveGame(3001, &move));
    ASSERT_TRUE(elsewhere.receiveGame(3001, &move));
    EXPECT_EQ(move.result(), 1);
}

// The table alone, without sockets, both seats taken, on a clock that stands.
class JunqiTableAloneTest : public ::testing::Test {
protected:
    using JunqiTable = localserver::JunqiTable;

    void SetUp() override {
        table.sit(0, 10001, "Player");
        table.sit(1, 10002, "Rival");
    }
    void readyBoth() {
        JunqiTable::Out out;
        table.ready(0, now, out);
        table.ready(1, now, out);
    }
    void placeBoth() {
        JunqiTable::Out out;
        std::string refusal;
        ASSERT_TRUE(
            table.gameMessage(0, 2002, layoutOf(0, kRed).SerializeAsString(), now, out, &refusal))
            << refusal;
        ASSERT_TRUE(
            table.gameMessage(1, 2002, layoutOf(1, kBlue).SerializeAsString(), now, out, &refusal))
            << refusal;
    }

    JunqiTable table{JunqiTable::Options(), 1, 1, 10};
    JunqiTable::Clock::time_point now = JunqiTable::Clock::now();
};

// A peace offer lapses when the turn it was made in runs out: the offerer is
// told it was refused, and the answer that comes after is refused.
TEST_F(JunqiTableAloneTest, APeaceOfferLapsesWithTheTurnThatRunsOut) {
    readyBoth();
    placeBoth();
    std::string refusal;
    JunqiTable::Out out;
    for (int i = 0; i < JunqiTable::kMinStepsToFinish; ++i) {
        std::string move = moveOf(i % 2, shuffleMove(i, 0), shuffleMove(i, 1)).SerializeAsString();
        ASSERT_TRUE(table.gameMessage(i % 2, 3001, move, now, out, &refusal)) << refusal;
    }
    JunQi::FinishGame peace;
    peace.set_seatid(1);
    peace.set_type(0);
    ASSERT_TRUE(table.gameMessage(1, 3003, peace.SerializeAsString(), now, out, &refusal));

    JunqiTable::Out late;
    table.onClock(now + JunqiTable::Options().moveTime, late);
    std::vector<std::string> told;
    for (const JunqiTable::Send& send : late.sends) {
        tutorial::Pro_GameMsg carrier;
        ASSERT_TRUE(carrier.ParseFromString(send.body));
        JunQi::FinishGame finish;
        if (carrier.gamecmdid() == 3003 && finish.ParseFromString(carrier.parambytes()))
            told.push_back(std::to_string(send.seat) + ": " + std::to_string(finish.iscanfinish()));
    }
    EXPECT_EQ(told, std::vector<std::string>{"1: 3"});

    JunQi::ConfirmFinish yes;
    yes.set_seatid(0);
    yes.set_isfinish(0);
    JunqiTable::Out answered;
    EXPECT_FALSE(table.gameMessage(0, 3004, yes.SerializeAsString(), now, answered, &refusal));
    EXPECT_EQ(refusal, "no peace offer to answer");
    EXPECT_TRUE(table.playing());
}

// A game far longer than its replay's record still ends with a replay that
// fits one frame.
TEST_F(JunqiTableAloneTest, ALongGamesReplayFitsOneFrame) {
    readyBoth();
    placeBoth();
    std::string refusal;
    constexpr int kMoves = 4000;
    for (int i = 0; i < kMoves; ++i) {
        JunqiTable::Out moved;
        std::string move = moveOf(i % 2, shuffleMove(i, 0), shuffleMove(i, 1)).SerializeAsString();
        ASSERT_TRUE(table.gameMessage(i % 2, 3001, move, now, moved, &refusal))
            << i << ": " << refusal;
    }
    JunQi::FinishGame surrender;
    surrender.set_seatid(0);
    surrender.set_type(1);
    JunqiTable::Out ended;
    ASSERT_TRUE(table.gameMessage(0, 3003, surrender.SerializeAsString(), now, ended, &refusal));
    ASSERT_TRUE(ended.ended);
    EXPECT_EQ(ended.winner, 1);
    EXPECT_EQ(ended.reason, JunqiTable::kSurrender);
    int replays = 0;
    for (const JunqiTable::Send& send : ended.sends) {
        tutorial::Pro_GameMsg carrier;
        if (send.cmdId != 302 || !carrier.ParseFromString(send.body) || carrier.gamecmdid() != 4001)
            continue;
        ++replays;
        EXPECT_LE(send.body.size() + 16, 61440u);
        JunQi::Ans_Replay replay;
        ASSERT_TRUE(replay.ParseFromString(carrier.parambytes()));
        ASSERT_EQ(replay.actions_size(), static_cast<int>(JunqiTable::kMaxReplayActions) + 1);
        EXPECT_EQ(replay.actions(replay.actions_size() - 1).action(), 1);
        EXPECT_EQ(replay.actions(replay.actions_size() - 1).step(), kMoves);
    }
    EXPECT_EQ(replays, 2);
    EXPECT_FALSE(table.playing());
}

// Whatever a seat sends, in any phase: random bytes under every game command
// id, and moves and placements with any numbers in them, are refused without
// harm, and the game then goes on as before.
TEST_F(JunqiTableAloneTest, NoiseFromEitherSeatIsRefusedAndChangesNothing) {
    std::mt19937 random(20261229);
    auto number = [&] {
        static const int kEdges[] = {0, 1, -1, 5, 6, 12, 13, INT_MAX, INT_MIN};
        return random() % 2 ? kEdges[random() % std::size(kEdges)] : static_cast<int>(random());
    };
    auto noise = [&](const char* phase) {
        const int kIds[] = {1000, 1001, 2002, 2003, 3001, 3003, 3004, 4001, 0, -1, INT_MAX};
        for (int i = 0; i < 3000; ++i) {
            std::string bytes(random() % 64, '\0');
            for (char& b : bytes) b = static_cast<char>(random());
            if (i % 3 == 1) {
                // Any numbers as the server's coordinates.
                JunQi::Req_PlayChess move = moveOf(static_cast<int>(random() % 3), {0, 0}, {0, 0});
                move.mutable_chess()->set_srcx(number());
                move.mutable_chess()->set_srcy(number());
                move.set_disx(number());
                move.set_disy(number());
                bytes = move.SerializeAsString();
            } else if (i % 3 == 2) {
                JunQi::Req_Layout layout = layoutOf(static_cast<int>(random() % 2), kRed);
                JunQi::ChessInfo* piece = layout.mutable_chessinfo(static_cast<int>(random() % 25));
                piece->set_chessid(number());
                piece->set_srcx(number());
                piece->set_srcy(number());
                bytes = layout.SerializeAsString();
            }
            JunqiTable::Out out;
            std::string refusal;
            int id = i % 3 == 0 ? kIds[random() % std::size(kIds)] : i % 3 == 1 ? 3001 : 2002;
            table.gameMessage(static_cast<int>(random() % 2), id, bytes, now, out, &refusal);
            ASSERT_FALSE(out.ended) << phase << " " << i;
        }
    };
    noise("waiting");
    readyBoth();
    noise("placement");
    placeBoth();
    noise("play");
    std::string refusal;
    JunqiTable::Out moved;
    ASSERT_TRUE(table.gameMessage(0, 3001, moveOf(0, {0, 5}, {0, 6}).SerializeAsString(), now,
                                  moved, &refusal))
        << refusal;
    EXPECT_TRUE(table.playing());
}

}  // namespace
