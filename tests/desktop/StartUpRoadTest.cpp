// The whole start-up road through the real desktop host (with the host's
// Java class in a real Java VM) and the real local server, both as programs
// on free ports of 127.0.0.1: launch, loading screen, configuration, host
// login, server login, lobby; then quick start into the game screen, and the
// host going to the background and back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "TestEnv.h"

namespace {

using desktop_test::ChildProcess;
using testing_support::sourceDir;
using testing_support::TempDir;

// Every wait is generous: the programs may run under a sanitizer on a
// loaded machine. The waits end as soon as the line is there.
constexpr int kLimitMillis = 120000;
constexpr int kHostWaitSeconds = 120;

std::string readSource(const std::string& name) {
    std::string text;
    std::FILE* f = std::fopen((sourceDir() + name).c_str(), "rb");
    if (!f) return text;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
    return text;
}

// The port written after marker in the server's ready line; 0 without one.
int portAfter(const std::string& line, const std::string& marker) {
    size_t at = line.find(marker);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + marker.size());
}

// The local server program on free ports, and the client's local
// configuration pointed at its HTTP port.
class LocalServerProcess {
public:
    explicit LocalServerProcess(const TempDir& dir)
        : m_process({JUNQI_LOCALSERVER_BIN, "--game-port", "0", "--http-port", "0", "--data",
                     sourceDir() + "tools/localserver/data"},
                    dir.file("localserver.err")) {
        std::string ready;
        if (!m_process.waitForLine("local server ready", kLimitMillis, &ready)) return;
        m_gamePort = portAfter(ready, "game 127.0.0.1:");
        m_httpPort = portAfter(ready, "http 127.0.0.1:");
    }
    int httpPort() const { return m_httpPort; }
    bool ready() const { return m_httpPort > 0 && m_gamePort > 0; }
    std::string errors() const { return m_process.errors(); }

    // An asset folder whose game_config.xml names this server's HTTP port.
    void writeAssets(const TempDir& dir, const std::string& folder) const {
        std::string config = readSource("assets/game_config.xml");
        const std::string shipped = "127.0.0.1:8080";
        const std::string ours = "127.0.0.1:" + std::to_string(m_httpPort);
        for (size_t at = config.find(shipped); at != std::string::npos;
             at = config.find(shipped, at + ours.size()))
            config.replace(at, shipped.size(), ours);
        ::mkdir(dir.file(folder).c_str(), 0755);
        dir.write(folder + "/game_config.xml", config);
    }

private:
    ChildProcess m_process;
    int m_gamePort = 0;
    int m_httpPort = 0;
};

// A desktop host in scripted mode with its own writable folder.
std::unique_ptr<ChildProcess> startHost(const TempDir& dir, const std::string& name,
                                        const std::string& config, const std::string& script,
                                        const std::string& assets,
                                        int waitSeconds = kHostWaitSeconds,
                                        bool inProcess = false) {
    dir.write(name + ".conf", config);
    dir.write(name + ".script", script);
    ::mkdir(dir.file(name + "-data").c_str(), 0755);
    std::vector<std::string> argv = {JUNQI_DESKTOP_BIN, "--config", dir.file(name + ".conf"),
                                     "--assets", dir.file(assets), "--writable",
                                     dir.file(name + "-data"), "--script",
                                     dir.file(name + ".script"), "--wait-seconds",
                                     std::to_string(waitSeconds)};
    if (inProcess) argv.push_back("--in-process");
    return std::make_unique<ChildProcess>(argv, dir.file(name + ".err"));
}

const char* const kPlayerConfig =
    "userId=10001\nkey=host-login-key\nnickName=Player\nchannel=desktop\n"
    "appVersion=1.0.0\ngameVersion=1\n";
const char* const kRivalConfig =
    "userId=10002\nkey=host-login-key-2\nnickName=Rival\nchannel=desktop\n"
    "appVersion=1.0.0\ngameVersion=1\n";

const char* const kToTheGame =
    "wait screen: lobby (layer 0\n"
    "wait login: online\n"
    "wait rooms: 1 2\n"
    "tap m_btnQuckStart\n"
    "wait screen: game (layer 100\n"
    "background\n"
    "wait host: background\n"
    "foreground\n"
    "wait host: foreground\n"
    "quit\n";

bool has(const ChildProcess& p, const std::string& text) {
    return p.output().find(text) != std::string::npos;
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
    auto player = startHost(dir, "player", kPlayerConfig, kToTheGame, "assets");
    auto rival = startHost(dir, "rival", kRivalConfig, kToTheGame, "assets");
    int playerCode = player->finish(kLimitMillis * 3);
    int rivalCode = rival->finish(kLimitMillis * 3);

    EXPECT_EQ(playerCode, 0) << player->output() << player->errors();
    EXPECT_EQ(rivalCode, 0) << rival->output() << rival->errors();
    expectRoad(*player);
    expectRoad(*rival);
    EXPECT_TRUE(has(*player, "text: m_labOnline")) << player->output();
}

TEST(StartUpRoad, TheInProcessHostTakesTheSameRoad) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");
    auto host = startHost(dir, "inproc", kPlayerConfig, kToTheGame, "assets", kHostWaitSeconds,
                          true);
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
