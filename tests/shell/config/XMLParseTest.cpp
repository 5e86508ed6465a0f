/*
 * Checks that the lists handed out by XMLParse follow the document held by whichever GameConfig is
 * the global one. The fixture installs a fresh GameConfig for each test, a test feeds it text
 * through parse(), and read() collects the four results from the shared XMLParse instance. That
 * instance outlives a single test, so what it returns must depend on the global object and the
 * last document that object accepted. The final test skips the instance and calls the node readers
 * directly.
 */
#include "XMLParse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ConfigTestEnv.h"
#include "GameConfig.h"
#include "TestEnv.h"

using shell_testing::parse;
using shell_testing::ScopedAssets;
using shell_testing::ScopedGlobalConfig;
using testing_support::LogCapture;

// The three operators are needed by EXPECT_EQ on vectors. They stand outside the unnamed namespace
// because std::vector's comparison finds them by argument-dependent lookup, in the namespace of
// the element types.
bool operator==(const _switch& a, const _switch& b) {
    return std::tie(a.switchid, a.switchname, a.status) ==
           std::tie(b.switchid, b.switchname, b.status);
}
bool operator==(const continueLogin& a, const continueLogin& b) {
    return std::tie(a.id, a.des, a.goodpic) == std::tie(b.id, b.des, b.goodpic);
}
bool operator==(const _gameConfig& a, const _gameConfig& b) {
    return std::tie(a.id, a.des, a.timetotal, a.timetips) ==
           std::tie(b.id, b.des, b.timetotal, b.timetips);
}

namespace {

// List elements and their entries share a name, and the root is called like one of the lists, so a
// reader has to tell the levels apart. Two entries are odd on purpose: "other" must not turn up
// among the switches, and gameconfig 1 has no timetips.
const char kLists[] = R"(<gameconfig>
  <scenes/>
  <switch>
    <switch switchid="1" switchname="shop" status="1"/>
    <switch switchid="2" switchname="rank" status="0"/>
    <other switchid="3"/>
  </switch>
  <promotionspay><promotionspay times="2"/><promotionspay times="5"/></promotionspay>
  <continuelogin>
    <continuelogin id="1" des="Day one" goodpic="d1.png"/>
    <continuelogin id="2" des="Day two" goodpic="d2.png"/>
  </continuelogin>
  <gameconfig>
    <gameconfig id="0" des="time-out tip" timetotal="60" timetips="10"/>
    <gameconfig id="1" des="repeat tip" timetotal="0"/>
    <gameconfig id="2" des="placement slots" timetotal="5" timetips="0"/>
  </gameconfig>
</gameconfig>)";

class XMLParseTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, not of this list: assets first, then
    // config, then global, which needs config.get(). On the way out global goes before the object
    // it points to.
    XMLParseTest() : config(std::make_unique<GameConfig>()), global(config.get()) {}

    struct Lists {
        std::vector<_switch> switches;
        std::vector<continueLogin> logins;
        std::vector<_gameConfig> games;
        // Differs from the results expected below (3, 5 and -1), so a reader that writes nothing
        // is noticed.
        int times = 0;
    };
    // Starts from new lists on each call. Since an empty result leaves the caller's list
    // untouched, reused lists would show entries of an earlier document.
    static Lists read(XMLParse* parser) {
        Lists l;
        parser->getSwitch(l.switches);
        parser->getContinueLogin(l.logins);
        parser->getGameConfig(l.games);
        parser->getPromotionspay(l.times);
        return l;
    }

    ScopedAssets assets;  // no game_config.xml
    std::unique_ptr<GameConfig> config;
    ScopedGlobalConfig global;
};

TEST_F(XMLParseTest, WithoutADocumentTheListsAreEmpty) {
    Lists l = read(XMLParse::Instance());
    EXPECT_TRUE(l.switches.empty());
    EXPECT_TRUE(l.logins.empty());
    EXPECT_TRUE(l.games.empty());
    EXPECT_EQ(l.times, 3);

    // An empty list leaves the caller's list as it was.
    std::vector<_gameConfig> mine = {{7, "mine", 1, 2}};
    XMLParse::Instance()->getGameConfig(mine);
    EXPECT_EQ(mine, (std::vector<_gameConfig>{{7, "mine", 1, 2}}));
}

TEST_F(XMLParseTest, ReadsTheFourLists) {
    ASSERT_EQ(parse(*config, kLists), 1);
    LogCapture log;
    Lists l = read(XMLParse::Instance());
    EXPECT_EQ(l.switches, (std::vector<_switch>{{1, "shop", 1}, {2, "rank", 0}}));
    EXPECT_EQ(l.times, 5);  // the last one wins
    EXPECT_EQ(l.logins,
              (std::vector<continueLogin>{{1, "Day one", "d1.png"}, {2, "Day two", "d2.png"}}));
    // The missing timetips of entry 1 becomes -1 and is logged, while the explicit 0 of entry 2
    // stays 0.
    EXPECT_EQ(l.games, (std::vector<_gameConfig>{{0, "time-out tip", 60, 10},
                                                 {1, "repeat tip", 0, -1},
                                                 {2, "placement slots", 5, 0}}));
    EXPECT_TRUE(log.contains("xml parse failed : timetips"));

    // A non-empty list replaces the caller's list.
    std::vector<_gameConfig> mine = {{7, "mine", 1, 2}};
    XMLParse::Instance()->getGameConfig(mine);
    EXPECT_EQ(mine.size(), 3u);
}

// The lists are read after a successful document and again after each later
// one; a failed document changes nothing.
TEST_F(XMLParseTest, ReadAgainWhenALaterDocumentSucceeds) {
    XMLParse* parser = XMLParse::Instance();  // first use before any document
    EXPECT_TRUE(read(parser).games.empty());

    ASSERT_EQ(parse(*config, kLists), 1);
    EXPECT_EQ(read(parser).games.size(), 3u);
    EXPECT_EQ(read(XMLParse::Instance()).times, 5);

    ASSERT_EQ(
        parse(
            *config,
            R"(<c><gameconfig><gameconfig id="2" des="slots" timetotal="9" timetips="1"/></gameconfig>
                                  <promotionspay><promotionspay/></promotionspay></c>)"),
        1);
    Lists second = read(parser);
    EXPECT_EQ(second.games, (std::vector<_gameConfig>{{2, "slots", 9, 1}}));
    EXPECT_EQ(second.times, -1);  // a "promotionspay" without "times"
    EXPECT_TRUE(second.switches.empty());

    // The unclosed text is refused with 0, and the lists of the second document stay readable.
    EXPECT_EQ(parse(*config, "<c><gameconfig>"), 0);
    EXPECT_EQ(read(parser).games, second.games);

    // This document is accepted but has none of the lists, so the old entries go and times returns
    // to 3 instead of keeping -1.
    ASSERT_EQ(parse(*config, "<c><scenes/></c>"), 1);
    Lists third = read(parser);
    EXPECT_TRUE(third.games.empty());
    EXPECT_EQ(third.times, 3);
}

TEST_F(XMLParseTest, AnotherConfigurationObjectIsReadAfresh) {
    ASSERT_EQ(parse(*config, kLists), 1);
    EXPECT_EQ(read(XMLParse::Instance()).switches.size(), 2u);
    GameConfig other;
    ScopedGlobalConfig swap(&other);
    EXPECT_TRUE(read(XMLParse::Instance()).switches.empty());
}

TEST_F(XMLParseTest, ReadersOnANullNode) {
    // The outputs start filled to show the difference: on a null node the list readers empty the
    // list, but the number keeps its 8.
    std::vector<_switch> switches = {{1, "old", 1}};
    XMLParse::XMLParseSwitch(nullptr, switches);
    EXPECT_TRUE(switches.empty());
    std::vector<continueLogin> logins = {{1, "old", ""}};
    XMLParse::XMLParseContinueLogin(nullptr, logins);
    EXPECT_TRUE(logins.empty());
    std::vector<_gameConfig> games = {{1, "old", 1, 1}};
    XMLParse::XMLParseGameConfig(nullptr, games);
    EXPECT_TRUE(games.empty());
    int times = 8;
    XMLParse::XMLParsePromotionspay(nullptr, times);
    EXPECT_EQ(times, 8);
}

}  // namespace
