// How received platform-protocol bodies are read: repeated numbers in either
// form, fields of an unexpected wire type or number, and repeated occurrences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EmptyBodyProto.pb.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "Mail.pb.h"
#include "Match.pb.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "Room.pb.h"
#include "Table.pb.h"
#include "WireBytes.h"

using google::protobuf::MessageLite;
using platmsg::parsePartialFromString;
using platmsg::serializeRequest;
using platmsg_test::bytes;
using platmsg_test::fresh;
using platmsg_test::hex;
using platmsg_test::kMinusOne;

namespace {

// Repeated int32 fields arrive unpacked, packed or mixed; they always go out
// unpacked, so the canonical bytes show what was read.
struct RepeatedCase {
    const char* what;
    // Points at a message type's default instance, which protobuf keeps for the life of the
    // program. It serves only as a pattern, and fresh() supplies the message that is parsed into.
    const MessageLite* prototype;
    // Both byte columns are hex text that bytes() turns into raw bytes. They are std::string
    // rather than const char* because some rows are joined with kMinusOne.
    std::string received;
    std::string canonical;
};

std::vector<RepeatedCase> repeatedCases() {
    // In "0A 02 01 02" the tag 0A is field 1 with wire type 2, followed by length 2 and the values
    // 1 and 2; written unpacked that is 08 01 08 02. A negative int32 is sign-extended to 64 bits
    // and takes ten varint bytes, hence the run length 0A in that row. In the nested row the
    // record length stays 0E, since two one-byte values cost four bytes in either form.
    return {
        {"mail ids packed", &mail::Req_DelMail::default_instance(), "0A 02 01 02", "08 01 08 02"},
        {"mail ids mixed", &mail::Req_DelMail::default_instance(), "08 01 0A 02 02 03 08 04",
         "08 01 08 02 08 03 08 04"},
        {"mail ids, empty packed run", &mail::Req_DelMail::default_instance(), "0A 00", ""},
        {"negative id packed", &mail::Req_DelMail::default_instance(), "0A 0A " + kMinusOne,
         "08 " + kMinusOne},
        {"scene counts packed", &tutorial::Ans_GetPlayerNum::default_instance(),
         "0A 02 01 02 12 02 0A 14", "08 01 08 02 10 0A 10 14"},
        {"scene counts interleaved", &tutorial::Ans_GetPlayerNum::default_instance(),
         "08 01 10 0A 08 02 10 14", "08 01 08 02 10 0A 10 14"},
        {"table types packed", &tutorial::Req_GetTableList::default_instance(),
         "08 05 10 03 1A 01 07", "08 05 10 03 18 07"},
        {"remaining tables packed", &match::Ans_TurnRemain::default_instance(),
         "08 05 10 02 18 01 20 00 2A 02 03 04", "08 05 10 02 18 01 20 00 28 03 28 04"},
        {"delay times packed inside a record", &gamecfg::Ans_GetGameCfg::default_instance(),
         "08 05 10 01 2A 0E 08 01 10 02 18 03 20 04 28 05 32 02 0A 14",
         "08 05 10 01 2A 0E 08 01 10 02 18 03 20 04 28 05 30 0A 30 14"},
    };
}

TEST(PlatformWireRead, RepeatedNumbersReadPackedUnpackedAndMixed) {
    for (const RepeatedCase& c : repeatedCases()) {
        SCOPED_TRACE(c.what);
        const auto msg = fresh(*c.prototype);
        // ParseFromString also fails on a missing required field, so a row has to carry those next
        // to its repeated numbers. A failed assertion here ends the test, and the rows after it do
        // not run.
        ASSERT_TRUE(msg->ParseFromString(bytes(c.received)));
        // The expected text goes through bytes() and hex() as well, so its spacing cannot cause a
        // mismatch.
        EXPECT_EQ(hex(serializeRequest(*msg)), hex(bytes(c.canonical)));
    }
}

TEST(PlatformWireRead, PackedCountsKeepTheirOrder) {
    tutorial::Ans_GetPlayerNum num;
    // The scene ids come as one packed run 1, 2, 3. The counts come as an unpacked 10 (10 0A), a
    // packed run holding 20 (12 01 14) and an unpacked 30 (10 1E), and must join in that order.
    ASSERT_TRUE(num.ParseFromString(bytes("0A 03 01 02 03 10 0A 12 01 14 10 1E")));
    // The sizes are asserted before any element is read, because indexing past the end of a
    // repeated field is not allowed.
    ASSERT_EQ(num.senceids_size(), 3);
    ASSERT_EQ(num.nums_size(), 3);
    EXPECT_EQ(num.senceids(2), 3);
    EXPECT_EQ(num.nums(0), 10);
    EXPECT_EQ(num.nums(1), 20);
    EXPECT_EQ(num.nums(2), 30);
}

// A field of a known number with an unexpected wire type is skipped as if its
// number were unknown: it neither sets the field nor counts for a required one.
struct SkipCase {
    const char* what;
    const MessageLite* prototype;
    std::string received;
    // The expected result of ParseFromString, which turns false when the skipped field was a
    // required one.
    bool fullParse;
    // Runs on the partially parsed message, so it can look at the fields even in rows where the
    // full parse fails.
    std::function<void(const MessageLite&)> check;
};

// Builds a row from a check written for the concrete type M. The stored function takes the base
// type, so the wrapper casts down; that holds because the message handed to it is made from M's
// own prototype.
template <class M, class Check>
SkipCase skip(const char* what, const std::string& received, bool fullParse, Check check) {
    return {what, &M::default_instance(), received, fullParse,
            [check](const MessageLite& m) { check(static_cast<const M&>(m)); }};
}

std::vector<SkipCase> skipCases() {
    // A tag is the field number times 8 plus the wire type: 0D is field 1 as fixed32, so four
    // bytes are skipped, and 0B 0C opens and closes a group with the same number. A2 06 decodes to
    // 802, which is field 100 with wire type 2. A skipped field inside a record must leave the
    // fields after it readable, which the ranking and mail rows check.
    return {
        skip<tutorial::EmptyBody>("Option as fixed32, then as varint", "0D 00 00 00 00 08 05", true,
                                  [](const tutorial::EmptyBody& m) { EXPECT_EQ(m.option(), 5); }),
        skip<tutorial::EmptyBody>(
            "Option only as fixed32", "0D 00 00 00 00", false,
            [](const tutorial::EmptyBody& m) { EXPECT_FALSE(m.has_option()); }),
        skip<tutorial::EmptyBody>("Option as an empty group, then as varint", "0B 0C 08 05", true,
                                  [](const tutorial::EmptyBody& m) { EXPECT_EQ(m.option(), 5); }),
        skip<tutorial::EmptyBody>(
            "unknown numbers around Option", "78 01 08 00 A2 06 01 61", true,
            [](const tutorial::EmptyBody& m) { EXPECT_TRUE(m.has_option()); }),
        skip<gamecfg::Notify_GameCfgUpdated>("a notice that holds fields",
                                             "08 01 12 01 61 1D 00 00 80 3F", true,
                                             [](const gamecfg::Notify_GameCfgUpdated&) {}),
        skip<rank::Ans_TotalMatchPointsRank>(
            "grade name sent as text",
            "08 05 10 64 18 01 22 0C 08 01 12 01 6E 18 02 22 01 33 28 00", false,
            [](const rank::Ans_TotalMatchPointsRank& m) {
                // Inside the lambda a failed ASSERT leaves only the lambda, so the loop goes on
                // with the next row. The size check guards the list(0) calls below.
                ASSERT_EQ(m.list_size(), 1);
                EXPECT_FALSE(m.list(0).has_gradename());
                EXPECT_EQ(m.list(0).matchpoints(), 2);
                EXPECT_EQ(m.list(0).up(), 0);
            }),
        skip<match::Ans_TurnRemain>(
            "table list as fixed32", "08 05 10 02 18 01 20 00 2D 01 00 00 00", true,
            [](const match::Ans_TurnRemain& m) { EXPECT_EQ(m.tablelist_size(), 0); }),
        skip<mail::Rsp_MailsListMsg>("read flag as text",
                                     "0A 0C 0A 01 63 10 00 1A 01 31 20 09 28 00 10 01", false,
                                     [](const mail::Rsp_MailsListMsg& m) {
                                         ASSERT_EQ(m.mail_size(), 1);
                                         EXPECT_FALSE(m.mail(0).has_hadread());
                                         EXPECT_EQ(m.mail(0).mailid(), 9);
                                         // This is the message's own field 2, sent after the list
                                         // as 10 01; it shows that reading resumes correctly once
                                         // the element has ended.
                                         EXPECT_TRUE(m.empty());
                                     }),
    };
}

TEST(PlatformWireRead, FieldsOfAnUnexpectedWireTypeOrNumberAreSkipped) {
    // The protobuf runtime logs an error when a full parse lacks required fields, which some rows
    // provoke on purpose. The object is named so that it lives through the whole loop.
    platmsg_test::RuntimeLogCapture quiet;
    for (const SkipCase& c : skipCases()) {
        SCOPED_TRACE(c.what);
        const std::string body = bytes(c.received);
        const auto full = fresh(*c.prototype);
        EXPECT_EQ(full->ParseFromString(body), c.fullParse);
        const auto partial = fresh(*c.prototype);
        // The bytes of each row are well formed, so the partial parse must succeed even where the
        // full one fails. A separate fresh message keeps the first parse from influencing the
        // check.
        ASSERT_TRUE(parsePartialFromString(*partial, body, true));
        c.check(*partial);
    }
}

TEST(PlatformWireRead, LaterOccurrencesReplaceMergeOrAppend) {
    tutorial::Ans_TablePlayerInfo player;
    // Coin is sent as 1 and then 2, nickname as "a" and then "b"; for a singular scalar or string
    // the last value wins.
    ASSERT_TRUE(player.ParseFromString(bytes("50 01 1A 01 61 50 02 1A 01 62")));
    EXPECT_EQ(player.coin(), 2);
    EXPECT_EQ(player.nickname(), "b");

    // The bankruptcy record arrives in two pieces; the second merges into the
    // first instead of replacing it.
    gamecfg::Ans_GetGameCfg cfg;
    // The first piece holds trigger coin 1 and delay time 7, the second coins 2 and delay time 8.
    // The partial parse is used because the record's fields 3 to 5 are in neither piece.
    ASSERT_TRUE(parsePartialFromString(
        cfg, bytes("08 05 10 01 2A 04 08 01 30 07 2A 04 10 02 30 08"), true));
    EXPECT_EQ(cfg.bgcfg().triggercoin(), 1);
    EXPECT_EQ(cfg.bgcfg().coins(), 2);
    ASSERT_EQ(cfg.bgcfg().delaytimes_size(), 2);
    // Repeated numbers inside the merged record append, so 8 follows 7 instead of replacing it.
    EXPECT_EQ(cfg.bgcfg().delaytimes(1), 8);

    tutorial::Ans_Pro_OnEnterTable enter;
    // Tag 3A is a player and 42 a looker. The looker with id 12 stands between players 11 and 13,
    // and each list still collects its own elements in order.
    ASSERT_TRUE(enter.ParseFromString(
        bytes("08 05 10 01 18 02 20 07 2A 00 30 00 3A 02 10 0B 42 02 10 0C 3A 02 10 0D")));
    ASSERT_EQ(enter.players_size(), 2);
    EXPECT_EQ(enter.players(1).userid(), 13);
    EXPECT_EQ(enter.lookers(0).userid(), 12);
}

// The wire carries field numbers and no names, so bytes of one row type can parse as the other
// without an error. The coin row's second picture address comes out as the points row's title,
// which is why the two types must not be swapped.
TEST(PlatformWireRead, PointsRowBytesReadAsCoinRowShiftTheirFields) {
    // The two row types differ in numbering from field 13 on.
    rank::Rsp_CoinRankMsg coin;
    coin.set_nickname("n");
    coin.set_picurl("p");
    coin.set_points(1);
    coin.set_coin(2);
    coin.set_up(3);
    coin.set_picurl2("second");
    rank::Rsp_PointsRankMsg points;
    ASSERT_TRUE(points.ParseFromString(serializeRequest(coin)));
    EXPECT_EQ(points.titlename(), "second");
    EXPECT_FALSE(points.has_picurl2());
}

}  // namespace
