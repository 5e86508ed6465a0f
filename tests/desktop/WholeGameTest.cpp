// A whole game on screen: two desktop hosts (the real program, each with its
// Java VM) at one table of the real local server, each played by its
// automatic player through touches, from the lobby's quick start through
// the placement and the moves to the result; then one leaves the table and
// the other sees the seat emptied.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "DesktopRun.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::has;
using desktop_test::kLimitMillis;
using desktop_test::kPlayerConfig;
using desktop_test::kResultToReplay;
using desktop_test::kRivalConfig;
using desktop_test::LocalServerProcess;
using desktop_test::startHost;
using testing_support::TempDir;

// A random game may take a few hundred moves; each wait ends with its line.
constexpr int kGameSeconds = 900;
// Between two touches of a player: longer than a move's 0.05 s on the board,
// as a person's answer is, so the last-move marks are drawn before the next
// move takes them away.
const char* const kPause = "60";

int count(const ChildProcess& p, const std::string& text) {
    int n = 0;
    for (const std::string& line : p.lines()) n += line.find(text) != std::string::npos;
    return n;
}

TEST(WholeGame, TwoAutomaticPlayersPlayAGameToItsResultThroughTheLocalServer) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");

    // The player leaves the table after the result; the rival sees it go.
    // After its game each automatic player stops. The player closes the
    // result panel and leaves the table with the back key; the rival sees the
    // seat emptied. A wait looks at what came since the command before it:
    // "show" marks the point after which the leave must come.
    // The game wrote its replay: the viewer lists it and plays it, step by
    // step on the terminal board, paused, stepped and played to its end.
    const std::string playerScript =
        std::string("wait seat: 1 Rival\n"
                    "wait auto: the games are played\n") +
        kResultToReplay +
        "tap m_pBtnPlay\n"
        "wait replay: step 1/\n"
        "tap m_pBtnPause\n"
        "wait , paused\n"
        "tap m_pBtnNext\n"
        "wait , paused\n"
        "tap m_pBtnPlay\n"
        "wait , ended\n"
        "quit\n";
    // The rival skips its result tip with a touch beside it (the result
    // panel is shown only then, or after the tip's 5 s) and sees its result
    // before the player leaves.
    const std::string rivalScript =
        "wait seat: 0 Player\n"
        "wait text: m_pResultJump\n"
        "tap m_pAtlTotalSteps\n"
        "wait result: \n"
        "show\n"
        "wait gone: seat: 0 Player\n"
        "quit\n";
    // The player sits first and takes seat 0.
    auto player = startHost(dir, "player", kPlayerConfig, playerScript, "assets", kGameSeconds,
                            {"--auto", "11", "--auto-pause", kPause, "--auto-games", "1"});
    ASSERT_TRUE(player->waitForLine("screen: game (layer 100", kLimitMillis)) << player->output();
    auto rival = startHost(dir, "rival", kRivalConfig, rivalScript, "assets", kGameSeconds,
                           {"--auto", "12", "--auto-pause", kPause, "--auto-games", "1"});
    std::vector<int> codes =
        ChildProcess::finishAll({player.get(), rival.get()}, (kGameSeconds + 120) * 1000);

    EXPECT_EQ(codes[0], 0) << player->output() << player->errors();
    EXPECT_EQ(codes[1], 0) << rival->output() << rival->errors();
    auto boardRow = [](const std::string& line) {
        return line.size() > 5 && line[0] == ' ' && std::isdigit(static_cast<unsigned char>(line[2]));
    };
    for (const ChildProcess* host : {player.get(), rival.get()}) {
        SCOPED_TRACE(host == player.get() ? "player" : "rival");
        // The whole road, each part seen on the terminal.
        for (const char* line : {"auto: tap m_btnQuckStart",
                                 "board: placement, yours to arrange", "auto: tap m_btnCompletePlace",
                                 "board: playing, your move", "board: playing, the opponent's move",
                                 "auto: cell ", "result: "})
            EXPECT_TRUE(has(*host, line)) << line;
        EXPECT_GT(count(*host, "board: playing"), 2);
        // The daily reward the server offers the first player covers its lobby:
        // it is claimed before the quick start.
        EXPECT_EQ(has(*host, "auto: tap m_sptGetReword"), host == player.get());
        // A selection was drawn with its reachable cells, and a move with its last-move marks.
        bool reachable = false, lastMove = false;
        for (const std::string& line : host->lines()) {
            reachable |= boardRow(line) && line.find('>') != std::string::npos;
            lastMove |= boardRow(line) && line.find('{') != std::string::npos;
        }
        EXPECT_TRUE(reachable);
        EXPECT_TRUE(lastMove);
    }
    // One won and one lost, or both drew.
    bool playerWon = has(*player, "result: you win"), rivalWon = has(*rival, "result: you win");
    bool draw = has(*player, "result: a draw") && has(*rival, "result: a draw");
    EXPECT_TRUE(draw || (playerWon != rivalWon && (has(*player, "result: you lose") || has(*rival, "result: you lose"))))
        << player->output() << rival->output();
    // Each host showed who else sat at its table, and the leave reached the other.
    EXPECT_TRUE(has(*player, "seat: 1 Rival, ")) << player->output();
    EXPECT_TRUE(has(*rival, "seat: 0 Player, ")) << rival->output();
    EXPECT_TRUE(has(*rival, "gone: seat: ")) << rival->output();
    EXPECT_TRUE(has(*player, "screen: lobby (layer 0")) << player->output();
    // The replay's board was shown after each of its steps, to the last.
    int steps = 0;
    for (const std::string& line : player->lines()) steps += line.rfind("replay: step ", 0) == 0;
    int last = 0;
    for (const std::string& line : player->lines())
        if (line.rfind("replay: step ", 0) == 0 && line.find(", ended") != std::string::npos)
            last = std::atoi(line.c_str() + line.find('/') + 1);
    EXPECT_GT(last, 0) << player->output();
    EXPECT_GE(steps, last) << player->output();
    EXPECT_TRUE(has(*player, "replay: step " + std::to_string(last) + "/" + std::to_string(last)))
        << player->output();
}

}  // namespace
