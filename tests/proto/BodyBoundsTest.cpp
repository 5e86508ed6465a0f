// The entry bounds of received bodies, read on the wire before the parse.
#include "BodyBounds.h"

#include <gtest/gtest.h>

#include <string>

#include "ListBounds.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "Table.pb.h"

namespace {

// Every name of the bound table names a list of the built-in schemas, so no
// list falls back to the common bound by a slip of the pen.
TEST(BodyBounds, EveryNamedListIsASchemaList) {
    EXPECT_TRUE(platmsg::unresolvedListNames().empty());
    EXPECT_EQ(platmsg::listBound("tutorial.Ans_Pro_OnEnterTable.Lookers"), ListBounds::kTableLookers);
    EXPECT_EQ(platmsg::listBound("gamecfg.StageList.TaskList"), ListBounds::kConfigEntries);
    EXPECT_EQ(platmsg::listBound("rank.Ans_QueryRankAward.RankAwardMsg"), ListBounds::kListEntries);
    EXPECT_EQ(platmsg::listBound("tutorial.Ans_Pro_OnEnterTable.GameID"), -1);
}

// Lists count wherever their entries stand: spread over the body, in a
// repeated list inside a list entry, and the same number of entries in all
// refuses a body whatever its lists.
TEST(BodyBounds, EntriesAreCountedWhereverTheyStand) {
    rank::Rsp_CoinRankList rows;
    for (int i = 0; i < ListBounds::kRankRows; ++i) {
        rows.add_msg();
        rows.add_msgyesterday();
    }
    std::string body = rows.SerializePartialAsString();
    EXPECT_TRUE(platmsg::withinListBounds(rows, body.data(), body.size()));
    // One more row of today, after yesterday's on the wire.
    body += std::string("\x0a\x00", 2);
    EXPECT_FALSE(platmsg::withinListBounds(rows, body.data(), body.size()));

    tutorial::Ans_Pro_OnEnterTable table;
    for (int i = 0; i < ListBounds::kTableLookers; ++i) {
        auto* looker = table.add_lookers();
        for (int g = 0; g < 64; ++g) looker->add_mygiftlist();
    }
    body = table.SerializePartialAsString();
    EXPECT_FALSE(platmsg::withinListBounds(table, body.data(), body.size()));
}

TEST(BodyBounds, BytesThatAreNoWireDataAreRefused) {
    tutorial::Ans_Pro_OnEnterTable table;
    const std::string cut("\x3a\x05\x08", 3);    // a player promising 5 bytes, holding 1
    const std::string zeroTag("\x00\x01", 2);    // field number 0
    const std::string endGroup("\x0c", 1);       // a group's end with no start
    for (const std::string& bytes : {cut, zeroTag, endGroup}) {
        EXPECT_FALSE(platmsg::parsePlainBody(table, bytes.data(), bytes.size()));
    }
    // A group of unknown fields is skipped over like the parse does.
    const std::string group("\x63\x08\x01\x64", 4);  // field 12, start .. end
    EXPECT_TRUE(platmsg::withinListBounds(table, group.data(), group.size()));
}

}  // namespace
