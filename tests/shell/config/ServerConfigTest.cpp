/*
 * Checks how GameConfig::parseGameConfig turns a configuration document into tables and how the
 * lookups read them. The fixture first builds a GameConfig from a small local file, and the tests
 * then parse documents into that same object, because much of the behaviour is about what a new
 * document replaces, adds to or leaves alone. A parse answers 1 for success and 0 for failure, and
 * even a failed one empties many tables and replaces the kept text. Record comparisons rest on the
 * operators generated below, and LogCapture shows which attributes were reported as absent.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "ConfigTestEnv.h"
#include "GameConfig.h"
#include "TestEnv.h"

using shell_testing::parse;
using shell_testing::ScopedAssets;
using testing_support::LogCapture;

// Field-by-field equality of the records, for exact comparisons.
#define RECORD_EQ(Type, ...)                                          \
    bool operator==(const Type& a, const Type& b) {                   \
        auto f = [](const Type& r) { return std::tie(__VA_ARGS__); }; \
        return f(a) == f(b);                                          \
    }                                                                 \
    std::ostream& operator<<(std::ostream& os, const Type&) {         \
        return os << #Type;                                           \
    }

// Each use lists the fields that take part in the comparison, read through the parameter r; a
// field not listed here is ignored by the tests. PlayGiveConf compares its vector of gifts, which
// in turn needs the operator for SencePlayGive. The operators stand outside the unnamed namespace
// so that the templates of gtest and the standard containers can find them beside the record
// types. The output operator prints only the type's name, so a failed comparison does not show the
// field values.
RECORD_EQ(TableConfig, r.scenetype, r.multyuser, r.goldup, r.goldlower, r.pointup, r.pointlower,
          r.pourcoinup, r.pourcoinlower, r.ticket, r.desc, r.peopleup, r.peoplelower, r.skin,
          r.flag, r.goodid, r.goodcount, r.vipgoodid)
RECORD_EQ(RegionInfo, r.senceid, r.normalpic, r.touchpic, r.spacey, r.sencetype, r.name, r.desc)
RECORD_EQ(ServerShard, r.serverid, r.servername, r.serverip, r.serverport)
RECORD_EQ(GoodInfo, r.goodid, r.goodname, r.gooddesc, r.goodpic, r.goodmoney, r.coin, r.goodtype,
          r.flag, r.onoff, r.platcoincount, r.platcointype, r.extracoins, r.itemtype, r.goodstype)
RECORD_EQ(MysShop, r.goodid, r.goodname, r.preprice, r.price, r.desc, r.goodpic, r.coin, r.goodtype,
          r.flag, r.onoff, r.platcoincount, r.platcointype)
RECORD_EQ(VipInfo, r.level, r.toprecharge, r.givecoin, r.goodid)
RECORD_EQ(LoginGiveConf, r.day, r.coin, r.fare)
RECORD_EQ(TimeGivecConf, r.time, r.coin, r.fare)
RECORD_EQ(SencePlayGive, r.playcount, r.coin, r.fare)
RECORD_EQ(PlayGiveConf, r.senceid, r.gives)
RECORD_EQ(ProtectInfo, r.lowcoin, r.givecoin, r.count)
RECORD_EQ(LanguageInfo, r.name, r.des)

namespace {

// A document with the sections the tests read, complete in its attributes so that parsing it logs
// no absent ones. Channel 91 has goods of its own but no shop, which exercises the fallback to
// "default". The unknown element and the lone switch near the end are direct children of the root:
// they must be passed over without a message, and the lone switch is what getNode("switch") finds.
// There is no game or levels element, so those values can come only from the local file.
const char kDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gameconfig>
  <webs>
    <web webkey="activeconfurl" weburl="http://127.0.0.1/active"/>
    <web webkey="loginurl" weburl="http://127.0.0.1/login2"/>
  </webs>
  <regions>
    <region senceid="1" normalpic="r1.png" touchpic="r1t.png" spacey="12.5" sencetype="0" name="Novice" desc="For beginners"/>
    <region senceid="2" normalpic="r2.png" touchpic="r2t.png" spacey="7.9" sencetype="1" name="Expert" desc="For masters"/>
  </regions>
  <goods channel="91">
    <good goodid="10" goodname="Coins" gooddesc="A bag" goodpic="g10.png" goodmoney="6.5" coin="600" goodtype="1" flag="0" onoff="1" platcoincount="6" platcointype="gold" extracoins="60" itemtype="2" goodstype="3"/>
  </goods>
  <goods channel="default">
    <good goodid="20" goodname="Chest" gooddesc="A chest" goodpic="g20.png" goodmoney="30" coin="3000" goodtype="1" flag="1" onoff="1" platcoincount="30" platcointype="gold" extracoins="0" itemtype="0" goodstype="0"/>
    <good goodid="21" goodname="Crate" gooddesc="A crate" goodpic="g21.png" goodmoney="0.99" coin="99" goodtype="2" flag="0" onoff="0" platcoincount="1" platcointype="gem" extracoins="5" itemtype="1" goodstype="1"/>
  </goods>
  <scenes>
    <table scenetype="1" multyuser="0" goldup="10000" goldlower="100" pointup="50" pointlower="0" pourcoinup="500" pourcoinlower="10" ticket="20" desc="Novice room" peopleup="300" peoplelower="1" skin="50" flag="1" goodid="10" goodcount="1" vipgoodid="11"/>
    <table scenetype="2" multyuser="1" goldup="-1" goldlower="10000" pointup="-1" pointlower="50" pourcoinup="5000" pourcoinlower="100" ticket="200" desc="Expert room" peopleup="100" peoplelower="2" skin="500" flag="0" goodid="20" goodcount="2" vipgoodid="21"/>
  </scenes>
  <servers>
    <server serverid="7" servername="Local A" serverip="127.0.0.1" serverport="9001"/>
    <server serverid="8" servername="Local B" serverip="127.0.0.2" serverport="9002"/>
  </servers>
  <givecoins>
    <protect lowcoin="100" givecoin="500" count="3"/>
    <logincoins><logincoin day="1" coin="100" fare="0"/><logincoin day="2" coin="200" fare="1"/></logincoins>
    <playcoins><playcoin senceid="1"><give playcount="5" coin="50" fare="0"/><give playcount="10" coin="120" fare="1"/></playcoin></playcoins>
    <timecoins><timecoin time="600" coin="30" fare="0"/></timecoins>
  </givecoins>
  <resources>
    <resource module="sound" resversion="3"/>
    <resource module="active" resversion="12"/>
  </resources>
  <vips>
    <vip level="1" toprecharge="10" givecoin="100" goodid="99"/>
    <vip level="2" toprecharge="50" givecoin="600" goodid="98"/>
  </vips>
  <mysshop channel="default">
    <good goodid="30" goodname="Hat" preprice="12.5" price="9.9" desc="A hat" goodpic="m30.png" coin="0" goodtype="4" flag="1" onoff="1" platcoincount="10" platcointype="gold"/>
  </mysshop>
  <switchs>
    <switch key="shop" value="1"/>
    <switch key="rank" value="0"/>
    <switch key="mail" value="2"/>
    <switch key="pet" value="-1"/>
    <switch key="text" value="on"/>
  </switchs>
  <Languages>
    <Language name="default" des="English"/>
    <Language name="fr" des="French"/>
  </Languages>
  <commondatas>
    <commondata key="picClean" data="14"/>
    <commondata key="motd" data="Welcome"/>
  </commondatas>
  <unknown a="1"/>
  <switch switchid="1" switchname="x" status="1"/>
</gameconfig>
)";

// Gives each test a fresh GameConfig that has read a small local file but no document yet.
class ServerConfigTest : public ::testing::Test {
protected:
    // The file is written before the GameConfig is made, since the constructor reads it. Its
    // loginurl is later replaced by the document, while noticeurl appears only here and shows that
    // local addresses survive.
    void SetUp() override {
        assets.write("game_config.xml", R"(<c><game gameid="1001" confversion="7"/>
            <levels><level point="100" level="1" levelname="Private"/></levels>
            <webs><web webkey="loginurl" weburl="http://127.0.0.1/login"/>
                  <web webkey="noticeurl" weburl="http://127.0.0.1/notice"/></webs></c>)");
        config = std::make_unique<GameConfig>();
    }
    // Declared before config, so it is destroyed after it and the temporary folder outlives the
    // object that was built from it.
    ScopedAssets assets;
    // Held by pointer so that construction can wait until SetUp has written the file.
    std::unique_ptr<GameConfig> config;
};

TEST_F(ServerConfigTest, ReadsEverySection) {
    LogCapture log;
    ASSERT_EQ(parse(*config, kDocument), 1);
    EXPECT_FALSE(log.contains("xml parse failed"));
    // The kept text is the input character for character, not a version written out again from the
    // parsed tree.
    EXPECT_EQ(config->getGameXmlInfo(), kDocument);

    // The braces fill the fields in the order the struct declares them, so moving a field in
    // TableConfig means changing these rows too. The value -1 in goldup and pointup comes from the
    // document here and does not stand for an absent attribute.
    EXPECT_EQ(
        config->getTableConfigs(),
        (std::vector<TableConfig>{
            {1, 0, 10000, 100, 50, 0, 500, 10, 20, "Novice room", 300, 1, 50, 1, 10, 1, 11},
            {2, 1, -1, 10000, -1, 50, 5000, 100, 200, "Expert room", 100, 2, 500, 0, 20, 2, 21}}));
    // spacey is a float that holds whole numbers: "12.5" becomes 12 and "7.9" becomes 7, so the
    // fraction is cut off and not rounded. The money of goods, further down, keeps its fraction.
    EXPECT_EQ(
        config->getRegionInfos(),
        (std::vector<RegionInfo>{{1, "r1.png", "r1t.png", 12.0f, 0, "Novice", "For beginners"},
                                 {2, "r2.png", "r2t.png", 7.0f, 1, "Expert", "For masters"}}));
    EXPECT_EQ(config->m_serverShards,
              (std::vector<ServerShard>{{7, "Local A", "127.0.0.1", 9001},
                                        {8, "Local B", "127.0.0.2", 9002}}));
    const GoodInfo g10{10, "Coins", "A bag", "g10.png", 6.5f, 600, 1, 0, 1, 6, "gold", 60, 2, 3};
    const GoodInfo g20{20, "Chest", "A chest", "g20.png", 30.0f, 3000, 1,
                       1,  1,       30,        "gold",    0,     0,    0};
    const GoodInfo g21{21, "Crate", "A crate", "g21.png", 0.99f, 99, 2, 0, 0, 1, "gem", 5, 1, 1};
    EXPECT_EQ(config->getGoodsInfo("91"), (std::vector<GoodInfo>{g10}));
    // Goods stay in document order within their channel.
    EXPECT_EQ(config->getGoodsInfo("default"), (std::vector<GoodInfo>{g20, g21}));
    EXPECT_EQ(config->getProptectInfo(), (ProtectInfo{100, 500, 3}));
    EXPECT_EQ(config->m_loginGives, (std::vector<LoginGiveConf>{{1, 100, 0}, {2, 200, 1}}));
    EXPECT_EQ(config->m_playGives, (std::vector<PlayGiveConf>{{1, {{5, 50, 0}, {10, 120, 1}}}}));
    EXPECT_EQ(config->m_timeGives, (std::vector<TimeGivecConf>{{600, 30, 0}}));
    // The map sorts by module name, which is why "active" comes first although the document lists
    // "sound" before it.
    EXPECT_EQ(config->m_resVersions, (std::map<std::string, int>{{"active", 12}, {"sound", 3}}));
    EXPECT_EQ(config->m_vipInfos,
              (std::map<int, VipInfo>{{1, {1, 10, 100, 99}}, {2, {2, 50, 600, 98}}}));
    const MysShop hat{30, "Hat", 12.5f, 9.9f, "A hat", "m30.png", 0, 4, 1, 1, 10, "gold"};
    // Only the "default" channel has a shop, so an unknown channel and "91" both end up there, for
    // the whole list as well as for the lookup by good id.
    EXPECT_EQ(config->getMysShop("anything"), (std::vector<MysShop>{hat}));
    EXPECT_EQ(config->getMysShop(30, "91"), hat);
    EXPECT_EQ(config->getLanguageInfos(),
              (std::vector<LanguageInfo>{{"default", "English"}, {"fr", "French"}}));
    EXPECT_EQ(config->getCommondata("picClean"), "14");
    EXPECT_EQ(config->getCommondata("motd"), "Welcome");
    EXPECT_EQ(config->getCommondata("absent"), "");

    // The document's webs add keys and replace the local ones; the rest stays.
    EXPECT_EQ(config->getWebUrl("activeconfurl"), "http://127.0.0.1/active");
    EXPECT_EQ(config->getPlatLoginUrl(), "http://127.0.0.1/login2");
    EXPECT_EQ(config->getNoticeUrl(), "http://127.0.0.1/notice");
    // The document says nothing about the game or its levels, so both keep what the local file
    // gave them.
    EXPECT_EQ(config->getGameID(), 1001);
    EXPECT_EQ(config->getLevelInfos().size(), 1u);
}

// Shows what a lookup answers when nothing matches: a null pointer for tables and regions, false
// for goods, and a record with id -1 for the shop. The pointers are asserted before they are used,
// so a failed lookup ends the test instead of crashing it.
TEST_F(ServerConfigTest, Lookups) {
    ASSERT_EQ(parse(*config, kDocument), 1);
    ASSERT_NE(config->getTableConfig(2), nullptr);
    EXPECT_EQ(config->getTableConfig(2)->desc, "Expert room");
    EXPECT_EQ(config->getTableConfig(3), nullptr);
    ASSERT_NE(config->getRegionInfo(1), nullptr);
    EXPECT_EQ(config->getRegionInfo(1)->name, "Novice");
    EXPECT_EQ(config->getRegionInfo(9), nullptr);

    // A switch is open when its value is above zero, so 2 opens as well as 1, while -1 stays
    // closed. The text "on" reads as 0 and therefore counts as closed, just like a key that does
    // not exist.
    const std::vector<std::pair<std::string, bool>> switches = {
        {"shop", true}, {"mail", true},  {"rank", false},
        {"pet", false}, {"text", false}, {"absent", false},
    };
    for (const auto& [key, open] : switches) EXPECT_EQ(config->isSwitchOpen(key), open) << key;

    // Channel resolution: the text before the first "." (not at position 0),
    // then "default" when that channel has no goods.
    const std::vector<std::pair<std::string, int>> channels = {
        {"91", 10}, {"91.3", 10}, {"91.3.4", 10},  {"92", 20},
        {"", 20},   {".91", 20},  {"default", 20},
    };
    // The first good's id tells which channel answered: 10 for "91", 20 for "default". "91.3.4" is
    // cut to "91" and gives 10. In ".91" the dot is at position 0, so nothing is cut, no channel
    // has that name, and the default goods answer with 20.
    for (const auto& [channel, firstId] : channels) {
        auto goods = config->getGoodsInfo(channel);
        ASSERT_FALSE(goods.empty()) << channel;
        EXPECT_EQ(goods.front().goodid, firstId) << channel;
    }

    GoodInfo out;
    // A marker that shows whether a failed lookup writes to the caller's record; it must not.
    out.goodname = "untouched";
    EXPECT_FALSE(config->getGoodInfo(10, out, "92"));  // 10 is only in channel 91
    EXPECT_EQ(out.goodname, "untouched");
    // "92.1" is cut to "92", which has no goods, so the search goes on in "default" and finds 21
    // there.
    EXPECT_TRUE(config->getGoodInfo(21, out, "92.1"));
    EXPECT_EQ(out.goodname, "Crate");

    // A shop lookup that fails still returns a record. Callers can tell it by goodid -1, and its
    // texts are empty.
    MysShop none = config->getMysShop(31, "default");
    EXPECT_EQ(none.goodid, -1);
    EXPECT_EQ(none.goodname, "");
    EXPECT_EQ(none.desc, "");
}

// Without a "default" channel the fallback finds nothing and the answer is an empty list. That
// holds for a channel that is unknown as well as for one that is present but has no goods, while
// 91 still answers with its own.
TEST_F(ServerConfigTest, NoDefaultChannelGivesEmptyLists) {
    ASSERT_EQ(parse(*config, R"(<c><goods channel="91"><good goodid="1"/></goods>
                                 <goods channel="92"/></c>)"),
              1);
    EXPECT_TRUE(config->getGoodsInfo("93").empty());
    EXPECT_TRUE(config->getGoodsInfo("92").empty());  // empty list falls back, to nothing
    EXPECT_EQ(config->getGoodsInfo("91").size(), 1u);
    EXPECT_TRUE(config->getMysShop("91").empty());
}

// One document, a check on the configuration it leaves behind, and the exact list of attributes
// that must be logged as absent.
struct MissingRow {
    const char* name;
    std::string document;
    std::function<void(GameConfig&)> check;
    // Names as the log words them, in the order they are logged. They need not equal the XML name:
    // a switch without key is logged as "switchkey".
    std::vector<std::string> logged;
};

// An absent attribute and an unreadable one are different cases. Absent means the default, -1 or
// an empty text, and a log message; present but not a number means a converted value, often 0, and
// no message. In neither case is the entry dropped or the parse failed.
TEST_F(ServerConfigTest, MissingAndMalformedAttributes) {
    const std::vector<MissingRow> rows = {
        {"table without anything",
         "<c><scenes><table/></scenes></c>",
         [](GameConfig& c) {
             ASSERT_EQ(c.getTableConfigs().size(), 1u);
             // An empty table element must equal a default-made record, so the parser adds no
             // values of its own. The two checks after it pin what those defaults are.
             EXPECT_EQ(c.getTableConfigs()[0], TableConfig());
             EXPECT_EQ(c.getTableConfigs()[0].peopleup, -1);
             EXPECT_EQ(c.getTableConfigs()[0].desc, "");
         },
         {"sencetype", "multyuser", "goldup", "goldlower", "pointup", "pointlower", "pourcoinup",
          "pourcoinlower", "ticket", "desc", "people", "peoplelower", "skin", "flag", "goodid",
          "goodcount", "vipgoodid"}},
        {"region without spacey",
         R"(<c><regions><region senceid="3" normalpic="a" touchpic="b" sencetype="0" name="n" desc="d"/></regions></c>)",
         [](GameConfig& c) { EXPECT_EQ(c.getRegionInfos().at(0).spacey, -1.0f); },
         {"spacey"}},
        {"server without address",
         R"(<c><servers><server serverid="1" servername="s"/></servers></c>)",
         [](GameConfig& c) {
             // Without serverip and serverport the shard is still listed, with an empty address
             // and port -1.
             EXPECT_EQ(c.m_serverShards.at(0), (ServerShard{1, "s", "", -1}));
         },
         {"serverip", "serverport"}},
        {"resource without resversion",
         R"(<c><resources><resource module="sound"/><resource resversion="4"/></resources></c>)",
         [](GameConfig& c) {
             // A resource without a module is stored under the empty name, and one without a
             // version gets -1.
             EXPECT_EQ(c.m_resVersions, (std::map<std::string, int>{{"", 4}, {"sound", -1}}));
         },
         {"ersversion", "module"}},
        {"switch without key or value",
         R"(<c><switchs><switch value="1"/><switch key="k"/></switchs></c>)",
         [](GameConfig& c) {
             // A switch without a key lands under the empty key and is open there; a switch
             // without a value counts as closed.
             EXPECT_TRUE(c.isSwitchOpen(""));
             EXPECT_FALSE(c.isSwitchOpen("k"));
         },
         {"switchkey", "switchValue"}},
        {"goods without channel",
         R"(<c><goods><good goodid="5" goodname="g" gooddesc="d" goodpic="p" goodmoney="1" coin="1" goodtype="1" flag="1" onoff="1" platcoincount="1" platcointype="t" extracoins="1" itemtype="1" goodstype="1"/></goods></c>)",
         [](GameConfig& c) {
             // Goods without a channel attribute can be reached through the empty channel name.
             // They do not serve as the default, so "91" finds nothing.
             EXPECT_EQ(c.getGoodsInfo("").at(0).goodid, 5);
             EXPECT_TRUE(c.getGoodsInfo("91").empty());
         },
         {"channel"}},
        {"good with missing money",
         R"(<c><goods channel="default"><good goodid="5"/></goods></c>)",
         [](GameConfig& c) {
             // No channel "x" exists, so this reads the "default" goods. Numbers that were not
             // given are -1, including the money, which must not be mistaken for a price of 0.
             GoodInfo g = c.getGoodsInfo("x").at(0);
             EXPECT_EQ(g.goodmoney, -1.0f);
             EXPECT_EQ(g.coin, -1);
             EXPECT_EQ(g.platcointype, "");
         },
         {"goodname", "gooddesc", "goodpic", "goodmoney", "coin", "goodtype", "flag", "onoff",
          "platcoincount", "platcointype", "extracoins", "itemtype", "goodstype"}},
        {"non-numeric values",
         R"(<c><scenes><table scenetype="1x" multyuser="" goldup="lots" goldlower="99999999999" pointup="-99999999999" pointlower=" 12" pourcoinup="0x10" pourcoinlower="1e3" ticket="+4" desc="d" peopleup="3.9" peoplelower="-" skin="5" flag="1" goodid="1" goodcount="1" vipgoodid="1"/></scenes>
               <regions><region senceid="a" normalpic="" touchpic="" spacey="high" sencetype="1" name="" desc=""/></regions>
               <mysshop channel="default"><good goodid="1" goodname="" preprice="cheap" price="1e40" desc="" goodpic="" coin="1" goodtype="1" flag="1" onoff="1" platcoincount="1" platcointype=""/></mysshop></c>)",
         [](GameConfig& c) {
             // Integers are read from the front and stop at the first character that does not fit:
             // "1x" gives 1, "0x10" gives 0, "1e3" gives 1 and "3.9" gives 3. Leading space and a
             // plus sign are accepted. Text without digits, such as "lots", "-" or an empty value,
             // gives 0. Eleven nines are too many for an int and stop at INT_MAX, and the negative
             // one at INT_MIN.
             const TableConfig t = c.getTableConfigs().at(0);
             EXPECT_EQ(t.scenetype, 1);
             EXPECT_EQ(t.multyuser, 0);
             EXPECT_EQ(t.goldup, 0);
             EXPECT_EQ(t.goldlower, INT_MAX);
             EXPECT_EQ(t.pointup, INT_MIN);
             EXPECT_EQ(t.pointlower, 12);
             EXPECT_EQ(t.pourcoinup, 0);
             EXPECT_EQ(t.pourcoinlower, 1);
             EXPECT_EQ(t.ticket, 4);
             EXPECT_EQ(t.peopleup, 3);
             EXPECT_EQ(t.peoplelower, 0);
             EXPECT_EQ(c.getRegionInfos().at(0).senceid, 0);
             EXPECT_EQ(c.getRegionInfos().at(0).spacey, 0.0f);
             EXPECT_EQ(c.getMysShop("x").at(0).preprice, 0.0f);
             EXPECT_GT(c.getMysShop("x").at(0).price, 1e38f);  // held to the float range
         },
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        // The same object serves all rows. This works because a document replaces the tables of
        // the one before, so a check sees only its own row's entries. The log capture starts
        // first, since the messages are written during the parse.
        ASSERT_EQ(parse(*config, row.document), 1);
        row.check(*config);
        // Strips the 19 characters of the message's prefix to leave the bare name. The comparison
        // below is exact, so an extra, lacking or reordered message fails the row, and an empty
        // list means that nothing may be reported.
        std::vector<std::string> logged;
        for (const auto& line : log.lines())
            if (line.rfind("xml parse failed : ", 0) == 0) logged.push_back(line.substr(19));
        EXPECT_EQ(logged, row.logged);
    }
}

// A document that cannot be used clears the tables instead of leaving the earlier ones in place.
// Callers therefore cannot count on old tables after an answer of 0. Being well-formed is not
// enough either: a root without content is refused as well.
TEST_F(ServerConfigTest, BadDocumentsAnswerZeroAndEmptyTheTables) {
    const std::string document = kDocument;
    // The truncated row still holds complete sections before the cut, such as the regions, and
    // none of them may be taken over. The binary row gives its length because it contains zero
    // bytes, at which a plain string literal would end.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"truncated", document.substr(0, document.size() * 2 / 3)},
        {"not XML", "{\"scenes\": []}"},
        {"empty text", ""},
        {"empty root", "<gameconfig/>"},
        {"empty root with end tag", "<gameconfig></gameconfig>"},
        {"two roots", "<a/><b/>"},
        {"binary", std::string("\x1f\x8b\x08\0\0", 5)},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        // Loads the good document again for each row, so the empty tables checked below are the
        // work of this row's text and not left over from the one before.
        ASSERT_EQ(parse(*config, kDocument), 1);
        LogCapture log;
        EXPECT_EQ(parse(*config, text), 0);
        EXPECT_TRUE(log.contains("the game config document"));
        EXPECT_TRUE(config->getTableConfigs().empty());
        EXPECT_TRUE(config->getRegionInfos().empty());
        EXPECT_TRUE(config->m_serverShards.empty());
        EXPECT_TRUE(config->getGoodsInfo("91").empty());
        EXPECT_TRUE(config->m_resVersions.empty());
        EXPECT_TRUE(config->m_vipInfos.empty());
        EXPECT_TRUE(config->getMysShop("default").empty());
        EXPECT_FALSE(config->isSwitchOpen("shop"));
        EXPECT_EQ(config->getGameXmlInfo(), text);  // the kept text is replaced all the same
        // Not emptied by a document.
        EXPECT_EQ(config->getPlatLoginUrl(), "http://127.0.0.1/login2");
        // Common data, the protection gift and the languages also outlive a failed parse, unlike
        // the tables above.
        EXPECT_EQ(config->getCommondata("picClean"), "14");
        EXPECT_EQ(config->getProptectInfo().count, 3);
        EXPECT_EQ(config->getLanguageInfos().size(), 2u);
    }
    // A null pointer answers 0 even though the given length is not zero, so the length alone is
    // never trusted to mean there is text.
    EXPECT_EQ(config->parseGameConfig(nullptr, 10), 0);
}

// The sections follow different rules when a second document arrives. Scenes, servers and goods
// start again from nothing, even if the new document does not mention them. Login gifts are added
// to the old ones, common data is merged key by key, and languages are replaced by a new list.
TEST_F(ServerConfigTest, ASecondDocumentReplacesTablesAndAppendsGifts) {
    ASSERT_EQ(parse(*config, kDocument), 1);
    const char second[] = R"(<c>
        <scenes><table scenetype="5" desc="Only room"/></scenes>
        <givecoins><logincoins><logincoin day="9" coin="9" fare="9"/></logincoins></givecoins>
        <Languages><Language name="de" des="German"/></Languages>
        <commondatas><commondata key="motd" data="Hello"/></commondatas>
      </c>)";
    LogCapture log;
    ASSERT_EQ(parse(*config, second), 1);
    ASSERT_EQ(config->getTableConfigs().size(), 1u);
    EXPECT_EQ(config->getTableConfig(5)->desc, "Only room");
    EXPECT_EQ(config->getTableConfig(1), nullptr);
    EXPECT_TRUE(config->m_serverShards.empty());
    EXPECT_TRUE(config->getGoodsInfo("91").empty());
    // Two login gifts from the first document and one from the second make three, with the new one
    // at the end. The second document has no play gifts, so that list stays at one. Parsing the
    // same document twice would therefore double its gifts.
    EXPECT_EQ(config->m_loginGives.size(), 3u);
    EXPECT_EQ(config->m_loginGives.back(), (LoginGiveConf{9, 9, 9}));
    EXPECT_EQ(config->m_playGives.size(), 1u);
    // The new list takes the place of the two old languages. Without a Languages section the old
    // list would have stayed, as it does after a failed document.
    EXPECT_EQ(config->getLanguageInfos(), (std::vector<LanguageInfo>{{"de", "German"}}));
    EXPECT_EQ(config->getCommondata("motd"), "Hello");
    // Only motd was given again, so picClean keeps the value from the first document.
    EXPECT_EQ(config->getCommondata("picClean"), "14");
    // The second document has givecoins but no protect element in it, so the earlier protection
    // values remain.
    EXPECT_EQ(config->getProptectInfo(), (ProtectInfo{100, 500, 3}));
    EXPECT_EQ(config->getGameXmlInfo(), second);
}

// getNode searches the direct children of the root in the text kept by the last parse. It answers
// null before the first document, for a name that is not there, and for elements further down,
// such as web inside webs.
TEST_F(ServerConfigTest, GetNodeReadsTheKeptText) {
    EXPECT_EQ(config->getNode("scenes"), nullptr);  // nothing kept yet
    ASSERT_EQ(parse(*config, kDocument), 1);
    // Finds the lone switch beside the sections; those inside switchs are one level too deep to
    // count.
    _xmlNode* first = config->getNode("switch");
    ASSERT_NE(first, nullptr);
    // Repeated calls must give the same node, so the tree is not built anew for each call. The
    // next line rules out that both answers were merely null.
    EXPECT_EQ(config->getNode("scenes"), config->getNode("scenes"));
    EXPECT_NE(config->getNode("scenes"), nullptr);
    EXPECT_EQ(config->getNode("absent"), nullptr);
    EXPECT_EQ(config->getNode("web"), nullptr);  // only children of the root count

    // Replaces the kept text, so the switch found before must be gone. The root here holds only
    // text, and in the next document it is never closed; both leave nothing to find.
    parse(*config, "<c>text only</c>");
    EXPECT_EQ(config->getNode("switch"), nullptr);
    parse(*config, "<c><switch/>");
    EXPECT_EQ(config->getNode("switch"), nullptr);
}

// The serial lets a caller notice that a new document has been taken in. It starts at 0, and a
// failed parse leaves it alone even though that parse empties tables.
TEST_F(ServerConfigTest, SerialChangesOnlyWithASuccessfulDocument) {
    int before = config->getGameXmlSerial();
    EXPECT_EQ(before, 0);
    ASSERT_EQ(parse(*config, kDocument), 1);
    int first = config->getGameXmlSerial();
    // Only a difference is required, not a step of one, so callers should compare serials for
    // equality and not count with them.
    EXPECT_NE(first, before);
    parse(*config, "not xml");
    EXPECT_EQ(config->getGameXmlSerial(), first);
    // The same text again still changes the serial: it marks a successful load, not a change of
    // content.
    ASSERT_EQ(parse(*config, kDocument), 1);
    EXPECT_NE(config->getGameXmlSerial(), first);
}

}  // namespace
