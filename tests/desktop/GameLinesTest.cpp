// What the terminal tells a player about a game, through the real desktop
// host (with its Java VM) and the real local server: every tap on the board
// that changes nothing is answered by the one line that says why; the game's
// start says the player's colour; every encounter is told from each side;
// the result and the board the game ended with stay the last game lines; and
// the replay's board draws the player's own pieces in capitals whatever
// their colour.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "ChessTypes.h"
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

// From the start-up to the lobby's quick start; the daily reward the server
// offers the first player covers its lobby and is closed first.
const char* const kToTheTable =
    "wait screen: lobby (layer 0\n"
    "wait login: online\n"
    "wait rooms: 1 2\n";

// One tap that changes nothing: the touches that put the screen in a known
// state first (each with what it waits for), the tap, and the start of its
// answer. The cells are those of the default placement every fresh player
// has: row 0 "CO LT MN FL MN", row 4 "BG () CP () BM", row 5 "MG EN CP LT MG".
struct TapCase {
    const char* when;
    const char* setup;
    const char* tap;
    const char* answer;
};

const TapCase kBeforeTheGame[] = {
    {"waiting at the table", "", "cell 0 0", "cell 0 0: the game has not started"},
};
const TapCase kPlacement[] = {
    {"the opponent's half", "", "cell 0 8", "cell 0 8: not your piece"},
    {"a camp", "", "cell 1 2", "cell 1 2: a camp stays empty"},
    {"the flag to the front", "cell 3 0\nwait [FL]\n", "cell 0 5",
     "cell 0 5: no swap, the flag only changes places with the piece in the other headquarters"},
    {"a mine to the front", "cell 2 0\nwait [MN]\n", "cell 1 5",
     "cell 1 5: no swap, a mine stays in rows 0 and 1"},
    {"a bomb to the front", "cell 4 4\nwait [BM]\n", "cell 0 5",
     "cell 0 5: no swap, a bomb may not stand in row 5"},
};
const TapCase kOwnTurn[] = {
    {"an opponent's piece", "", "cell 0 6", "cell 0 6: not your piece"},
    {"an empty camp", "", "cell 1 2", "cell 1 2: no piece there"},
    {"a mine", "", "cell 2 0", "cell 2 0: your mine cannot move"},
    {"a piece in a headquarters", "", "cell 1 0",
     "cell 1 0: your lieutenant stands in a headquarters"},
    {"an unreachable cell", "cell 0 5\nwait [MG]\n", "cell 4 0",
     "cell 4 0: your major general at 0 5 cannot reach that cell"},
    {"the selected piece again", "cell 0 5\nwait [MG]\n", "cell 0 5",
     "cell 0 5: your major general at 0 5 is selected already"},
};
const TapCase kTheirTurn[] = {
    {"the opponent's turn", "", "cell 1 4", "cell 1 4: not your turn"},
};

void addCases(const TapCase* begin, const TapCase* end, std::string* script,
              std::vector<const TapCase*>* all) {
    for (const TapCase* c = begin; c != end; ++c) {
        *script += std::string(c->setup) + c->tap + "\nwait " + c->answer + "\n";
        all->push_back(c);
    }
}

template <size_t N>
void addCases(const TapCase (&cases)[N], std::string* script, std::vector<const TapCase*>* all) {
    addCases(cases, cases + N, script, all);
}

// The lines of a host that answer a tap on a cell ("cell 2 0: ...").
std::vector<std::string> tapAnswers(const ChildProcess& host) {
    static const std::regex answer("cell [0-4] [0-9]+: .*");
    std::vector<std::string> found;
    for (const std::string& line : host.lines())
        if (std::regex_match(line, answer)) found.push_back(line);
    return found;
}

TEST(GameLines, EveryTapThatChangesNothingSaysWhy) {
    TempDir dir;
    // Neither clock runs out while the taps are answered: the rival never moves.
    LocalServerProcess server(dir, {"--placement-seconds", "600", "--move-seconds", "600"});
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");

    // The player sits first (seat 0, red, the first to move); a quick start
    // is ready at once, so the rival comes only after the tap at the empty
    // table is answered, and the game starts when it sits. Each later tap
    // waits for the screen to be where its case needs it: the rival has
    // placed and its tip has gone; play has begun and its tip has gone; the
    // player's move went out and the rival, which never moves, is to move.
    // At the end the player's chat line tells the rival it may go.
    std::vector<const TapCase*> cases;
    std::string player = kToTheTable;
    player +=
        "wait pop-up: ContinueLogin\n"
        "tap m_btnClose\n"
        "wait gone: pop-up: ContinueLogin\n"
        "tap m_btnQuckStart\n"
        "wait game: waiting\n";
    addCases(kBeforeTheGame, &player, &cases);
    player +=
        "wait board: placement, yours to arrange\n"
        "wait gone: text: m_pEnemyFinishPlacement\n";
    addCases(kPlacement, &player, &cases);
    player +=
        "tap m_btnCompletePlace\n"
        "wait board: playing, your move\n"
        "wait gone: tip: the game starts\n";
    addCases(kOwnTurn, &player, &cases);
    // The major general is selected: it goes into the camp beside it.
    player +=
        "cell 1 4\n"
        "wait board: playing, the opponent's move\n";
    addCases(kTheirTurn, &player, &cases);
    player +=
        "tap m_btnSetting\n"
        "wait button: m_btnChat\n"
        "tap m_btnChat\n"
        "wait pop-up: ChatCombineLayer\n"
        "say done\n"
        "wait chat: you say \"done\"\n"
        "quit\n";
    const std::string rival = std::string(kToTheTable) +
                              "tap m_btnQuckStart\n"
                              "wait board: placement, yours to arrange\n"
                              "tap m_btnCompletePlace\n"
                              "wait board: playing, the opponent's move\n"
                              "wait chat: the opponent says \"done\"\n"
                              "quit\n";
    auto playerHost = startHost(dir, "player", kPlayerConfig, player, "assets");
    ASSERT_TRUE(playerHost->waitForLine(kBeforeTheGame[0].answer, kLimitMillis))
        << playerHost->output();
    auto rivalHost = startHost(dir, "rival", kRivalConfig, rival, "assets");
    std::vector<int> codes =
        ChildProcess::finishAll({playerHost.get(), rivalHost.get()}, kLimitMillis * 4);
    EXPECT_EQ(codes[0], 0) << playerHost->output() << playerHost->errors();
    EXPECT_EQ(codes[1], 0) << rivalHost->output() << rivalHost->errors();

    // Each case had its line (the script waited for it); the taps that did
    // something (a piece picked up, the move) had none.
    std::vector<std::string> answers = tapAnswers(*playerHost);
    ASSERT_EQ(answers.size(), cases.size()) << playerHost->output();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i]->when);
        EXPECT_EQ(answers[i].rfind(cases[i]->answer, 0), 0u) << answers[i];
    }
    EXPECT_TRUE(tapAnswers(*rivalHost).empty()) << rivalHost->output();
    EXPECT_TRUE(has(*playerHost, "colour: you play red, the opponent blue"))
        << playerHost->output();
    EXPECT_TRUE(has(*rivalHost, "colour: you play blue, the opponent red")) << rivalHost->output();
}

// An encounter as one side told it: who attacked, who stood, the target
// cell in that side's view and the piece of its own it named.
struct Encounter {
    bool ownAttack;
    enum Outcome { AttackerStands, DefenderStands, BothRemoved } outcome;
    int x;
    int y;
    std::string ownPiece;
};

// The encounter lines of a host, parsed; a line of another form fails.
std::vector<Encounter> encounters(const ChildProcess& host) {
    const std::string piece = "([a-z ]+)";
    const std::string cell = "([0-4]) ([0-9]+)";
    const struct {
        std::regex form;
        bool ownAttack;
        Encounter::Outcome outcome;
        int ownGroup;  // of the own piece's name; the target cell follows its "at"
        int cellGroup;
    } forms[] = {
        {std::regex("your " + piece + " took their " + piece + " at " + cell), true,
         Encounter::AttackerStands, 1, 3},
        {std::regex("your " + piece + " was taken by their " + piece + " at " + cell), true,
         Encounter::DefenderStands, 1, 3},
        {std::regex("your " + piece + " and their " + piece + " at " + cell + " were both removed"),
         true, Encounter::BothRemoved, 1, 3},
        {std::regex("their " + piece + " from " + cell + " took your " + piece + " at " + cell),
         false, Encounter::AttackerStands, 4, 5},
        {std::regex("your " + piece + " at " + cell + " took their " + piece + " from " + cell),
         false, Encounter::DefenderStands, 1, 2},
        {std::regex("their " + piece + " from " + cell + " and your " + piece + " at " + cell +
                    " were both removed"),
         false, Encounter::BothRemoved, 4, 5},
    };
    std::vector<Encounter> found;
    const std::string prefix = "encounter: ";
    for (const std::string& line : host.lines()) {
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string text = line.substr(prefix.size());
        bool parsed = false;
        for (const auto& f : forms) {
            std::smatch m;
            if (!std::regex_match(text, m, f.form)) continue;
            found.push_back({f.ownAttack, f.outcome, std::stoi(m[f.cellGroup]),
                             std::stoi(m[f.cellGroup + 1]), m[f.ownGroup]});
            parsed = true;
            break;
        }
        EXPECT_TRUE(parsed) << line;
    }
    return found;
}

// The rows of the board printed under the first line that starts with the
// title: row y at index y, each the two letters of its five cells.
std::vector<std::vector<std::string>> boardAfter(const ChildProcess& host,
                                                 const std::string& title) {
    const std::vector<std::string>& lines = host.lines();
    size_t at = 0;
    while (at < lines.size() && lines[at].rfind(title, 0) != 0) ++at;
    std::vector<std::vector<std::string>> rows(kBoardHeight);
    // The title, the column numbers, rows 11 to 6, the line between the halves, rows 5 to 0.
    if (at + 15 > lines.size()) return {};
    for (int y = 0; y < kBoardHeight; ++y) {
        std::string line = lines[at + (y >= kOwnHalfRows ? 13 - y : 14 - y)];
        line.resize(5 + 4 * kBoardWidth, ' ');
        for (int x = 0; x < kBoardWidth; ++x) rows[y].push_back(line.substr(6 + 4 * x, 2));
    }
    return rows;
}

// The player sits second this time and plays blue: its encounters are the
// rival's seen from the other side, and its replay has blue in capitals.
TEST(GameLines, EncountersAreToldFromEachSideAndTheResultStays) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");

    // After its game the player closes the result, leaves the table and
    // opens the replay of the game at its first step; the rival prints its
    // stage again after its result and leaves.
    const std::string playerScript = std::string(
                                         "wait seat: 0 Rival\n"
                                         "wait auto: the games are played\n") +
                                     kResultToReplay + "quit\n";
    const std::string rivalScript =
        "wait seat: 1 Player\n"
        "wait result: \n"
        "show\n"
        "quit\n";
    auto rival = startHost(dir, "rival", kRivalConfig, rivalScript, "assets", kGameSeconds,
                           {"--auto", "21", "--auto-pause", "60", "--auto-games", "1"});
    ASSERT_TRUE(rival->waitForLine("screen: game (layer 100", kLimitMillis)) << rival->output();
    auto player = startHost(dir, "player", kPlayerConfig, playerScript, "assets", kGameSeconds,
                            {"--auto", "22", "--auto-pause", "60", "--auto-games", "1"});
    std::vector<int> codes =
        ChildProcess::finishAll({player.get(), rival.get()}, (kGameSeconds + 120) * 1000);
    ASSERT_EQ(codes[0], 0) << player->output() << player->errors();
    ASSERT_EQ(codes[1], 0) << rival->output() << rival->errors();

    EXPECT_TRUE(has(*player, "colour: you play blue, the opponent red")) << player->output();
    EXPECT_TRUE(has(*rival, "colour: you play red, the opponent blue")) << rival->output();

    // Every encounter on both terminals, in the same order: one side's
    // attack is the other's defence, the same outcome, the same cell turned
    // round; each names its own piece by its rank.
    std::vector<Encounter> mine = encounters(*player), theirs = encounters(*rival);
    ASSERT_FALSE(mine.empty()) << player->output();
    ASSERT_EQ(mine.size(), theirs.size()) << player->output() << rival->output();
    for (size_t i = 0; i < mine.size(); ++i) {
        SCOPED_TRACE("encounter " + std::to_string(i + 1));
        EXPECT_NE(mine[i].ownAttack, theirs[i].ownAttack);
        EXPECT_EQ(mine[i].outcome, theirs[i].outcome);
        EXPECT_EQ(mine[i].x, kBoardWidth - 1 - theirs[i].x);
        EXPECT_EQ(mine[i].y, kBoardHeight - 1 - theirs[i].y);
        EXPECT_NE(mine[i].ownPiece, "piece");
        EXPECT_NE(theirs[i].ownPiece, "piece");
    }
    // A flag shown is told on both sides, the same cell turned round.
    const std::regex theirFlag("flag: their flag is shown at ([0-4]) ([0-9]+)");
    for (const auto& [seen, other] :
         {std::make_pair(player.get(), rival.get()), std::make_pair(rival.get(), player.get())}) {
        for (const std::string& line : seen->lines()) {
            std::smatch m;
            if (!std::regex_match(line, m, theirFlag)) continue;
            const std::string ours =
                "flag: your flag at " + std::to_string(kBoardWidth - 1 - std::stoi(m[1])) + " " +
                std::to_string(kBoardHeight - 1 - std::stoi(m[2])) + " is shown to the opponent";
            EXPECT_TRUE(has(*other, ours)) << line;
        }
    }

    // The result and the board the game ended with are the last game lines:
    // until the player leaves the table no other board follows the result
    // ("show" prints that same board again).
    for (const ChildProcess* host : {player.get(), rival.get()}) {
        SCOPED_TRACE(host == player.get() ? "player" : "rival");
        const std::vector<std::string>& lines = host->lines();
        size_t result = 0;
        while (result < lines.size() && lines[result].rfind("result: ", 0) != 0) ++result;
        ASSERT_LT(result, lines.size()) << host->output();
        std::string lastBoard;
        for (size_t i = 0; i < result; ++i)
            if (lines[i].rfind("board: ", 0) == 0) lastBoard = lines[i];
        EXPECT_EQ(lastBoard.rfind("board: the game is over, step ", 0), 0u) << lastBoard;
        EXPECT_NE(lastBoard, "board: the game is over, step 0");
        int again = 0;
        for (size_t i = result; i < lines.size() && lines[i].rfind("screen: lobby", 0) != 0; ++i) {
            if (lines[i].rfind("board: ", 0) != 0) continue;
            EXPECT_EQ(lines[i], lastBoard) << "after the result";
            ++again;
        }
        EXPECT_EQ(again, host == rival.get() ? 1 : 0) << host->output();
    }

    // The replay's first step: the player's blue pieces in capitals below,
    // the rival's red ones in small letters above.
    std::vector<std::vector<std::string>> replay = boardAfter(*player, "replay: step 0/");
    ASSERT_FALSE(replay.empty()) << player->output();
    int own = 0, other = 0;
    for (int y = 0; y < kBoardHeight; ++y) {
        for (const std::string& cell : replay[y]) {
            if (!std::isalpha(static_cast<unsigned char>(cell[0]))) continue;
            const bool capitals = std::isupper(static_cast<unsigned char>(cell[0])) != 0;
            EXPECT_EQ(capitals, y < kOwnHalfRows) << "row " << y << ": " << cell;
            (capitals ? own : other) += 1;
        }
    }
    EXPECT_EQ(own, 25) << player->output();
    EXPECT_EQ(other, 25) << player->output();
}

}  // namespace
