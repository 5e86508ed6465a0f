// The Junqi game messages: the bytes of the requests the game sends,
// and how received game messages read when parsed partially.
#include <gtest/gtest.h>

#include <string>

#include "Game.pb.h"
#include "JunQi.pb.h"
#include "ProtoUtil.h"
#include "WireBytes.h"

using platmsg::parsePartialFromString;
using platmsg::serializeRequest;
using platmsg_test::bytes;
using platmsg_test::hex;

namespace {

// The first two tests share this move, so a changed value here breaks the expected hex of one and
// the srcy 2 and path y 3 checks of the other. Zeros are set explicitly because a set field is
// written even when its value is 0.
JunQi::Req_PlayChess sampleMove() {
    JunQi::Req_PlayChess move;
    move.set_seatid(0);
    auto* chess = move.mutable_chess();
    chess->set_chessid(5);
    chess->set_camp(0);
    chess->set_srcx(1);
    chess->set_srcy(2);
    chess->set_status(0);
    move.set_disx(1);
    move.set_disy(3);
    auto* step = move.add_path();
    step->set_x(1);
    step->set_y(3);
    return move;
}

TEST(JunqiSchema, RequestsGoOutAsTheServerReadsThem) {
    EXPECT_EQ(hex(serializeRequest(sampleMove())),
              "08 00 12 0A 08 05 10 00 18 01 20 02 28 00 18 01 20 03 2A 04 08 01 10 03");

    JunQi::FinishGame peace;  // IsCanFinish is the server's, left unset
    peace.set_seatid(1);
    peace.set_type(0);
    // True with one field still unset, which shows that field to be optional.
    EXPECT_TRUE(peace.IsInitialized());
    EXPECT_EQ(hex(serializeRequest(peace)), "08 01 10 00");

    JunQi::ConfirmFinish refuse;
    refuse.set_seatid(1);
    refuse.set_isfinish(1);
    EXPECT_EQ(hex(serializeRequest(refuse)), "08 01 10 01");
}

TEST(JunqiSchema, MoveTravelsInsideTheTableCarrier) {
    tutorial::Pro_GameMsg carrier;
    carrier.set_roomid(2);
    carrier.set_tableid(7);
    carrier.set_gamecmdid(3001);
    // The carrier holds the move as plain bytes, so reading it back takes two parses: first the
    // carrier, then its parambytes as the move type.
    carrier.set_parambytes(serializeRequest(sampleMove()));

    tutorial::Pro_GameMsg received;
    ASSERT_TRUE(received.ParseFromString(serializeRequest(carrier)));
    EXPECT_EQ(received.gamecmdid(), 3001);
    JunQi::Req_PlayChess move;
    ASSERT_TRUE(move.ParseFromString(received.parambytes()));
    EXPECT_EQ(move.chess().srcy(), 2);
    EXPECT_EQ(move.path(0).y(), 3);
}

TEST(JunqiSchema, LayoutKeepsItsTwentyFivePiecesInOrder) {
    JunQi::Req_Layout layout;
    layout.set_seatid(1);
    for (int i = 0; i < 25; ++i) {
        auto* piece = layout.add_chessinfo();
        // Ids repeat (0, 12 and 24 all give 0), so the order is checked by position instead: i = 7
        // gives srcx 2 and srcy 1, a pair no other i yields.
        piece->set_chessid(i % 12);
        piece->set_camp(1);
        piece->set_srcx(i % 5);
        piece->set_srcy(i / 5);
        piece->set_status(0);
    }
    JunQi::Req_Layout back;
    ASSERT_TRUE(back.ParseFromString(serializeRequest(layout)));
    ASSERT_EQ(back.chessinfo_size(), 25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(back.chessinfo(i).srcx(), i % 5);
        EXPECT_EQ(back.chessinfo(i).srcy(), i / 5);
    }
}

TEST(JunqiSchema, MoveWithoutOutcomeCarriesNoCells) {
    JunQi::Ans_PlayChess timeOut;
    ASSERT_TRUE(timeOut.ParseFromString(bytes("08 00 10 00 18 01")));
    EXPECT_EQ(timeOut.nextseatid(), 1);
    // A getter on an absent field returns its default, so a received 0 and a missing value read
    // alike; the has_ calls tell them apart.
    EXPECT_FALSE(timeOut.has_srcx());
    EXPECT_FALSE(timeOut.has_backchess());
    EXPECT_EQ(timeOut.backchess().chessid(), 0);
    EXPECT_EQ(timeOut.path_size(), 0);
}

TEST(JunqiSchema, SameShapeDifferentTypes) {
    // Field 2 is a ten-byte record holding 3, 1, 2, 4, 0. Nothing in the bytes names the message
    // type, so both parses succeed and the reader must already know which one to use.
    const std::string body = bytes("08 01 12 0A 08 03 10 01 18 02 20 04 28 00");
    JunQi::Ans_ChessInfo declared;
    JunQi::Ans_Layout layout;
    ASSERT_TRUE(declared.ParseFromString(body));
    ASSERT_TRUE(layout.ParseFromString(body));
    EXPECT_EQ(layout.chessinfos(0).srcy(), 4);
    EXPECT_NE(declared.GetTypeName(), layout.GetTypeName());
}

TEST(JunqiSchema, ReplayWithoutActionsIsValidAndAnIncompleteActionIsNot) {
    JunQi::Ans_Replay replay;
    replay.set_gameendtime("2024-05-01 20:00:00");
    replay.set_armynickname("b");
    replay.set_result(1);
    replay.set_camp(0);
    replay.set_chessboard("");
    JunQi::Ans_Replay back;
    ASSERT_TRUE(back.ParseFromString(serializeRequest(replay)));
    EXPECT_EQ(back.actions_size(), 0);

    // The same replay is reused: its own fields stay complete, so the one unfinished action is
    // what makes the next full parse fail.
    auto* action = replay.add_actions();
    action->set_action(0);
    action->set_step(1);
    action->set_result("1");
    action->set_startx(1);
    action->set_starty(2);
    action->set_endx(1);  // EndY left out
    platmsg_test::RuntimeLogCapture quiet;
    EXPECT_FALSE(back.ParseFromString(serializeRequest(replay)));
    ASSERT_TRUE(parsePartialFromString(back, serializeRequest(replay), true));
    EXPECT_EQ(back.actions(0).result(), "1");
    EXPECT_EQ(back.actions(0).endy(), 0);
}

TEST(JunqiSchema, PartialParseReadsAnIncompleteResultWithDefaults) {
    JunQi::Ans_Result result;
    // These stale values must be gone after the parse, which shows that the partial parse replaces
    // the old content and does not merge into it.
    result.set_playcount(9);
    result.add_leftchess()->set_chessid(3);

    // SeatId, IsWin and Coins only; the rest of the required fields are absent.
    ASSERT_TRUE(parsePartialFromString(result, bytes("08 01 10 01 40 64"), true));
    EXPECT_FALSE(result.IsInitialized());
    EXPECT_EQ(result.seatid(), 1);
    EXPECT_EQ(result.iswin(), 1);
    // 40 is the tag of field 8 as a varint, and 64 is hex for 100.
    EXPECT_EQ(result.coins(), 100);
    EXPECT_EQ(result.playcount(), 0);
    EXPECT_EQ(result.leftchess_size(), 0);
}

}  // namespace
