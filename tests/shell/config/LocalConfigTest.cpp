/*
 * Checks what GameConfig takes from the local game_config.xml when it is constructed: game id,
 * version, levels, web addresses and debug settings. Each test sets up a temporary search folder,
 * writes the file if there is to be one, starts a LogCapture where messages matter, and only then
 * builds the GameConfig. Values that were not given stay at recognisable defaults, -1 for numbers
 * and empty for texts, and the log tells which attributes were absent. The tests go from a
 * complete file through odd attributes to damaged and missing files, none of which may stop the
 * object from being built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestEnv.h"
#include "GameConfig.h"
#include "TestEnv.h"

using shell_testing::ScopedAssets;
using testing_support::LogCapture;

namespace {

// A complete local file. The level points rise from row to row, which the level lookup relies on,
// and activeconfurl is left out on purpose of the web keys so that an unknown key can be tested.
const char kFull[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <game gameid="1001" confversion="7"/>
  <levels>
    <level point="100" level="1" levelname="Private"/>
    <level point="500" level="2" levelname="Sergeant"/>
    <level point="2000" level="3" levelname="Captain"/>
  </levels>
  <webs>
    <web webkey="loginurl" weburl="http://127.0.0.1/login"/>
    <web webkey="serverurl" weburl="http://127.0.0.1/server"/>
    <web webkey="updateurl" weburl="http://127.0.0.1/update"/>
    <web webkey="modifyurl" weburl="http://127.0.0.1/modify"/>
    <web webkey="gameconfigurl" weburl="http://127.0.0.1/config/"/>
    <web webkey="exchangeurl" weburl="http://127.0.0.1/exchange"/>
    <web webkey="noticeurl" weburl="http://127.0.0.1/notice"/>
    <web webkey="moregameurl" weburl="http://127.0.0.1/more"/>
    <web webkey="recommondurl" weburl="http://127.0.0.1/recommend"/>
    <web webkey="gameresurl" weburl="http://127.0.0.1/res/"/>
  </webs>
  <debug switch="true" ip="127.0.0.1" port="9100"/>
</config>
)";

TEST(LocalConfigTest, ReadsAWholeFile) {
    ScopedAssets assets;
    assets.write("game_config.xml", kFull);
    // The constructor reads the file, so it has to be written before this line.
    GameConfig config;
    EXPECT_EQ(config.getGameID(), 1001);
    EXPECT_EQ(config.m_confVersion, 7);
    EXPECT_TRUE(config.m_isDebug);
    EXPECT_EQ(config.m_debugIp, "127.0.0.1");
    EXPECT_EQ(config.m_debugPort, 9100);

    // Pairs each accessor's answer with the address stored under its web key. The last pair asks
    // for a key the file does not have and expects an empty string.
    const std::vector<std::pair<std::string, std::string>> named = {
        {config.getPlatLoginUrl(), "http://127.0.0.1/login"},
        {config.getServerListUtl(), "http://127.0.0.1/server"},
        {config.getVerUpdateUrl(), "http://127.0.0.1/update"},
        {config.getModifyUserInfoUrl(), "http://127.0.0.1/modify"},
        {config.getGameConfigUrl(), "http://127.0.0.1/config/"},
        {config.getExchangeUrl(), "http://127.0.0.1/exchange"},
        {config.getNoticeUrl(), "http://127.0.0.1/notice"},
        {config.getMoreGameUrl(), "http://127.0.0.1/more"},
        {config.getRecommondUrl(), "http://127.0.0.1/recommend"},
        {config.getWebUrl("gameresurl"), "http://127.0.0.1/res/"},
        {config.getWebUrl("activeconfurl"), ""},
    };
    for (const auto& [got, want] : named) EXPECT_EQ(got, want);

    auto levels = config.getLevelInfos();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].point, 500);
    EXPECT_EQ(levels[1].level, "2");
    EXPECT_EQ(levels[1].levelname, "Sergeant");
    // The first level whose point is above the given one, else the last.
    EXPECT_EQ(config.getLevel(99).levelname, "Private");
    // A level's point is the bound that ends it. 100 is not below Private's 100, so the search
    // moves on to 500 and gives Sergeant. For 1999 the first larger point is 2000, which is
    // Captain, and 5000 has no larger point and gets the last level.
    EXPECT_EQ(config.getLevel(100).levelname, "Sergeant");
    EXPECT_EQ(config.getLevel(1999).levelname, "Captain");
    EXPECT_EQ(config.getLevel(5000).levelname, "Captain");
    EXPECT_EQ(config.getLevel(-5).levelname, "Private");
}

// One game_config.xml body with the values it should produce. The numbers are -1 where the element
// or attribute is absent.
struct LocalRow {
    const char* name;
    std::string body;  // inside the root element
    int gameId;
    int confVersion;
    bool debug;
    std::string ip;
    int port;
    // Compared as a whole list, so order and repeats count. The names are those used in the log,
    // which can differ from the XML: a debug element without switch is logged as "isdebug".
    std::vector<std::string> logged;  // attribute names in "xml parse failed : %s"
};

TEST(LocalConfigTest, AttributesTable) {
    // Debug is on only for the exact text "true", so "TRUE" leaves it off. Numbers are read from
    // their leading digits: "12abc" gives 12, while "abc" and "p80" give 0, and values too large
    // for an int stop at its limits. Such text is not logged, because the attribute is present. An
    // element that is absent altogether is not logged either; only attributes lacking from an
    // element that is there are.
    const std::vector<LocalRow> rows = {
        {"debug TRUE is off",
         R"(<game gameid="1" confversion="2"/><debug switch="TRUE" ip="127.0.0.1" port="1"/>)",
         1,
         2,
         false,
         "127.0.0.1",
         1,
         {}},
        {"debug without switch",
         R"(<game gameid="1" confversion="2"/><debug ip="127.0.0.2" port="3"/>)",
         1,
         2,
         false,
         "127.0.0.2",
         3,
         {"isdebug"}},
        {"debug without ip and port",
         R"(<debug switch="true"/>)",
         -1,
         -1,
         true,
         "",
         -1,
         {"ip", "port"}},
        {"game without confversion",
         R"(<game gameid="5"/>)",
         5,
         -1,
         false,
         "",
         -1,
         {"confversion"}},
        {"game without gameid", R"(<game confversion="3"/>)", -1, 3, false, "", -1, {"gameid"}},
        {"non-numeric values",
         R"(<game gameid="abc" confversion="12abc"/><debug switch="true" ip="x" port="p80"/>)",
         0,
         12,
         true,
         "x",
         0,
         {}},
        {"out-of-range numbers",
         R"(<game gameid="99999999999" confversion="-99999999999"/>)",
         2147483647,
         -2147483647 - 1,
         false,
         "",
         -1,
         {}},
        {"other elements and text are skipped",
         R"(text<other gameid="9"/><!-- c --><game gameid="4" confversion="4"/>more)",
         4,
         4,
         false,
         "",
         -1,
         {}},
        {"no game element", R"(<levels/>)", -1, -1, false, "", -1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so no file from an earlier row can be read.
        ScopedAssets assets;
        assets.write("game_config.xml", std::string("<root>") + row.body + "</root>");
        LogCapture log;
        GameConfig config;
        EXPECT_EQ(config.getGameID(), row.gameId);
        EXPECT_EQ(config.m_confVersion, row.confVersion);
        EXPECT_EQ(config.m_isDebug, row.debug);
        EXPECT_EQ(config.m_debugIp, row.ip);
        EXPECT_EQ(config.m_debugPort, row.port);
        // Keeps only the messages about attributes and cuts off their prefix, which is 19
        // characters long, so that just the attribute name is left to compare. Other log lines may
        // come and go without failing the test.
        std::vector<std::string> logged;
        for (const auto& line : log.lines())
            if (line.rfind("xml parse failed : ", 0) == 0) logged.push_back(line.substr(19));
        EXPECT_EQ(logged, row.logged);
    }
}

// Incomplete entries are kept, not dropped. A web without a key is stored under the empty key, one
// without an address gives an empty text, and for a repeated key the later address wins. A level
// without a point is still listed, with -1.
TEST(LocalConfigTest, WebKeysAndLevelsWithMissingAttributes) {
    ScopedAssets assets;
    assets.write("game_config.xml", R"(<r><webs>
        <web webkey="loginurl" weburl="http://127.0.0.1/a"/>
        <web weburl="http://127.0.0.1/nokey"/>
        <web webkey="loginurl" weburl="http://127.0.0.1/b"/>
        <web webkey="nourl"/>
      </webs><levels><level level="x"/></levels></r>)");
    LogCapture log;
    GameConfig config;
    EXPECT_EQ(config.getPlatLoginUrl(), "http://127.0.0.1/b");
    EXPECT_EQ(config.getWebUrl(""), "http://127.0.0.1/nokey");
    EXPECT_EQ(config.getWebUrl("nourl"), "");
    EXPECT_TRUE(log.contains("xml parse failed : webkey"));
    EXPECT_TRUE(log.contains("xml parse failed : weburl"));
    ASSERT_EQ(config.getLevelInfos().size(), 1u);
    EXPECT_EQ(config.getLevelInfos()[0].point, -1);
    EXPECT_EQ(config.getLevelInfos()[0].levelname, "");
    EXPECT_TRUE(log.contains("xml parse failed : point"));
    EXPECT_TRUE(log.contains("xml parse failed : levelname"));
}

TEST(LocalConfigTest, BadFilesLeaveEverythingEmpty) {
    const std::string full = kFull;
    // The binary row gives its length explicitly because the text starts with a zero byte; without
    // the length the string would end there and repeat the empty row.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"truncated", full.substr(0, full.size() / 2)},
        {"not XML", "gameid=1001\nloginurl=http://127.0.0.1/\n"},
        {"empty", ""},
        {"binary", std::string("\0\xff\xfe<", 4)},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        ScopedAssets assets;
        assets.write("game_config.xml", text);
        LogCapture log;
        GameConfig config;
        EXPECT_EQ(config.getGameID(), -1);
        EXPECT_EQ(config.m_confVersion, -1);
        EXPECT_EQ(config.getPlatLoginUrl(), "");
        EXPECT_TRUE(config.getLevelInfos().empty());
        // With no levels at all, the answer is a level whose point is 0. That differs from the -1
        // of a level that exists but has no point attribute.
        EXPECT_EQ(config.getLevel(10).point, 0);
        EXPECT_FALSE(config.m_isDebug);
        EXPECT_TRUE(log.contains("game_config.xml is not well-formed XML"));
    }
}

// A missing file leaves the same defaults as a damaged one, but the log message is a different
// one, so the two cases can be told apart.
TEST(LocalConfigTest, MissingFile) {
    ScopedAssets assets;
    LogCapture log;
    GameConfig config;
    EXPECT_EQ(config.getGameID(), -1);
    EXPECT_EQ(config.getRecommondUrl(), "");
    EXPECT_TRUE(log.contains("game_config.xml is missing"));
}

}  // namespace
