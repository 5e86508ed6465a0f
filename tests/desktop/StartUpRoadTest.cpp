// The whole start-up road through the real desktop host (with the host's
// Java class in a real Java VM) and the real local server, both as programs
// on free ports of 127.0.0.1: launch, loading screen, configuration, host
// login, server login, lobby; then quick start into the game screen, and the
// host going to the background and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopRun.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::has;
using desktop_test::kLimitMillis;
using desktop_test::kHostWaitSeconds;
using desktop_test::kPlayerConfig;
using desktop_test::kRivalConfig;
using desktop_test::LocalServerProcess;
using desktop_test::readSource;
using desktop_test::startHost;
using testing_support::TempDir;

// The daily reward opens by itself for a player the server offers one to
// (the first player of its file; the second has taken today's) and covers the
// lobby until it is closed.
std::string toTheGame(bool reward) {
    return std::string("wait screen: lobby (layer 0\n"
                       "wait login: online\n"
                       "wait rooms: 1 2\n") +
           (reward ? "wait pop-up: ContinueLogin\n"
                     "tap m_btnClose\n"
                     "wait gone: pop-up: ContinueLogin\n"
                   : "") +
           "tap m_btnQuckStart\n"
           "wait screen: game (layer 100\n"
           "background\n"
           "wait host: background\n"
           "foreground\n"
           "wait host: foreground\n"
           "quit\n";
}

// The order the road shows itself in.
void expectRoad(const ChildProcess& host) {
    const std::vector<std::string> road = {"host: started (Java host)",
                                           "screen: loading (LoadingScene)", "host: login",
                                           "login: online", "screen: lobby (layer 0",
                                           "screen: game (layer 100", "host: quit"};
    size_t at = 0;
    for (const std::string& step : road) {
        while (at < host.lines().size() && host.lines()[at].find(step) == std::string::npos) ++at;
        EXPECT_LT(at, host.lines().size()) << "missing or out of order: " << step << "\n"
                                           << host.output();
    }
}

TEST(StartUpRoad, TwoPlayersReachTheLobbyAndATableThroughTheRealHostAndServer) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");

    // Both at once: the server keeps one session per connection.
    auto player = startHost(dir, "player", kPlayerConfig, toTheGame(true), "assets");
    auto rival = startHost(dir, "rival", kRivalConfig, toTheGame(false), "assets");
    std::vector<int> codes = ChildProcess::finishAll({player.get(), rival.get()}, kLimitMillis * 3);
    int playerCode = codes[0];
    int rivalCode = codes[1];

    EXPECT_EQ(playerCode, 0) << player->output() << player->errors();
    EXPECT_EQ(rivalCode, 0) << rival->output() << rival->errors();
    expectRoad(*player);
    expectRoad(*rival);
    EXPECT_TRUE(has(*player, "text: m_labOnline")) << player->output();
    EXPECT_TRUE(has(*player, "pop-up ContinueLogin, 6 rows:")) << player->output();
    EXPECT_FALSE(has(*rival, "pop-up: ContinueLogin")) << rival->output();
}

TEST(StartUpRoad, TheInProcessHostTakesTheSameRoad) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");
    auto host = startHost(dir, "inproc", kPlayerConfig, toTheGame(true), "assets", kHostWaitSeconds,
                          {"--in-process"});
    EXPECT_EQ(host->finish(kLimitMillis * 2), 0) << host->output() << host->errors();
    EXPECT_TRUE(has(*host, "host: started (in-process host)")) << host->output();
    EXPECT_TRUE(has(*host, "screen: game (layer 100")) << host->output();
}

TEST(StartUpRoad, AWrongLoginKeyOpensTheLobbyWithoutALogin) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");

    auto host = startHost(dir, "stranger",
                          "userId=10001\nkey=not-the-key\nchannel=desktop\ngameVersion=1\n",
                          "wait screen: lobby (layer 0\nshow\nquit\n", "assets");
    EXPECT_EQ(host->finish(kLimitMillis * 2), 0) << host->output() << host->errors();
    EXPECT_TRUE(has(*host, "screen: lobby (layer 0")) << host->output();
    EXPECT_FALSE(has(*host, "login: online")) << host->output();
}

// A text of the shipped table, read as the file holds it.
std::string shippedText(const std::string& key) {
    std::string table = readSource("assets/tips.xml");
    const std::string start = "<tipstr id=\"" + key + "\" str=\"";
    size_t from = table.find(start);
    if (from == std::string::npos) return "";
    from += start.size();
    std::string text = table.substr(from, table.find('"', from) - from);
    return text.find('&') == std::string::npos ? text : "";  // no entities to decode
}

// The host's toasts carry the texts of the table the project ships: a
// second login of the same player tells the first host, whose screen shows
// the table's text and goes to the lobby without a login.
TEST(StartUpRoad, ALoginElsewhereShowsTheShippedTextOfItsToast) {
    const std::string text = shippedText("OTHER_PLACE_LOGIN");
    ASSERT_FALSE(text.empty()) << "the shipped table has the text";
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");  // the server's port; the project's assets behind it

    auto first = startHost(dir, "first", kPlayerConfig,
                           "wait login: online\nwait toast: " + text + "\nshow\nquit\n", "assets");
    ASSERT_TRUE(first->waitForLine("login: online", kLimitMillis)) << first->output();
    auto second = startHost(dir, "second", kPlayerConfig, "wait login: online\nquit\n", "assets");
    EXPECT_EQ(second->finish(kLimitMillis * 2), 0) << second->output() << second->errors();
    EXPECT_EQ(first->finish(kLimitMillis * 2), 0) << first->output() << first->errors();
    EXPECT_TRUE(has(*first, "toast: " + text)) << first->output();
    EXPECT_TRUE(has(*first, "login: offline")) << first->output();
}

TEST(StartUpRoad, AScriptWaitThatIsNeverMetEndsTheHostWithItsOwnCode) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");
    auto host = startHost(dir, "short", kPlayerConfig, "wait no such line\nquit\n", "assets", 1);
    EXPECT_EQ(host->finish(kLimitMillis), 3) << host->output() << host->errors();
    EXPECT_TRUE(has(*host, "script: no \"no such line\" within 1 s")) << host->output();
    EXPECT_TRUE(has(*host, "host: quit")) << host->output();
}

}  // namespace
