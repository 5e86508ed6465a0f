// Two desktop hosts (the real program, each with its Java VM) at one table
// of the real local server, as two people meet there: they chat and send
// faces, the coins of a game reach every place that shows them, a peace
// answer that comes too late is refused, and a host killed mid-game is
// started again and plays the game on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DesktopRun.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::has;
using desktop_test::kLimitMillis;
using desktop_test::kPlayerConfig;
using desktop_test::kRivalConfig;
using desktop_test::LocalServerProcess;
using desktop_test::startHost;
using testing_support::TempDir;

constexpr int kSeconds = 300;

// The road from start-up to a seat. The first player's lobby is covered by
// the daily reward the server offers it, which it closes; it sits first and
// takes seat 0 (red, the first move).
const char* const kPlayerSits =
    "wait pop-up: ContinueLogin\n"
    "wait rooms: \n"
    "tap m_btnClose\n"
    "tap m_btnQuckStart\n"
    "wait board: placement\n";
const char* const kRivalSits =
    "wait rooms: \n"
    "tap m_btnQuckStart\n"
    "wait board: placement\n";

// The player starts first; the rival when the player is at the table, so the
// seats are known.
struct Table {
    TempDir dir;
    LocalServerProcess server;
    std::unique_ptr<ChildProcess> player;
    std::unique_ptr<ChildProcess> rival;

    explicit Table(const std::vector<std::string>& serverOptions = {})
        : server(dir, serverOptions) {
        if (server.ready()) server.writeAssets(dir, "assets");
    }

    void start(const std::string& playerScript, const std::string& rivalScript,
               const std::vector<std::string>& playerOptions = {},
               const std::vector<std::string>& rivalOptions = {}) {
        player = startHost(dir, "player", kPlayerConfig, playerScript, "assets", kSeconds,
                           playerOptions);
        ASSERT_TRUE(player->waitForLine("screen: game (layer 100", kLimitMillis))
            << player->output() << player->errors();
        rival = startHost(dir, "rival", kRivalConfig, rivalScript, "assets", kSeconds,
                          rivalOptions);
    }

    // Both scripts ran to their end.
    void finish() {
        std::vector<int> codes =
            ChildProcess::finishAll({player.get(), rival.get()}, (kSeconds + 60) * 1000);
        EXPECT_EQ(codes[0], 0) << player->output() << player->errors();
        EXPECT_EQ(codes[1], 0) << rival->output() << rival->errors();
    }
};

// The first line with `then` after the first line with `first`.
bool after(const ChildProcess& p, const std::string& first, const std::string& then) {
    bool seen = false;
    for (const std::string& line : p.lines()) {
        if (seen && line.find(then) != std::string::npos) return true;
        seen = seen || line.find(first) != std::string::npos;
    }
    return false;
}

// Opens the chat panel from the side menu (in its phrase mode).
const char* const kOpenChat =
    "tap m_btnSetting\n"
    "wait button: m_btnChat\n"
    "tap m_btnChat\n"
    "wait button: m_btnSend\n";

TEST(Table, AChatLineAndAFaceReachTheOtherPlayerEachWay) {
    Table table;
    ASSERT_TRUE(table.server.ready()) << table.server.errors();
    // The edit box takes at most 20 characters.
    const std::string playerScript = std::string(kPlayerSits) + "wait seat: 1 Rival\n" + kOpenChat +
                                     "say hi, says the player\n"
                                     "wait chat: the opponent says\n" +
                                     kOpenChat +
                                     "tap m_btnFace\n"
                                     "face 3\n"
                                     "wait face: the opponent's\n"
                                     "quit\n";
    const std::string rivalScript = std::string(kRivalSits) + "wait chat: the opponent says\n" +
                                    kOpenChat +
                                    "say hello from rival\n"
                                    "wait face: the opponent's\n" +
                                    kOpenChat +
                                    "tap m_btnFace\n"
                                    "face 5\n"
                                    "wait face: yours\n"
                                    "quit\n";
    table.start(playerScript, rivalScript);
    table.finish();
    for (const auto& [host, own, other] :
         {std::tuple{table.player.get(), "hi, says the player", "hello from rival"},
          std::tuple{table.rival.get(), "hello from rival", "hi, says the player"}}) {
        SCOPED_TRACE(host == table.player.get() ? "player" : "rival");
        EXPECT_TRUE(has(*host, std::string("chat: you say \"") + own + "\"")) << host->output();
        EXPECT_TRUE(has(*host, std::string("chat: the opponent says \"") + other + "\""))
            << host->output();
        EXPECT_TRUE(has(*host, "face: yours")) << host->output();
        EXPECT_TRUE(has(*host, "face: the opponent's")) << host->output();
    }
}

// The coins of the server's players file, the room's ticket and its stake.
constexpr int kPlayerCoins = 5000;
constexpr int kRivalCoins = 8000;
constexpr int kTicket = 10;
constexpr int kStake = 10;

std::string coins(const std::string& label, int n) {
    return "text: " + label + " \"" + std::to_string(n) + "\"";
}

TEST(Table, TheCoinsOfAGameReachTheGameScreenTheLobbyAndTheRankings) {
    // The player (red) never moves: its first turn times out and loses.
    Table table({"--move-seconds", "2", "--time-out-limit", "1"});
    ASSERT_TRUE(table.server.ready()) << table.server.errors();
    // After the result each closes the panel (the waiting panel shows its
    // coins), leaves for the lobby and opens the rankings. The player's
    // lobby is covered by the daily reward once more.
    const std::string playerScript = std::string(kPlayerSits) +
                                     "tap m_btnCompletePlace\n"
                                     "wait result: \n"
                                     "tap m_btnClose\n"
                                     "wait text: m_labLYXD\n"
                                     "back\n"
                                     "wait pop-up: ContinueLogin\n"
                                     "tap m_btnClose\n"
                                     "tap m_btnRank\n"
                                     "wait pop-up LobbyRank, 2 rows:\n"
                                     "quit\n";
    const std::string rivalScript = std::string(kRivalSits) +
                                    "tap m_btnCompletePlace\n"
                                    "wait result: \n"
                                    "tap m_btnClose\n"
                                    "wait text: m_labLYXD\n"
                                    "back\n"
                                    "wait screen: lobby (layer 0\n"
                                    "tap m_btnRank\n"
                                    "wait pop-up LobbyRank, 2 rows:\n"
                                    "quit\n";
    table.start(playerScript, rivalScript);
    table.finish();
    const ChildProcess& player = *table.player;
    const ChildProcess& rival = *table.rival;
    const int playerAfter = kPlayerCoins - kTicket - kStake;
    const int rivalAfter = kRivalCoins - kTicket + kStake;

    EXPECT_TRUE(has(player, "result: you lose")) << player.output();
    EXPECT_TRUE(has(rival, "result: you win")) << rival.output();
    EXPECT_TRUE(has(player, "text: m_labMyResult \"-10 coins\"")) << player.output();
    EXPECT_TRUE(has(rival, "text: m_labMyResult \"+10 coins\"")) << rival.output();
    // The ticket is charged at the start, on both seats of both screens.
    for (const ChildProcess* host : {&player, &rival}) {
        const bool isPlayer = host == &player;
        SCOPED_TRACE(isPlayer ? "player" : "rival");
        const int own = isPlayer ? kPlayerCoins : kRivalCoins;
        const int other = isPlayer ? kRivalCoins : kPlayerCoins;
        EXPECT_TRUE(has(*host, coins("m_labLYXD", own - kTicket))) << host->output();
        EXPECT_TRUE(has(*host, coins("m_labRYXD", other - kTicket))) << host->output();
        // After the result: the waiting panel, the lobby and the rankings.
        const int ownAfter = isPlayer ? playerAfter : rivalAfter;
        EXPECT_TRUE(after(*host, "result: ", coins("m_labLYXD", ownAfter))) << host->output();
        EXPECT_TRUE(after(*host, "screen: lobby (layer 0", coins("m_labYXD", ownAfter)))
            << host->output();
        EXPECT_TRUE(after(*host, "pop-up LobbyRank", "1. \"Rival\" \"" + std::to_string(rivalAfter)))
            << host->output();
        EXPECT_TRUE(after(*host, "pop-up LobbyRank", "2. \"Player\" \"" + std::to_string(playerAfter)))
            << host->output();
    }
}

// Ten moves of each side inside its own half from the starting placement
// (no stored placement: the default one), none repeated, and one more.
const char* const kOwnHalfMoves[] = {"0 5|1 4", "2 4|2 3", "4 5|3 4", "0 4|0 5", "1 3|1 2", "3 3|3 2",
                                     "4 4|4 5", "0 3|0 4", "4 3|4 4", "4 2|4 3", "1 4|1 3"};

std::string moveLines(int index) {
    const std::string move = kOwnHalfMoves[index];
    const size_t bar = move.find('|');
    return "cell " + move.substr(0, bar) + "\ncell " + move.substr(bar + 1) + "\n";
}

// The moves of one side, each on its own turn (red's at the even steps).
std::string tenMoves(bool red) {
    std::string lines;
    for (int i = 0; i < 10; ++i)
        lines += "wait board: playing, your move, step " + std::to_string(2 * i + (red ? 0 : 1)) +
                 "\n" + moveLines(i);
    return lines;
}

TEST(Table, APeaceAnswerAfterTheOfferWasFollowedByAMoveIsRefusedAndTheGameGoesOn) {
    Table table;
    ASSERT_TRUE(table.server.ready()) << table.server.errors();
    // Peace may be offered from the twentieth move on. The player offers on
    // its turn and then moves, which ends the offer; the rival's dialog is
    // still open, and its agreement then comes too late.
    const std::string playerScript = std::string(kPlayerSits) + "tap m_btnCompletePlace\n" +
                                     tenMoves(true) +
                                     "wait board: playing, your move, step 20\n"
                                     "tap m_btnQiuhe\n"
                                     "wait button: m_btnPeaceCertain\n"
                                     "tap m_btnPeaceCertain\n"
                                     "wait gone: button: m_btnPeaceCertain\n" +
                                     moveLines(10) +
                                     "wait board: playing, your move, step 22\n"
                                     "quit\n";
    const std::string rivalScript = std::string(kRivalSits) + "tap m_btnCompletePlace\n" +
                                    tenMoves(false) +
                                    "wait button: m_btnAgree\n"
                                    "wait board: playing, your move, step 21\n"
                                    "tap m_btnAgree\n"
                                    "wait gone: button: m_btnAgree\n" +
                                    moveLines(10) +
                                    "wait board: playing, the opponent's move, step 22\n"
                                    "quit\n";
    table.start(playerScript, rivalScript);
    table.finish();
    EXPECT_TRUE(has(*table.rival, "text: m_labOtherReqPeace")) << table.rival->output();
    EXPECT_NE(table.server.errors().find("no peace offer to answer"), std::string::npos)
        << table.server.errors();
    for (const ChildProcess* host : {table.player.get(), table.rival.get()})
        EXPECT_FALSE(has(*host, "result: ")) << host->output();
}

TEST(Table, AHostKilledMidGameIsStartedAgainAndPlaysTheGameOn) {
    Table table;
    ASSERT_TRUE(table.server.ready()) << table.server.errors();
    // Both are played by their automatic players, a person's pause between
    // touches; each stops after the game and waits for its result panel.
    const std::string script = "wait auto: the games are played\nwait result: \n";
    const std::vector<std::string> autoOptions = {"--auto-pause", "60", "--auto-games", "1"};
    auto with = [&](const char* seed) {
        std::vector<std::string> options = {"--auto", seed};
        options.insert(options.end(), autoOptions.begin(), autoOptions.end());
        return options;
    };
    table.start(script, script, with("11"), with("12"));
    std::string killedAt;
    ASSERT_TRUE(table.player->waitForLine("board: playing, your move, step 10", kSeconds * 1000,
                                          &killedAt))
        << table.player->output();
    table.player->kill();
    EXPECT_EQ(table.player->finish(kLimitMillis), -1);
    const std::string firstRun = table.player->output();
    // The same folder, as after a crash; the rival's clock kept running.
    table.player = startHost(table.dir, "player", kPlayerConfig, script, "assets", kSeconds,
                             with("13"));
    table.finish();
    const ChildProcess& player = *table.player;
    const ChildProcess& rival = *table.rival;
    // The game it left, not a new one: the first board of the new run is
    // of the same game at least as far as it was, and it moves on.
    std::string firstBoard;
    for (const std::string& line : player.lines())
        if (line.rfind("board: playing", 0) == 0) {
            firstBoard = line;
            break;
        }
    const int stepThen = std::stoi(killedAt.substr(killedAt.rfind("step ") + 5));
    ASSERT_NE(firstBoard.find("step "), std::string::npos) << player.output();
    EXPECT_GE(std::stoi(firstBoard.substr(firstBoard.rfind("step ") + 5)), stepThen)
        << player.output();
    EXPECT_FALSE(has(player, "board: placement")) << player.output();
    EXPECT_TRUE(after(player, "board: playing", "auto: cell ")) << player.output();
    EXPECT_TRUE(has(player, "result: ")) << player.output() << firstRun;
    EXPECT_TRUE(has(rival, "result: ")) << rival.output();
    // The rival saw the player go away and come back.
    EXPECT_TRUE(after(rival, "Player is away from the game", "Player is back in the game."))
        << rival.output();
}

}  // namespace
