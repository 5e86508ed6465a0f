// The platform-protocol schemas on the wire: the byte strings the game servers
// send and expect, empty bodies, required fields at every depth and defaults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ans_PushDialogBox.pb.h"
#include "EmptyBodyProto.pb.h"
#include "Game.pb.h"
#include "GameNotify.pb.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"
#include "Mail.pb.h"
#include "Match.pb.h"
#include "NewUserNotify.pb.h"
#include "Normal.pb.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "Room.pb.h"
#include "Table.pb.h"
#include "User.pb.h"
#include "WireBytes.h"

using google::protobuf::MessageLite;
using platmsg::parsePartialFromString;
using platmsg::serializeRequest;
using platmsg_test::bytes;
using platmsg_test::Factory;
using platmsg_test::fresh;
using platmsg_test::hex;
using platmsg_test::kMinusOne;
using platmsg_test::make;

namespace {

// ---------------------------------------------------------------------------
// Golden bytes: what a message serialises to, and that the bytes read back.

struct Golden {
    // Shown by SCOPED_TRACE when a check fails, since the rows share one loop.
    const char* what;
    // Builds a new filled message on each call, so the table holds recipes and no live messages.
    Factory build;
    // Spaced hex text, turned into raw bytes by the test before use.
    std::string wire;
    bool complete;  // every required field set, so the full parse accepts it
};

// M must be named by the caller because it can't be deduced from a lambda. A row passes false as
// the last argument when its message lacks a required field.
template <class M, class Fill>
Golden golden(const char* what, Fill fill, const std::string& wire, bool complete = true) {
    return {what, make<M>(fill), wire, complete};
}

// Each row pairs setter calls with the exact bytes they must yield. Expected hex reads as tag,
// then value: a tag is the field number times 8 plus the wire type, so 08 is field 1 as a varint
// and 12 is field 2 with a length. A field that was set is written even if it holds 0 or an empty
// text; one that was not set leaves no bytes.
std::vector<Golden> goldenCases() {
    using namespace tutorial;
    // Hex text of the value -1, put behind a tag wherever a row sets a field to -1. As a
    // std::string it lets the rows join it to literals with +.
    const std::string m1 = kMinusOne;
    return {
        golden<EmptyBody>(
            "EmptyBody, Option 0", [](EmptyBody& m) { m.set_option(0); }, "08 00"),
        golden<EmptyBody>(
            "EmptyBody, nothing set", [](EmptyBody&) {}, "", false),
        golden<ErrorMes>(
            "ErrorMes, logged in elsewhere",
            [](ErrorMes& m) {
                // A negative value is extended to 64 bits before it is written as a varint, so it
                // takes ten bytes, ED to the closing 01, although the number itself is small.
                m.set_errorcode(-101011);
                m.set_errormsg("x");
            },
            "08 ED EA F9 FF FF FF FF FF FF 01 12 01 78"),
        golden<Pro_GameMsg>(
            "Pro_GameMsg sent with room and table 0",
            [](Pro_GameMsg& m) {
                // Room and table 0 must appear as 08 00 and 10 00; leaving out these two calls
                // would drop both fields from the bytes.
                m.set_roomid(0);
                m.set_tableid(0);
                // 3001 is 23 * 128 + 57. The low seven bits go first with the continuation bit
                // set, 57 + 128 = B9, then 23 = 17.
                m.set_gamecmdid(3001);
                // The nested body goes out untouched behind its tag 22 and length 02.
                m.set_parambytes(std::string("\x08\x01", 2));
            },
            "08 00 10 00 18 B9 17 22 02 08 01"),
        golden<Req_GetTableList>(
            "Req_GetTableList after login",
            [](Req_GetTableList& m) {
                m.set_gameid(5);
                m.set_senceid(3);
            },
            "08 05 10 03"),
        golden<Req_GetPlayerNum>(
            "Req_GetPlayerNum for every scene", [](Req_GetPlayerNum&) {}, ""),
        golden<Req_EnterTable>(
            "Req_EnterTable, quick start",
            [](Req_EnterTable& m) {
                // Three fields of -1 in a row, each with its own tag in front: 08, 10 and 18.
                m.set_roomid(-1);
                m.set_tableid(-1);
                m.set_seatid(-1);
                m.set_secenid(3);
                m.set_autoready(1);
            },
            "08 " + m1 + " 10 " + m1 + " 18 " + m1 + " 20 03 28 01"),
        golden<Req_LeaveTable>(
            "Req_LeaveTable, IsForce 0 is sent",
            [](Req_LeaveTable& m) {
                m.set_roomid(2);
                m.set_tableid(7);
                // The default of this field is 1, as the table of defaults further down checks, so
                // a 0 that got lost on the way would be read as 1.
                m.set_isforce(0);
            },
            "08 02 10 07 18 00"),
        golden<Req_ChangeTable>(
            "Req_ChangeTable, any room and table",
            [](Req_ChangeTable& m) {
                m.set_gameid(5);
                m.set_secenid(3);
                m.set_roomid(-1);
                // Equal to the field's default, yet still written, because presence decides what
                // goes out and not a comparison with the default.
                m.set_tableid(-1);
            },
            "08 05 10 03 18 " + m1 + " 20 " + m1),
        golden<Req_ReadyGame>(
            "Req_ReadyGame",
            [](Req_ReadyGame& m) {
                m.set_roomid(2);
                m.set_tableid(7);
            },
            "08 02 10 07"),
        golden<Req_Pro_Chat>(
            "Req_Pro_Chat, plain form",
            [](Req_Pro_Chat& m) {
                m.set_roomid(2);
                m.set_tableid(7);
                // Tag 1A is field 3 with a length: two bytes, 68 69.
                m.set_msg("hi");
            },
            "08 02 10 07 1A 02 68 69"),
        golden<Req_Pro_Chat>(
            "Req_Pro_Chat, addressed form",
            [](Req_Pro_Chat& m) {
                m.set_roomid(2);
                m.set_tableid(7);
                // Set to an empty text, so it goes out as 1A 00; without this call the tag would
                // be missing as well.
                m.set_msg("");
                m.set_dmsg("hi");
                // A repeated number, written with a tag of its own: 28 05.
                m.add_pubtouserid(5);
            },
            "08 02 10 07 1A 00 22 02 68 69 28 05"),
        golden<Req_Pro_Chat>(
            "Req_Pro_Chat, text bytes unchecked",
            [](Req_Pro_Chat& m) {
                m.set_roomid(2);
                m.set_tableid(7);
                // A lone FF byte is not valid UTF-8. The row expects it to pass unchanged through
                // writing and reading, so no text check may get in the way.
                m.set_msg("\xFF");
            },
            "08 02 10 07 1A 01 FF"),
        golden<Ans_TablePlayerInfo>(
            "player delta, only Coin 500", [](Ans_TablePlayerInfo& m) { m.set_coin(500); },
            "50 F4 03"),
        golden<test::Req_Login>(
            "Req_Login, Pf", [](test::Req_Login& m) { m.set_pf("pf"); }, "3A 02 70 66", false),
        golden<test::Req_Login>(
            "Req_Login, IsNewUser", [](test::Req_Login& m) { m.set_isnewuser(true); }, "20 01",
            false),
        golden<test::Req_Login>(
            "Req_Login, Procver", [](test::Req_Login& m) { m.set_procver(101010); },
            "80 01 92 95 06", false),
        golden<test::Req_UpdateUserInfo>(
            "Req_UpdateUserInfo, empty texts and sex 0",
            [](test::Req_UpdateUserInfo& m) { m.set_sex(0); }, "10 00"),
        golden<test::Req_QueryActiveGradeGiving>(
            "Req_QueryActiveGradeGiving", [](test::Req_QueryActiveGradeGiving&) {}, ""),
        golden<test::Req_GetActiveGradeGiving>(
            "Req_GetActiveGradeGiving", [](test::Req_GetActiveGradeGiving&) {}, ""),
        golden<test::Req_GameFriendGiving>(
            "Req_GameFriendGiving",
            [](test::Req_GameFriendGiving& m) {
                // 1001 is 7 * 128 + 105, hence E9 07.
                m.set_touserid(1001);
                m.set_notifytype(1);
            },
            "08 E9 07 10 01"),
        golden<gamecfg::Req_GetGameCfg>(
            "Req_GetGameCfg", [](gamecfg::Req_GetGameCfg& m) { m.set_gameid(5); }, "08 05"),
        golden<gamecfg::Req_GetGameV2Cfg>(
            "Req_GetGameV2Cfg", [](gamecfg::Req_GetGameV2Cfg& m) { m.set_gameid(5); }, "08 05"),
        golden<gamecfg::Notify_GameCfgUpdated>(
            "Notify_GameCfgUpdated", [](gamecfg::Notify_GameCfgUpdated&) {}, ""),
        golden<mail::Req_MailsListMsg>(
            "Req_MailsListMsg, TypeID 0", [](mail::Req_MailsListMsg& m) { m.set_typeid_(0); },
            "08 00"),
        golden<mail::Req_MailsListMsg>(
            "Req_MailsListMsg, TypeID unset", [](mail::Req_MailsListMsg&) {}, ""),
        golden<mail::Req_DelMail>(
            "Req_DelMail, ids 1 and 2 unpacked",
            [](mail::Req_DelMail& m) {
                // Each id repeats the tag 08. The packed form would be one tag and a length, 0A 02
                // 01 02, which is a different byte string.
                m.add_mailids(1);
                m.add_mailids(2);
            },
            "08 01 08 02"),
        golden<mail::Req_DelMail>(
            "Req_DelMail, no id", [](mail::Req_DelMail&) {}, ""),
        golden<match::Req_MatchApply>(
            "Req_MatchApply",
            [](match::Req_MatchApply& m) {
                m.set_gameid(5);
                m.set_matchid(2);
            },
            "08 05 10 02"),
        golden<match::Req_MultMatchInfo>(
            "Req_MultMatchInfo, two matches",
            [](match::Req_MultMatchInfo& m) {
                m.set_gameid(5);
                // Two values of one repeated field, sent as 10 03 10 04 in the order they were
                // added.
                m.add_matchid(3);
                m.add_matchid(4);
            },
            "08 05 10 03 10 04"),
        golden<match::Req_MultMatchInfo>(
            "Req_MultMatchInfo, no match", [](match::Req_MultMatchInfo& m) { m.set_gameid(5); },
            "08 05"),
        golden<match::Req_GetMatchPlayerList>(
            "Req_GetMatchPlayerList, EndIndex -1",
            [](match::Req_GetMatchPlayerList& m) {
                m.set_gameid(5);
                m.set_matchid(2);
                m.set_startindex(0);
                // -1 is also the default here, but the row sets it explicitly and so expects tag
                // 20 with the full value behind it.
                m.set_endindex(-1);
            },
            "08 05 10 02 18 00 20 " + m1),
        golden<match::Ans_GameStartToNotify>(
            "Ans_GameStartToNotify, float 1.5",
            [](match::Ans_GameStartToNotify& m) {
                m.set_matchid(1);
                // A float is four bytes, lowest first: 1.5 is 3FC00000 in hex, so 00 00 C0 3F
                // follows. Tag 15 is field 2 with the fixed 32-bit wire type.
                m.set_currentparam(1.5f);
                m.set_tipcoin(2);
                m.set_outpoint(3);
            },
            "08 01 15 00 00 C0 3F 18 02 20 03"),
        golden<rank::Req_MyRankMsg>(
            "Req_MyRankMsg",
            [](rank::Req_MyRankMsg& m) {
                m.set_gameid(5);
                // 300 is 2 * 128 + 44, hence AC 02.
                m.set_userid(300);
            },
            "08 05 10 AC 02"),
        golden<rank::Req_jinrizhixingMsg>(
            "Req_jinrizhixingMsg",
            [](rank::Req_jinrizhixingMsg& m) {
                // Same bytes as the row before, from a different message type; the body alone
                // can't tell the two apart.
                m.set_gameid(5);
                m.set_userid(300);
            },
            "08 05 10 AC 02"),
        golden<rank::Req_QueryRankAward>(
            "Req_QueryRankAward, user first",
            [](rank::Req_QueryRankAward& m) {
                // In this message the user id is field 1 and the game id field 2, the reverse of
                // the two rows above, so the same two values give other bytes.
                m.set_userid(300);
                m.set_gameid(5);
            },
            "08 AC 02 10 05"),
        golden<rank::Rsp_MyRankMsg>(
            "Rsp_MyRankMsg, PointsRankUp -3 not zig-zag",
            [](rank::Rsp_MyRankMsg& m) { m.set_pointsrankup(-3); },
            "10 FD FF FF FF FF FF FF FF FF 01"),
        golden<rank::Rsp_CoinRankMsg>(
            "Rsp_CoinRankMsg, Up -1",
            [](rank::Rsp_CoinRankMsg& m) {
                m.set_nickname("n");
                // The empty picture and the zeros below are set on purpose: they go out as 12 00,
                // 18 00 and 20 00, and the row expects the message to count as complete.
                m.set_picurl("");
                m.set_points(0);
                m.set_coin(0);
                m.set_up(-1);
            },
            "0A 01 6E 12 00 18 00 20 00 28 " + m1),
        golden<rank::Rsp_PayCoinAwardMsg>(
            "Rsp_PayCoinAwardMsg, FetchFlag 0",
            [](rank::Rsp_PayCoinAwardMsg& m) { m.set_fetchflag(0); }, "08 00"),
        golden<rank::Req_TotalMatchPointsRank>(
            "Req_TotalMatchPointsRank", [](rank::Req_TotalMatchPointsRank& m) { m.set_gameid(5); },
            "08 05"),
        golden<rank::Req_WeekMatchPointsRank>(
            "Req_WeekMatchPointsRank", [](rank::Req_WeekMatchPointsRank& m) { m.set_gameid(5); },
            "08 05"),
        golden<rank::Req_GameFriend>(
            "Req_GameFriend, two open ids",
            [](rank::Req_GameFriend& m) {
                // Strings in a repeated field each get their own tag and length, in the order
                // added: 0A 01 61, then 0A 01 62.
                m.add_useropenid("a");
                m.add_useropenid("b");
            },
            "0A 01 61 0A 01 62"),
        golden<rank::Req_GameFriend>(
            "Req_GameFriend, no open id", [](rank::Req_GameFriend&) {}, ""),
    };
}

// Runs each row in both directions. Writing is compared with the expected bytes first, then the
// same bytes are read by the full parse and by the partial parse, each into a message of its own
// so that neither sees what the other left behind.
TEST(PlatformSchema, GoldenBytesSerialiseAndReadBack) {
    // Rows marked incomplete make the full parse fail, and the runtime logs each failure; the
    // capture takes those lines for as long as the test runs.
    platmsg_test::RuntimeLogCapture quiet;
    for (const Golden& c : goldenCases()) {
        SCOPED_TRACE(c.what);
        const auto msg = c.build();
        const std::string wire = bytes(c.wire);
        const std::string sent = serializeRequest(*msg);
        // Compared as hex so that a mismatch prints readable text, and so that the spacing used in
        // the table does not matter.
        EXPECT_EQ(hex(sent), hex(wire));
        EXPECT_EQ(msg->IsInitialized(), c.complete);

        const auto back = fresh(*msg);
        // The full parse accepts the bytes exactly when the row is complete. An empty wire is no
        // exception: it fails for EmptyBody and passes for Req_GetPlayerNum.
        EXPECT_EQ(back->ParseFromString(wire), c.complete);
        const auto partial = fresh(*msg);
        // The partial parse must take the incomplete rows too. A failure here ends the whole test,
        // so the rows after it are not run.
        ASSERT_TRUE(parsePartialFromString(*partial, wire, true));
        // Writing the parsed message again must give the same bytes, which shows that reading lost
        // nothing and kept the order of repeated values.
        EXPECT_EQ(hex(serializeRequest(*partial)), hex(wire));
    }
}

TEST(PlatformSchema, RequestWithUnsetRequiredFieldSerialises) {
    tutorial::Req_EnterTable m;  // RoomID, TableID and SeatID are required
    // Field 4 is the one field set, so the body is just 20 03. Serialising does not refuse the
    // message for its missing fields; completeness is a matter for the full parse.
    m.set_secenid(3);
    EXPECT_FALSE(m.IsInitialized());
    EXPECT_EQ(hex(serializeRequest(m)), "20 03");
}

// The golden test compares bytes with bytes; this one reads single getters, so a value that
// decodes wrongly shows up as a number.
TEST(PlatformSchema, ReadValuesOfGoldenBodies) {
    match::Ans_GameStartToNotify notify;
    ASSERT_TRUE(notify.ParseFromString(bytes("08 01 15 00 00 C0 3F 18 02 20 03")));
    EXPECT_FLOAT_EQ(notify.currentparam(), 1.5f);
    // The body stops at field 4, so this optional field is absent and its getter gives the default
    // 0.
    EXPECT_FALSE(notify.has_detipcoin());
    EXPECT_EQ(notify.detipcoin(), 0);

    rank::Rsp_MyRankMsg rank;
    ASSERT_TRUE(rank.ParseFromString(bytes("10 FD FF FF FF FF FF FF FF FF 01")));
    // With a zig-zag type -3 would be the single byte 05; the ten-byte form must come back as the
    // same negative number.
    EXPECT_EQ(rank.pointsrankup(), -3);

    tutorial::ErrorMes error;
    ASSERT_TRUE(error.ParseFromString(bytes("08 ED EA F9 FF FF FF FF FF FF 01 12 01 78")));
    EXPECT_EQ(error.errorcode(), -101011);
}

// ---------------------------------------------------------------------------
// An empty body: valid for messages without required fields, refused for the
// others.

struct EmptyBodyCase {
    // Points at the runtime's shared default instance of the type. It is not owned here and is
    // const, so the test makes a new message from it before parsing.
    const MessageLite* prototype;
    // Expected result of the full parse on zero bytes: false for a type with at least one required
    // field.
    bool parses;
};

// The types that refuse an empty body come first, the ones that accept it after them. If a
// required field is added to a type in the second group, its full parse of an empty body starts to
// fail and its row must change sides.
const EmptyBodyCase kEmptyBodies[] = {
    {&tutorial::EmptyBody::default_instance(), false},
    {&tutorial::ErrorMes::default_instance(), false},
    {&tutorial::Ans_NormalReturn::default_instance(), false},
    {&tutorial::Pro_GameMsg::default_instance(), false},
    {&test::Ans_Login::default_instance(), false},
    {&test::Ans_Pro_GetUserInfo::default_instance(), false},
    {&mail::Rsp_MailsCountMsg::default_instance(), false},
    {&match::Ans_MatchInfo::default_instance(), false},
    {&match::Ans_UserMatchRecord::default_instance(), false},
    {&rank::Rsp_PayCoinAwardMsg::default_instance(), false},
    {&rank::Ans_GetRankAward::default_instance(), false},
    {&rank::Ans_TotalMatchPointsRank::default_instance(), false},
    {&rank::Ans_WeekMatchPointsRank::default_instance(), false},
    {&tutorial::Ans_TablePlayerInfo::default_instance(), true},
    {&tutorial::Ans_GetPlayerNum::default_instance(), true},
    {&gamecfg::Notify_GameCfgUpdated::default_instance(), true},
    {&gamecfg::Notify_Game_V2_CfgUpdated::default_instance(), true},
    {&gamecfg::PetCfg::default_instance(), true},
    {&test::Req_QueryActiveGradeGiving::default_instance(), true},
    {&test::Req_GetActiveGradeGiving::default_instance(), true},
    {&mail::Rsp_MailsListMsg::default_instance(), true},
    {&match::Ans_MyApplyMatchInfo::default_instance(), true},
    {&match::Ans_MultMatchInfo::default_instance(), true},
    {&match::Ans_MatchCfg::default_instance(), true},
    {&rank::Rsp_MyRankMsg::default_instance(), true},
    {&rank::Rsp_jinrizhixingMsg::default_instance(), true},
    {&rank::Rsp_CoinRankList::default_instance(), true},
    {&rank::Rsp_PointsRankList::default_instance(), true},
    {&rank::Rsp_AchieveRankList::default_instance(), true},
    {&rank::Rsp_PlayCardCountList::default_instance(), true},
    {&rank::Rsp_GradeActiveList::default_instance(), true},
    {&rank::Rsp_PayCoinRankList::default_instance(), true},
    {&rank::Rsp_WinCoinRankList::default_instance(), true},
    {&rank::Ans_QueryRankAward::default_instance(), true},
    {&rank::Rsp_GetGlamourVal::default_instance(), true},
    {&rank::Rsp_GetThirdIntGlamourVal::default_instance(), true},
    {&rank::Rsp_PetFetchNumMsg::default_instance(), true},
    {&rank::Rsp_GameFriend::default_instance(), true},
};

TEST(PlatformSchema, EmptyBodyParsesOnlyWithoutRequiredFields) {
    platmsg_test::RuntimeLogCapture quiet;
    for (const EmptyBodyCase& c : kEmptyBodies) {
        // The rows carry no label, so the type name identifies the one that failed.
        SCOPED_TRACE(c.prototype->GetTypeName());
        const auto msg = fresh(*c.prototype);
        EXPECT_EQ(msg->ParseFromString(std::string()), c.parses);
        // Zero bytes are a valid encoding of a message with nothing set, so the partial parse
        // succeeds for both groups, here on the message the full parse has just used.
        EXPECT_TRUE(parsePartialFromString(*msg, std::string(), true));
    }
}

TEST(PlatformSchema, FailedFullParseLogsTheTypeName) {
    // Must exist before the parse below, or the log line would be written before anything collects
    // it.
    platmsg_test::RuntimeLogCapture log;
    tutorial::Ans_NormalReturn answer;
    EXPECT_FALSE(answer.ParseFromString(bytes("08 00")));  // RetMsg missing
    // Has to be an ASSERT: the next line calls back(), which is undefined on an empty list, so the
    // test must stop here if nothing was logged.
    ASSERT_FALSE(log.lines().empty());
    // Looks for the full name with its package and leaves the rest of the wording open, as that
    // text belongs to the runtime.
    EXPECT_NE(log.lines().back().find("tutorial.Ans_NormalReturn"), std::string::npos);
}

// A full parse reads the bytes first and checks the required fields afterwards. A false result
// therefore does not mean an empty message: the fields that arrived stay readable.
TEST(PlatformSchema, ErrorBodyReadsWhatArrivedEvenWhenIncomplete) {
    platmsg_test::RuntimeLogCapture quiet;
    tutorial::ErrorMes error;
    EXPECT_FALSE(error.ParseFromString(std::string()));
    EXPECT_EQ(error.errorcode(), 0);
    EXPECT_EQ(error.errormsg(), "");
    // Field 1 holds 7 and the text is missing, so the parse fails, yet the code can still be read
    // below.
    EXPECT_FALSE(error.ParseFromString(bytes("08 07")));
    EXPECT_EQ(error.errorcode(), 7);
}

// ---------------------------------------------------------------------------
// A required field missing at any depth fails the full parse of the whole
// body; the partial parse takes the same bytes. Each case also sets the one
// missing field to show that it alone made the difference.

struct DepthCase {
    const char* what;
    // Must leave exactly one required item unset. With a second one missing, the last check of the
    // test would fail even after the repair.
    Factory build;
    // Sets the missing item on the message that build returned, which turns it into a body the
    // full parse accepts.
    std::function<void(MessageLite&)> complete;
};

// Wraps a typed lambda so that the table can hold cases of different message types. The
// static_cast is unchecked and holds because build makes an M and the test passes that same
// message. The lambda is captured by value since the case outlives this call.
template <class M, class Fill, class Complete>
DepthCase depth(const char* what, Fill fill, Complete complete) {
    return {what, make<M>(fill), [complete](MessageLite& m) { complete(static_cast<M&>(m)); }};
}

// Leaves the player itself complete with a user id alone; the gap sits one level lower, in the
// gift. The cases for seated players, lookers and added players share it.
void fillTablePlayer(tutorial::Ans_TablePlayerInfo& p) {
    p.set_userid(11);
    auto* gift = p.add_mygiftlist();
    gift->set_id(1);
    gift->set_sendnum(2);
    gift->set_receivenum(3);  // RemainNum left out
}

// Fills the outer record completely, so the gift inside remains the sole reason for a failed
// parse. A new required field in this message has to be set here too.
void fillEnterTable(tutorial::Ans_Pro_OnEnterTable& m) {
    m.set_gameid(5);
    m.set_senceid(1);
    m.set_roomid(2);
    m.set_tableid(7);
    m.set_tablename("t");
    m.set_tabletype(0);
}

void fillGoods(gamecfg::FirstWeekPackageMsg& g) {
    g.set_type(1);
    g.set_subtype(2);
    g.set_num(3);  // Desc left out
}

// The V2 item is a separate generated class, so it needs a function of its own although the fields
// match.
void fillGoodsV2(gamecfg::FirstWeekPackageMsgV2& g) {
    g.set_type(1);
    g.set_subtype(2);
    g.set_num(3);  // Desc left out
}

void fillTableType(gamecfg::TableTypeCfg& t) {
    // The setter ends in an underscore because typeid is a C++ keyword and protobuf renames such
    // fields.
    t.set_typeid_(1);
    t.set_playernumupper(2);
    t.set_playernumlower(2);
    // The zeros in this block count as set values. Dropping one of these calls as redundant could
    // leave a second required field missing and spoil the case.
    t.set_entercoinupper(0);
    t.set_entercoinlower(0);
    t.set_sitdowncoinupper(0);
    t.set_sitdowncoinlower(0);
    t.set_playcoinupper(0);
    t.set_playcoinlower(0);
    t.set_tipcoin(10);  // Blind left out
}

void fillStage(gamecfg::StageList& s) {
    s.set_id(1);
    s.set_stageid(1);
    s.set_type(0);
    s.set_name("s");
    s.set_isautoaward(0);
    s.set_nextmainid(2);
    s.set_nextbranchid(0);
    s.set_mapid(3);  // TaskAwardDesc left out
}

// One row of a points list; the caller adds it to the list it wants to test.
void fillPointsRow(rank::Rsp_PointsRankMsg& r) {
    r.set_nickname("n");
    r.set_picurl("p");
    r.set_points(1);
    r.set_coin(2);
    r.set_up(0);  // Titlename left out
}

// Each case has two lambdas. The first builds a body that lacks one required item at some depth,
// the second adds that item. The gap must sit where the label says and nowhere else, so the
// surrounding records are filled completely, often with zeros or short texts whose values do not
// matter.
std::vector<DepthCase> depthCases() {
    using namespace gamecfg;
    return {
        depth<tutorial::Ans_Pro_OnEnterTable>(
            "gift of a seated player",
            [](tutorial::Ans_Pro_OnEnterTable& m) {
                // Order of the two calls is free; both are needed, as an incomplete outer record
                // would hide what the gift contributes.
                fillEnterTable(m);
                fillTablePlayer(*m.add_players());
            },
            [](tutorial::Ans_Pro_OnEnterTable& m) {
                m.mutable_players(0)->mutable_mygiftlist(0)->set_remainnum(0);
            }),
        depth<tutorial::Ans_Pro_OnEnterTable>(
            "gift of the second looker",
            [](tutorial::Ans_Pro_OnEnterTable& m) {
                fillEnterTable(m);
                // The first looker is complete with just a user id. Placing the bad gift in the
                // second shows that the check goes on past the first element.
                m.add_lookers()->set_userid(12);
                fillTablePlayer(*m.add_lookers());
            },
            [](tutorial::Ans_Pro_OnEnterTable& m) {
                m.mutable_lookers(1)->mutable_mygiftlist(0)->set_remainnum(0);
            }),
        depth<tutorial::Ans_Pro_AddTablePlayer>(
            "gift of an added player",
            [](tutorial::Ans_Pro_AddTablePlayer& m) { fillTablePlayer(*m.mutable_player()); },
            [](tutorial::Ans_Pro_AddTablePlayer& m) {
                // A single nested record, reached through mutable_player(), in contrast to the
                // repeated ones above.
                m.mutable_player()->mutable_mygiftlist(0)->set_remainnum(0);
            }),
        depth<tutorial::Ans_Pro_GetTableListInfo>(
            "table name in a table list",
            [](tutorial::Ans_Pro_GetTableListInfo& m) {
                m.set_gameid(5);
                m.set_senceid(1);
                // Sets the entry's fields except the table name. The second lambda then sets an
                // empty name, which is enough: a required field must be present, not filled.
                auto* t = m.add_infos();
                t->set_roomid(1);
                t->set_tableid(2);
                t->set_propid(0);
                t->set_playernum(1);
                t->set_standnum(0);
            },
            [](tutorial::Ans_Pro_GetTableListInfo& m) { m.mutable_infos(0)->set_tablename(""); }),
        depth<tutorial::Ans_Pro_SearchTable>(
            "the found table itself", [](tutorial::Ans_Pro_SearchTable& m) { m.set_senceid(1); },
            [](tutorial::Ans_Pro_SearchTable& m) {
                // Here the missing item is a whole record. Calling mutable_info() creates it, and
                // from then on its own required fields count as well, so they are set in the same
                // step.
                auto* t = m.mutable_info();
                t->set_roomid(1);
                t->set_tableid(2);
                t->set_tablename("");
                t->set_propid(0);
                t->set_playernum(1);
                t->set_standnum(0);
            }),
        depth<Ans_GetGameCfg>(
            "blind of the second table type",
            [](Ans_GetGameCfg& m) {
                m.set_gameid(5);
                m.set_serverid(1);
                fillTableType(*m.add_ttlist());
                // Repairs the first entry at once, since fillTableType leaves the blind out in
                // both; otherwise two fields would be missing and the second lambda would repair
                // just one.
                m.mutable_ttlist(0)->set_blind(1);
                fillTableType(*m.add_ttlist());
            },
            [](Ans_GetGameCfg& m) { m.mutable_ttlist(1)->set_blind(2); }),
        depth<Ans_GetGameCfg>(
            "package item of a daily-login reward",
            [](Ans_GetGameCfg& m) {
                m.set_gameid(5);
                m.set_serverid(1);
                // The gap is two lists deep: a day in dalist, then an item in its package.
                auto* day = m.add_dalist();
                day->set_attday(1);
                day->set_coins(100);
                day->set_points(0);
                day->set_fare(0);
                fillGoods(*day->add_package());
            },
            [](Ans_GetGameCfg& m) { m.mutable_dalist(0)->mutable_package(0)->set_desc(""); }),
        depth<Ans_GetGameCfg>(
            "trigger coin of a present bankruptcy record",
            [](Ans_GetGameCfg& m) {
                m.set_gameid(5);
                m.set_serverid(1);
                // This record is optional and may be absent altogether. Touching it through
                // mutable_bgcfg() makes it present, and a present record must be complete.
                auto* bg = m.mutable_bgcfg();
                bg->set_coins(1);
                bg->set_fixedcount(1);
                bg->set_extracount(1);
                bg->set_extraplay(1);
            },
            [](Ans_GetGameCfg& m) { m.mutable_bgcfg()->set_triggercoin(0); }),
        depth<Ans_GetGameCfg>(
            "task award text of a stage",
            [](Ans_GetGameCfg& m) {
                m.set_gameid(5);
                m.set_serverid(1);
                // Both the outer field and the list inside it are called stagelist, so the path
                // goes through the record first and then to an element added to it.
                fillStage(*m.mutable_stagelist()->add_stagelist());
            },
            [](Ans_GetGameCfg& m) {
                m.mutable_stagelist()->mutable_stagelist(0)->set_taskawarddesc("");
            }),
        depth<Ans_GetGameCfg>(
            "game gold of a pay award",
            [](Ans_GetGameCfg& m) {
                m.set_gameid(5);
                m.set_serverid(1);
                auto* pay = m.mutable_payawardcfg()->add_pawardlist();
                pay->set_payid(1);
                pay->set_paynum(6);
                // The values are arbitrary, but the calls matter: gamegold must stay the one field
                // unset in this award.
                pay->set_isfirstpay(true);
                pay->set_coin(0);
                pay->set_point(0);
                pay->set_fares(0);
            },
            [](Ans_GetGameCfg& m) {
                m.mutable_payawardcfg()->mutable_pawardlist(0)->set_gamegold(0);
            }),
        depth<Ans_GetGameV2Cfg>(
            "random award four levels down in the pet areas",
            [](Ans_GetGameV2Cfg& m) {
                m.set_gameid(5);
                m.set_serverid(1);
                // The chain creates each record on the way: petcfg, petareacfg, one entry of
                // petarealist, and below it one entry of randomawards that lacks its text.
                auto* area = m.mutable_petcfg()->mutable_petareacfg()->add_petarealist();
                area->set_areaid(1);
                area->set_hungeruse(1);
                area->set_areatime(60);
                area->set_minlevel(1);
                area->set_areaname("a");
                fillGoodsV2(*area->add_randomawards());
            },
            [](Ans_GetGameV2Cfg& m) {
                // Walks the same path again with index 0 at both lists, as the first lambda added
                // one element to each.
                m.mutable_petcfg()
                    ->mutable_petareacfg()
                    ->mutable_petarealist(0)
                    ->mutable_randomawards(0)
                    ->set_desc("");
            }),
        depth<Ans_GetGameV2Cfg>(
            "hunger reset time of a present, empty level record",
            [](Ans_GetGameV2Cfg& m) {
                m.set_gameid(5);
                m.set_serverid(1);
                // The result is unused on purpose. The call itself marks the level record as
                // present and leaves it empty; without it the record would be absent and the body
                // would parse in full.
                m.mutable_petcfg()->mutable_petlevelcfg();
            },
            [](Ans_GetGameV2Cfg& m) {
                m.mutable_petcfg()->mutable_petlevelcfg()->set_hungerresettime(0);
            }),
        depth<test::Ans_Pro_GetUserInfo>(
            "creation time of the base profile",
            [](test::Ans_Pro_GetUserInfo& m) {
                // Two records are filled here. The base profile lacks its creation time, while the
                // game record below gets its values in a loop and must end up complete.
                auto* b = m.mutable_baseinfo();
                b->set_gold(0);
                b->set_nikename("n");
                b->set_picurl("1");
                b->set_loginnum(1);
                b->set_loginip(0);
                b->set_lastlogintime(0);
                auto* g = m.mutable_gameinfo();
                // Walks a list of pointers to setters and passes 0 to each. The loop compiles
                // because these setters share one signature; a field of another type has to be set
                // on its own line.
                for (auto set :
                     {&test::Ans_GameInfo::set_coin, &test::Ans_GameInfo::set_points,
                      &test::Ans_GameInfo::set_win, &test::Ans_GameInfo::set_loss,
                      &test::Ans_GameInfo::set_equal, &test::Ans_GameInfo::set_esc,
                      &test::Ans_GameInfo::set_org, &test::Ans_GameInfo::set_title,
                      &test::Ans_GameInfo::set_orgstate, &test::Ans_GameInfo::set_gametime}) {
                    (g->*set)(0);
                }
            },
            [](test::Ans_Pro_GetUserInfo& m) { m.mutable_baseinfo()->set_createtime(0); }),
        depth<mail::Rsp_MailsListMsg>(
            "read flag of a mail",
            [](mail::Rsp_MailsListMsg& m) {
                auto* mail = m.add_mail();
                mail->set_content("c");
                mail->set_typeid_(0);
                // The mail has its content, type, id and time; the read flag is left for the
                // second lambda, which sets it to false, and false counts as present.
                mail->set_mailid(9);
                mail->set_time(0);
            },
            [](mail::Rsp_MailsListMsg& m) { m.mutable_mail(0)->set_hadread(false); }),
        depth<match::Ans_MatchCfg>(
            "rank of a reward step",
            [](match::Ans_MatchCfg& m) {
                auto* cfg = m.add_matchcfglist();
                // Passes 1 to each listed setter, so the configuration is complete and the gap
                // lies in the reward step added after the loop.
                for (auto set :
                     {&match::MatchCfg::set_matchid, &match::MatchCfg::set_serverid,
                      &match::MatchCfg::set_sceneid, &match::MatchCfg::set_minplayer,
                      &match::MatchCfg::set_maxplayer, &match::MatchCfg::set_apllycoin,
                      &match::MatchCfg::set_entercoinlower, &match::MatchCfg::set_entercoinupper}) {
                    (cfg->*set)(1);
                }
                // Adds a reward step with a text but without its rank.
                cfg->add_rewardarr()->add_info("first");
            },
            [](match::Ans_MatchCfg& m) {
                m.mutable_matchcfglist(0)->mutable_rewardarr(0)->set_rankto(1);
            }),
        depth<match::Ans_UserCurRankInfo>(
            "turn score of a standing",
            [](match::Ans_UserCurRankInfo& m) {
                m.set_alivesum(8);
                // The standing is a single nested record; the turn score is what it still lacks,
                // and a score of 0 is enough to complete it.
                auto* s = m.mutable_usermatchinfo();
                s->set_userid(1);
                s->set_nickname("n");
                s->set_rank(1);
                s->set_score(10);
            },
            [](match::Ans_UserCurRankInfo& m) { m.mutable_usermatchinfo()->set_turnscore(0); }),
        depth<rank::Rsp_PointsRankList>(
            "title of yesterday's points row",
            [](rank::Rsp_PointsRankList& m) { fillPointsRow(*m.add_msgyesterday()); },
            [](rank::Rsp_PointsRankList& m) { m.mutable_msgyesterday(0)->set_titlename(""); }),
        depth<rank::Rsp_PetFetchNumMsg>(
            "second picture of a pet fetch row",
            [](rank::Rsp_PetFetchNumMsg& m) {
                // Sets picurl but not picurl2: the two are separate required fields, and one does
                // not stand in for the other.
                auto* r = m.add_userpetfetchlist();
                r->set_nickname("n");
                r->set_petlevel(1);
                r->set_fetchnum(2);
                r->set_picurl("p");
                r->set_thirdintextra(0);
                r->set_viplv(0);
            },
            [](rank::Rsp_PetFetchNumMsg& m) { m.mutable_userpetfetchlist(0)->set_picurl2(""); }),
        depth<rank::Rsp_GameFriend>(
            "nickname of a game friend",
            [](rank::Rsp_GameFriend& m) {
                // The empty texts and zeros are needed, as they mark their fields as present; the
                // nickname is the one left out.
                auto* f = m.add_myfriendinfo();
                f->set_userid(1);
                f->set_coin(0);
                f->set_win(0);
                f->set_openid("o");
                f->set_picurl("");
                f->set_picurl2("");
                f->set_nextgivingtime(0);
                f->set_viplv(0);
            },
            [](rank::Rsp_GameFriend& m) { m.mutable_myfriendinfo(0)->set_nickname(""); }),
    };
}

// Takes each case through three stages: the incomplete body fails the full parse, the same body
// passes the partial parse without loss, and the body passes the full parse once the missing item
// is set.
TEST(PlatformSchema, RequiredFieldMissingAtAnyDepthFailsOnlyTheFullParse) {
    platmsg_test::RuntimeLogCapture quiet;
    for (const DepthCase& c : depthCases()) {
        SCOPED_TRACE(c.what);
        const auto built = c.build();
        // Taken before the message is completed. If c.complete ran first, the body would be whole
        // and the two EXPECT_FALSE checks below would fail.
        const std::string body = serializeRequest(*built);

        const auto full = fresh(*built);
        EXPECT_FALSE(full->ParseFromString(body));
        // The second full-parse entry point must refuse the body just like the first; it takes the
        // size as an int, hence the cast.
        EXPECT_FALSE(full->ParseFromArray(body.data(), static_cast<int>(body.size())));

        const auto partial = fresh(*built);
        EXPECT_TRUE(parsePartialFromString(*partial, body, true));
        // Success of the partial parse says nothing about completeness, so a caller that needs the
        // required fields has to ask IsInitialized().
        EXPECT_FALSE(partial->IsInitialized());
        // Equal bytes show that the incomplete nested records were kept and not dropped.
        EXPECT_EQ(serializeRequest(*partial), body);

        // Changes the built message in place, so the body written next differs from the first one
        // by the missing item.
        c.complete(*built);
        const auto again = fresh(*built);
        // Parsed into a new message, so nothing from the earlier attempts can help it pass.
        EXPECT_TRUE(again->ParseFromString(serializeRequest(*built)));
    }
}

// ---------------------------------------------------------------------------
// Non-zero defaults: read while absent, and again after Clear().

struct DefaultCase {
    const char* what;
    // Kept as text so that number and string defaults fit the same table; -1 is stored as "-1".
    std::string expected;
    Factory make;
    // Returns the getter's value as text, for comparison with expected.
    std::function<std::string(const MessageLite&)> read;
    // Tells an absent field from one that was set to its default value, which the getter alone
    // can't do.
    std::function<bool(const MessageLite&)> has;
    // Must store a value that differs from expected, because the test checks that the reading has
    // changed.
    std::function<void(MessageLite&)> setOther;
};

// The two overloads let def() handle both kinds of getter: the return type of the getter selects
// the number or the string form.
std::string str(int v) {
    return std::to_string(v);
}
std::string str(const std::string& v) {
    return v;
}

// Turns typed member pointers into functions on MessageLite, so that one table can hold fields of
// many classes. The message starts with nothing set, hence the empty fill. The casts are unchecked
// and rely on the test passing back the message that this case made.
template <class M, class Get, class Has, class Set>
DefaultCase def(const char* what, const std::string& expected, Get get, Has has, Set set) {
    return {what,
            expected,
            make<M>([](M&) {}),
            [get](const MessageLite& m) { return str((static_cast<const M&>(m).*get)()); },
            [has](const MessageLite& m) { return (static_cast<const M&>(m).*has)(); },
            [set](MessageLite& m) { set(static_cast<M&>(m)); }};
}

// Where the default is a number other than 0, several rows set 0, the value a reader without the
// default would fall back to. For the text fields "0" is a one-character string and not an empty
// one.
std::vector<DefaultCase> defaultCases() {
    using namespace test;
    return {
        def<gamecfg::GameAchieveCfg>("GameAchieveCfg.Itemid", "-1",
                                     &gamecfg::GameAchieveCfg::itemid,
                                     &gamecfg::GameAchieveCfg::has_itemid,
                                     [](gamecfg::GameAchieveCfg& m) { m.set_itemid(0); }),
        def<gamecfg::PrayMammonCfg>("PrayMammonCfg.CurNum", "1", &gamecfg::PrayMammonCfg::curnum,
                                    &gamecfg::PrayMammonCfg::has_curnum,
                                    [](gamecfg::PrayMammonCfg& m) { m.set_curnum(0); }),
        def<match::UserCurMatchingInfo>("UserCurMatchingInfo.Status", "-1",
                                        &match::UserCurMatchingInfo::status,
                                        &match::UserCurMatchingInfo::has_status,
                                        [](match::UserCurMatchingInfo& m) { m.set_status(0); }),
        def<match::Req_GetMatchPlayerList>(
            "Req_GetMatchPlayerList.EndIndex", "-1", &match::Req_GetMatchPlayerList::endindex,
            &match::Req_GetMatchPlayerList::has_endindex,
            [](match::Req_GetMatchPlayerList& m) { m.set_endindex(20); }),
        def<match::Ans_GetMatchPlayerList>(
            "Ans_GetMatchPlayerList.EndIndex", "-1", &match::Ans_GetMatchPlayerList::endindex,
            &match::Ans_GetMatchPlayerList::has_endindex,
            [](match::Ans_GetMatchPlayerList& m) { m.set_endindex(20); }),
        def<tutorial::Req_LeaveTable>("Req_LeaveTable.IsForce", "1",
                                      &tutorial::Req_LeaveTable::isforce,
                                      &tutorial::Req_LeaveTable::has_isforce,
                                      [](tutorial::Req_LeaveTable& m) { m.set_isforce(0); }),
        def<tutorial::Req_ChangeTable>("Req_ChangeTable.TableID", "-1",
                                       &tutorial::Req_ChangeTable::tableid,
                                       &tutorial::Req_ChangeTable::has_tableid,
                                       [](tutorial::Req_ChangeTable& m) { m.set_tableid(4); }),
        def<Req_Login>("Req_Login.Imei", "0", &Req_Login::imei, &Req_Login::has_imei,
                       [](Req_Login& m) { m.set_imei("x"); }),
        def<Req_Login>("Req_Login.Channel", "0", &Req_Login::channel, &Req_Login::has_channel,
                       [](Req_Login& m) { m.set_channel("x"); }),
        def<Req_Login>("Req_Login.Ver", "0", &Req_Login::ver, &Req_Login::has_ver,
                       [](Req_Login& m) { m.set_ver("x"); }),
        def<Req_Login>("Req_Login.Lang", "zh_CN", &Req_Login::lang, &Req_Login::has_lang,
                       [](Req_Login& m) { m.set_lang("x"); }),
        def<Req_Login>("Req_Login.Network", "0", &Req_Login::network, &Req_Login::has_network,
                       [](Req_Login& m) { m.set_network("x"); }),
        def<Req_Login>("Req_Login.DeviceToken", "0", &Req_Login::devicetoken,
                       &Req_Login::has_devicetoken, [](Req_Login& m) { m.set_devicetoken("x"); }),
        def<Req_GetUserInfo>("Req_GetUserInfo.UserID", "-1", &Req_GetUserInfo::userid,
                             &Req_GetUserInfo::has_userid,
                             [](Req_GetUserInfo& m) { m.set_userid(7); }),
        def<Ans_Pro_GetUserInfo>("Ans_Pro_GetUserInfo.UserID", "-1", &Ans_Pro_GetUserInfo::userid,
                                 &Ans_Pro_GetUserInfo::has_userid,
                                 [](Ans_Pro_GetUserInfo& m) { m.set_userid(7); }),
        def<Req_UpdateUserInfo>("Req_UpdateUserInfo.DeviceToken", "0",
                                &Req_UpdateUserInfo::devicetoken,
                                &Req_UpdateUserInfo::has_devicetoken,
                                [](Req_UpdateUserInfo& m) { m.set_devicetoken("x"); }),
    };
}

// Checks the default in four situations: in a new message, after another value was set and
// cleared, and after a parse of an empty body over that other value; in between, the set value
// must show.
TEST(PlatformSchema, NonZeroDefaultsHoldWhileAbsentAndAfterClear) {
    for (const DefaultCase& c : defaultCases()) {
        SCOPED_TRACE(c.what);
        const auto msg = c.make();
        // Read before anything is set, so the value comes from the schema.
        EXPECT_EQ(c.read(*msg), c.expected);
        EXPECT_FALSE(c.has(*msg));

        c.setOther(*msg);
        EXPECT_TRUE(c.has(*msg));
        EXPECT_NE(c.read(*msg), c.expected);
        // Keeps the encoding with the other value; it is used again after Clear() to put that
        // value back.
        const std::string body = serializeRequest(*msg);
        EXPECT_FALSE(body.empty());  // a set field goes out, whatever its value

        // Clear() must bring back the declared default, for example 1 for IsForce, and not a plain
        // 0.
        msg->Clear();
        EXPECT_EQ(c.read(*msg), c.expected);
        EXPECT_FALSE(c.has(*msg));

        // A body without the field reads the default in the message that held
        // the other value.
        ASSERT_TRUE(parsePartialFromString(*msg, body, true));
        // An empty body must remove the value that the line above read in. If this parse merged
        // into the old content, IsForce would still be 0 here instead of 1.
        ASSERT_TRUE(parsePartialFromString(*msg, std::string(), true));
        EXPECT_EQ(c.read(*msg), c.expected);
    }
}

TEST(PlatformSchema, AbsentOptionalRecordsReadAsEmptyRecordsWithTheirDefaults) {
    gamecfg::Ans_GetGameCfg cfg;
    // A game id and a server id are enough for a full parse, so the records read below are all
    // optional or repeated.
    ASSERT_TRUE(cfg.ParseFromString(bytes("08 05 10 01")));
    EXPECT_FALSE(cfg.has_pmcfg());
    // The getter of an absent record returns that type's default instance, so there is no null to
    // check and curnum shows its declared default of 1.
    EXPECT_EQ(cfg.pmcfg().curnum(), 1);
    EXPECT_EQ(cfg.pmcfg().daymaxnum(), 0);
    EXPECT_EQ(cfg.pmcfg().perinfos_size(), 0);
    EXPECT_FALSE(cfg.has_bgcfg());
    EXPECT_EQ(cfg.bgcfg().triggercoin(), 0);
    // Calls can be chained through an absent record; the list inside it is simply empty.
    EXPECT_EQ(cfg.stagelist().stagelist_size(), 0);
    EXPECT_EQ(cfg.ptask().playcount(), 0);
    EXPECT_EQ(cfg.ttlist_size(), 0);
    EXPECT_EQ(cfg.giftcfg().giftlist_size(), 0);

    gamecfg::Ans_GetGameV2Cfg v2;
    ASSERT_TRUE(v2.ParseFromString(bytes("08 05 10 01")));
    EXPECT_FALSE(v2.has_petcfg());
    // Two absent levels in a row. The reset time is required inside a present level record, as the
    // depth cases show, but an absent record makes no such demand and reads as 0.
    EXPECT_EQ(v2.petcfg().petlevelcfg().hungerresettime(), 0);
    EXPECT_EQ(v2.modulepropcfg().moduleproplist_size(), 0);
}

}  // namespace
