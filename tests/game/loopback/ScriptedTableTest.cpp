// The controller over loopback against recorded game-message bodies: the
// messages come as real frames through the manager and the table, and the
// requests leave as real frames.
#include <fstream>
#include <sstream>

#include "CFile.h"
#include "GameConfig.h"
#include "JsonRead.h"
#include "PlacementEcho.h"
#include "ScriptedTableFixture.h"

namespace {

using Lines = RecordingGameLayer::Lines;

// The wire id is one less than the code, so code 6 travels as 5. A piece sent with status 1
// arrives on the board with state 2. The coordinates are taken as given: server ones for a pushed
// message, local ones for sendPlacement.
JunQi::ChessInfo piece(int code, int camp, int x, int y) {
    JunQi::ChessInfo p;
    p.set_chessid(code - 1);
    p.set_camp(camp);
    p.set_srcx(x);
    p.set_srcy(y);
    p.set_status(1);
    return p;
}

// Coordinates are the server's. The surviving piece is left unset, so a caller that wants one adds
// it to the returned message.
JunQi::Ans_PlayChess moveAnswer(int seat, int result, int next, int sx, int sy, int dx, int dy) {
    JunQi::Ans_PlayChess m;
    m.set_seatid(seat);
    m.set_result(result);
    m.set_nextseatid(next);
    m.set_srcx(sx);
    m.set_srcy(sy);
    m.set_disx(dx);
    m.set_disy(dy);
    return m;
}

class ScriptedTableTest : public ScriptedTableFixture {};

TEST_F(ScriptedTableTest, AGameFromEnteringToTheReplay) {
    enterTable(1);

    // 1001: the local player plays camp 1 (blue); the players are announced first.
    JunQi::Ans_EnterGame enter;
    enter.set_tablestatus(2);
    enter.set_dizhu(0);
    for (auto [user, seat, camp] : {std::tuple{kMe, 1, 1}, std::tuple{kOther, 0, 0}}) {
        JunQi::SeatInfo* s = enter.add_seatinfo();
        s->set_userid(user);
        s->set_seatid(seat);
        s->set_playercamp(camp);
    }
    push(1001, enter);
    // waitCalls empties the recording, so the number it takes counts from the previous wait.
    // Comparing the whole list checks the order as well. The local player has view seat 0 although
    // its server seat is 1.
    EXPECT_EQ(waitCalls(3), (Lines{"setPlayerInfo 0 Ann", "setPlayerInfo 1 Bob", "initTableInfo"}));
    EXPECT_EQ(logic->m_nMyCamp, 1);
    EXPECT_EQ(chessSideColors().mine, 1);

    // The placement goes out in server coordinates of camp 1.
    JunQi::ChessInfo pieces[kPiecesPerSide];
    // The cells are filled row by row, so piece 7 stands at (2,1).
    for (int i = 0; i < kPiecesPerSide; ++i) pieces[i] = piece(2, 1, i % 5, i / 5);
    logic->sendPlacement(pieces);
    // waitSent counts game messages since the start of the test, unlike waitCalls, so its argument
    // grows from 1 to 3 as the test goes on.
    ASSERT_TRUE(waitSent(1));
    tutorial::Pro_GameMsg sent = sentGameMessages().back();
    EXPECT_EQ(sent.gamecmdid(), 2002);
    EXPECT_EQ(sent.roomid(), 4);
    EXPECT_EQ(sent.tableid(), 9);
    JunQi::Req_Layout layout;
    ASSERT_TRUE(layout.ParseFromString(sent.parambytes()));
    EXPECT_EQ(layout.seatid(), 1);
    ASSERT_EQ(layout.chessinfo_size(), kPiecesPerSide);
    // For camp 1 a local cell (x,y) is (5-x, 12-y) on the server, so the first piece at (0,0) goes
    // out as (5,12).
    EXPECT_EQ(layout.chessinfo(0).srcx(), 5);
    EXPECT_EQ(layout.chessinfo(0).srcy(), 12);

    // 2002 for the local seat, then 2003: play starts with the opponent.
    // The regiment commander at local (1, 5).
    push(2002, ownLayout(1, 1, {{{0, 0}, CHESS_GONGBING}, {{1, 5}, CHESS_TUANZHANG}}));
    EXPECT_EQ(waitCalls(2), (Lines{"setPlacement 25", "placementFinish 4"}));
    JunQi::Ans_GameBegin begin;
    begin.set_isbegin(1);
    begin.set_curplayer(0);
    begin.set_banker(0);
    push(2003, begin);
    // Server seat 0 is the opponent, whose view seat is 1, so the timer starts for seat 1.
    EXPECT_EQ(waitCalls(3), (Lines{"setGameState 2 false -1", "showGameTips 0 0 0", "setTimer 1 20"}));

    // The opponent moves, then the local player's move and its answer.
    push(3001, moveAnswer(0, 1, 1, 1, 5, 1, 6));  // without its survivor: the mover as it stood
    // Server (1,5) to (1,6) becomes local (4,7) to (4,6). With no survivor in the message, the
    // mover's own cell is reported: red, code unknown, face up.
    EXPECT_EQ(waitCalls(2), (Lines{"setTimer 0 20", "setUserAction (4,7) (4,6) 1 {2,0,2} (4,6)"}));

    // The last argument holds the cells between start and target, which is empty for a single
    // step.
    logic->sendGameAction({1, 6, 2}, {1, 5}, {1, 6}, {});
    ASSERT_TRUE(waitSent(2));
    JunQi::Req_PlayChess mine;
    ASSERT_TRUE(mine.ParseFromString(sentGameMessages().back().parambytes()));
    EXPECT_EQ(sentGameMessages().back().gamecmdid(), 3001);
    // The start (1,5) is sent as (4,7) and the target (1,6) as (4,6).
    EXPECT_EQ(mine.chess().srcx(), 4);
    EXPECT_EQ(mine.chess().srcy(), 7);
    EXPECT_EQ(mine.disx(), 4);
    EXPECT_EQ(mine.disy(), 6);
    JunQi::Ans_PlayChess answer = moveAnswer(1, 2, 0, 4, 7, 4, 6);
    *answer.mutable_backchess() = piece(6, 1, 4, 6);
    push(3001, answer);
    EXPECT_EQ(waitCalls(2), (Lines{"setTimer 1 20", "setUserAction (1,5) (1,6) 2 {1,6,2} (1,6)"}));
    // The survivor from the answer now stands where the opponent's piece was, with its code.
    EXPECT_EQ(logic->board()[1][6], (tagChessItem{1, 6, 2}));

    // Peace: the opponent offers, the local player refuses; the opponent surrenders.
    JunQi::FinishGame offer;
    offer.set_seatid(0);
    offer.set_type(0);
    push(3003, offer);
    EXPECT_EQ(waitCalls(1), Lines{"confirmPeace"});
    // As a refusal flag, 1 turns the offer down and is sent on unchanged as isfinish.
    logic->sendAgreePeace(1);
    ASSERT_TRUE(waitSent(3));
    JunQi::ConfirmFinish refusal;
    ASSERT_TRUE(refusal.ParseFromString(sentGameMessages().back().parambytes()));
    EXPECT_EQ(refusal.seatid(), 1);
    EXPECT_EQ(refusal.isfinish(), 1);

    // 4000 and 4001: the result, then the replay file, read back.
    JunQi::Ans_Result result;
    result.set_seatid(1);
    result.set_iswin(1);
    result.set_resultinfo(3);
    result.set_playcount(1);
    result.set_qiuhenums(0);
    result.set_timeoutnums(0);
    result.set_coins(80);
    result.set_points(1);
    *result.add_leftchess() = piece(6, 1, 4, 6);
    push(4000, result);
    // The numbers are the win flag, the kind of ending and the coins.
    EXPECT_EQ(waitCalls(1), Lines{"showResult 1 3 80 Ann Bob"});
    // The pieces left over arrive in server coordinates and reach the screen's board in local
    // ones.
    EXPECT_EQ(layer.board[1][6], (tagChessItem{1, 6, 2}));

    JunQi::Ans_Replay replay;
    replay.set_gameendtime("2026-12-29 17:00:00");
    replay.set_armynickname("Bob");
    replay.set_result(1);
    replay.set_camp(1);
    replay.set_chessboard("board");
    JunQi::ActionInfos* a = replay.add_actions();
    a->set_action(1);
    a->set_step(2);
    a->set_result("2");
    a->set_startx(4);
    a->set_starty(7);
    a->set_endx(4);
    a->set_endy(6);
    push(4001, replay);
    // Saving the replay is not awaited through a screen call, so the wait watches the file name
    // instead.
    ASSERT_TRUE(stepUntil([&] { return !logic->lastReplayFile().empty(); }));
    // The name is the digits of the end time, a further 0, then an underscore and the user id 42.
    EXPECT_EQ(logic->m_lastReplayFile, "202612291700000_42.json");
    std::ifstream in(CFile::getInstance()->getResPath(g_pGameConfig->getGameID()) +
                     logic->m_lastReplayFile);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value doc;
    ASSERT_TRUE(engine::parseJson(text.str(), "replay", &doc));
    // The action's start was pushed as (4,7) and is stored as the local (1,5).
    EXPECT_EQ(doc["actions"][0]["startX"].asInt(), 1);
    EXPECT_EQ(doc["actions"][0]["startY"].asInt(), 5);
    EXPECT_EQ(doc["base"]["camp"].asInt(), 1);
}

TEST_F(ScriptedTableTest, AReturningPlayerGetsTheBoardBack) {
    enterTable(0);
    JunQi::Ans_PlayerInfo back;
    back.set_tablestatus(3);
    back.set_userid(kMe);
    back.set_seatid(0);
    back.set_camp(0);
    *back.add_chess() = piece(10, 0, 1, 1);
    *back.add_chess() = piece(3, 1, 5, 12);
    // Seat 1 is the opponent here, so the remaining 9 goes to the timer of view seat 1.
    back.set_curplayer(1);
    back.set_steps(40);
    back.set_gametime(600);
    back.set_qiuhenums(2);
    back.set_timeoutnums(1);
    back.set_curcountstime(9);
    push(1002, back);
    // makeReconnect comes last of the seven calls, after the state, timer and counters. It takes
    // the game time first and the steps second.
    Lines calls = waitCalls(7);
    EXPECT_EQ(calls, (Lines{"setPlayerInfo 0 Ann", "setPlayerInfo 1 Bob", "setGameState 2 false -1",
                            "setTimer 1 9", "setPeaceTime 2 1", "addTimeOutNum 1 1",
                            "makeReconnect 600 40"}));
    // For camp 0 the server's cell is just one higher in both directions: (1,1) is (0,0) and
    // (5,12) is (4,11).
    EXPECT_EQ(layer.board[0][0], (tagChessItem{2, 10, 2}));
    // The opponent's piece was pushed with code 3, but the screen receives code 0, so its rank
    // stays hidden.
    EXPECT_EQ(layer.board[4][11], (tagChessItem{1, 0, 2}));
}

}  // namespace
