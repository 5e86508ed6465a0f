// The lobby's pop-ups on the terminal: a scripted host opens each one by
// its lobby button and closes it, and each shows as a block of its rows
// (the daily reward's days, the rankings, the goods, the stored placements)
// as it opens; then rows are tapped by their number, the edit boxes typed
// into and the settings slid and switched, all through the local server.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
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

// The daily reward the server offers the first player opens by itself.
const char* const kPastTheReward =
    "wait rooms: 1 2\n"
    "wait pop-up ContinueLogin, 6 rows:\n"
    "tap m_btnClose\n"
    "wait gone: pop-up: ContinueLogin\n";

// The rows of the block under the last line that is the title, up to before.
std::vector<std::string> rowsUnder(const std::vector<std::string>& lines, const std::string& title,
                                   size_t before = std::string::npos) {
    size_t at = lines.size();
    for (size_t i = 0; i < lines.size() && i < before; ++i)
        if (lines[i] == title) at = i;
    std::vector<std::string> rows;
    for (++at; at < lines.size() && lines[at].rfind("  ", 0) == 0; ++at) rows.push_back(lines[at]);
    return rows;
}

size_t indexOf(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
}

// The local server on free ports and an asset folder naming it.
struct LocalRun {
    TempDir dir;
    LocalServerProcess server{dir};

    bool ready() {
        if (!server.ready()) return false;
        server.writeAssets(dir, "assets");
        return true;
    }
};

struct Popup {
    const char* open;   // the lobby's button
    const char* name;   // the pop-up's class
    const char* close;  // the pop-up's own button
    std::vector<std::string> rows;

    std::string block() const {
        return "pop-up " + std::string(name) + ", " + std::to_string(rows.size()) +
               (rows.size() == 1 ? " row:" : " rows:");
    }
};

// The mails come whenever the server's list does: their own test waits for them.
const std::vector<Popup> kPopups = {
    {"m_btnRank", "LobbyRank", "m_btnClose", {"  1. \"Rival\" \"8000\"", "  2. \"Player\" \"5000\""}},
    // A card shows its goods' picture (named here), its coins (1.2 ten
    // thousands) and its price.
    {"m_btnShop", "LobbyShop", "m_btnClose",
     {"  1. \"1000 coins\" \"1000\" \"Price: 1\" [m_btnBuy]",
      "  2. \"12000 coins\" \"1.2\" \"Price: 10\" [m_btnBuy]"}},
    {"m_btnHead", "SelfInfo", "m_btnClose", {}},
    {"m_btnSetting", "OptionLayer", "m_btnClose", {}},
    {"m_btnBuZheng", "SetPlacement", "m_btnOnBack",
     {"  1. \"1\" \"Placement 1\" (chosen)", "  2. \"2\" \"Placement2\""}},
    {"m_btnFuPang", "PlayBackLayer", "m_pClose", {}},
};

TEST(LobbyPopups, EachPopupOpenedByItsButtonShowsItsRowsAsABlock) {
    LocalRun run;
    ASSERT_TRUE(run.ready()) << run.server.errors();

    // The daily reward opens by itself and is the first block.
    std::string script = kPastTheReward;
    for (const Popup& p : kPopups) {
        script += std::string("tap ") + p.open + "\nwait " + p.block() + "\n";
        script += std::string("tap ") + p.close + "\nwait gone: pop-up: " + p.name + "\n";
    }
    script += "quit\n";
    auto host = startHost(run.dir, "popups", kPlayerConfig, script, "assets");
    ASSERT_EQ(host->finish(kLimitMillis * 2), 0) << host->output() << host->errors();

    const std::vector<std::string>& lines = host->lines();
    std::vector<std::string> days = rowsUnder(lines, "pop-up ContinueLogin, 6 rows:");
    ASSERT_EQ(days.size(), 6u) << host->output();
    EXPECT_EQ(days[0], "  1. \"Day 1\" \"100 coins\"");
    EXPECT_EQ(days[5].rfind("  6. \"Day 6 and later\"", 0), 0u) << days[5];
    // The claim is a picture that takes taps.
    EXPECT_TRUE(has(*host, "button: m_sptGetReword")) << host->output();
    for (const Popup& p : kPopups) {
        SCOPED_TRACE(p.open);
        EXPECT_EQ(rowsUnder(lines, p.block()), p.rows) << host->output();
    }
    // The profile shows its own coins, though the lobby shows the same line.
    size_t profile = indexOf(lines, "pop-up: SelfInfo");
    EXPECT_LT(indexOf(lines, "text: m_labYXD \"", profile),
              indexOf(lines, "pop-up SelfInfo, ", profile))
        << host->output();
    // A row's texts are in its block, not on lines of their own.
    EXPECT_FALSE(has(*host, "text: m_pLabName")) << host->output();
    EXPECT_FALSE(has(*host, "pop-up: LobbyRankItem")) << host->output();
}

TEST(LobbyPopups, AMailIsReadInItsRowAndDeletedByItsRowsButton) {
    LocalRun run;
    ASSERT_TRUE(run.ready()) << run.server.errors();

    const std::string script = std::string(kPastTheReward) +
                               "tap m_btnMail\n"
                               "wait pop-up LobbyMail, 3 rows:\n"
                               "row 4\n"
                               "wait has 3 rows\n"
                               "row 2 m_btnDel\n"
                               "wait pop-up LobbyMail, 2 rows:\n"
                               "tap m_btnClose\n"
                               "wait gone: pop-up: LobbyMail\n"
                               // Opened again, it shows the server's list.
                               "tap m_btnMail\n"
                               "wait pop-up LobbyMail, 2 rows:\n"
                               "quit\n";
    auto host = startHost(run.dir, "mail", kPlayerConfig, script, "assets");
    ASSERT_EQ(host->finish(kLimitMillis), 0) << host->output() << host->errors();

    const std::vector<std::string>& lines = host->lines();
    const char* const kMails[] = {"Welcome to Junqi!", "Log in every day",
                                  "The Veterans' room opens at 10000 coins."};
    std::vector<std::string> rows = rowsUnder(lines, "pop-up LobbyMail, 3 rows:");
    ASSERT_EQ(rows.size(), 3u) << host->output();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_EQ(rows[i].rfind("  " + std::to_string(i + 1) + ". \"", 0), 0u);
        EXPECT_NE(rows[i].find(kMails[i]), std::string::npos);
        EXPECT_NE(rows[i].find("\" [m_btnDel]"), std::string::npos);
    }
    EXPECT_TRUE(has(*host, "the list of LobbyMail has 3 rows")) << host->output();
    rows = rowsUnder(lines, "pop-up LobbyMail, 2 rows:");
    ASSERT_EQ(rows.size(), 2u) << host->output();
    EXPECT_NE(rows[0].find(kMails[0]), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find(kMails[2]), std::string::npos) << rows[1];
}

TEST(LobbyPopups, TheSettingsSlidAndSwitchedShowTheirNewStateWhenOpenedAgain) {
    LocalRun run;
    ASSERT_TRUE(run.ready()) << run.server.errors();

    const std::string script = std::string(kPastTheReward) +
                               "tap m_btnSetting\n"
                               "wait slider: m_sliderMusic \n"
                               "slide m_sliderMusic 30\n"
                               "wait slider: m_sliderMusic 30%\n"
                               "slide m_sliderBass 30\n"
                               "wait no slider m_sliderBass on stage\n"
                               "tap m_switchShock\n"
                               "wait switch: m_switchShock off\n"
                               "tap m_btnClose\n"
                               "wait gone: pop-up: OptionLayer\n"
                               "tap m_btnSetting\n"
                               "wait slider: m_sliderMusic 30%\n"
                               "wait slider: m_sliderEffects 50%\n"
                               "wait switch: m_switchShock off\n"
                               "quit\n";
    auto host = startHost(run.dir, "settings", kPlayerConfig, script, "assets");
    ASSERT_EQ(host->finish(kLimitMillis), 0) << host->output() << host->errors();
    // A value changes in place: the slider's line goes only with the pop-up.
    const std::vector<std::string>& lines = host->lines();
    EXPECT_GT(indexOf(lines, "gone: slider: m_sliderMusic"),
              indexOf(lines, "gone: pop-up: OptionLayer"))
        << host->output();
}

TEST(LobbyPopups, AHeadOutOfTheGridsViewIsDraggedIntoItAndPickedByItsRow) {
    LocalRun run;
    ASSERT_TRUE(run.ready()) << run.server.errors();

    // Three heads a row: head 15 lies below the view, head 1 above it after.
    const std::string script = std::string(kPastTheReward) +
                               "tap m_btnHead\n"
                               "wait pop-up: SelfInfo\n"
                               "tap m_btnClickHead\n"
                               "wait 1. (no text) (chosen)\n"
                               "row 15\n"
                               "wait 15. (no text) (chosen)\n"
                               "row 1\n"
                               "wait 1. (no text) (chosen)\n"
                               "quit\n";
    auto host = startHost(run.dir, "heads", kPlayerConfig, script, "assets");
    ASSERT_EQ(host->finish(kLimitMillis), 0) << host->output() << host->errors();
    // The drags began where no head lies: no other head was ever picked.
    for (const std::string& line : host->lines()) {
        if (line.find("(chosen)") == std::string::npos) continue;
        EXPECT_TRUE(line == "  1. (no text) (chosen)" || line == "  15. (no text) (chosen)")
            << line;
    }
}

// The player (seat 0) plays its part by the script; the rival sits down
// after it.
struct Table : LocalRun {
    std::unique_ptr<ChildProcess> player;
    std::unique_ptr<ChildProcess> rival;

    bool start(const std::string& playerScript, const std::string& rivalScript,
               const std::vector<std::string>& rivalOptions) {
        if (!ready()) return false;
        player = startHost(dir, "player", kPlayerConfig, playerScript, "assets");
        if (!player->waitForLine("screen: game (layer 100", kLimitMillis)) return false;
        rival = startHost(dir, "rival", kRivalConfig, rivalScript, "assets",
                          desktop_test::kHostWaitSeconds, rivalOptions);
        return true;
    }
    std::vector<int> finish() {
        return ChildProcess::finishAll({player.get(), rival.get()}, kLimitMillis * 2);
    }
    std::string outputs() const {
        return player->output() + player->errors() +
               (rival ? rival->output() + rival->errors() : "");
    }
};

TEST(LobbyPopups, ANicknameTypedIntoTheProfileIsTheOneTheServerShowsToTheRival) {
    // The player waits at the table until the rival has seen its name and gone.
    const std::string playerScript = std::string(kPastTheReward) +
                                     "tap m_btnHead\n"
                                     "wait pop-up: SelfInfo\n"
                                     "tap m_btnChangeNickname\n"
                                     "wait edit box: \"Player\"\n"
                                     "type Commander\n"
                                     "wait edit box: \"Commander\"\n"
                                     "tap m_btnOK\n"
                                     "wait text: m_labNickName \"Commander\"\n"
                                     "tap m_btnClose\n"
                                     "wait gone: pop-up: SelfInfo\n"
                                     "tap m_btnQuckStart\n"
                                     "wait seat: 1 Rival\n"
                                     "wait Rival is away from the game\n"
                                     "quit\n";
    const std::string rivalScript =
        "wait rooms: 1 2\n"
        "tap m_btnQuckStart\n"
        "wait seat: 0 Commander, playing\n"
        "quit\n";
    Table table;
    ASSERT_TRUE(table.start(playerScript, rivalScript, {})) << table.outputs();
    std::vector<int> codes = table.finish();
    EXPECT_EQ(codes[0], 0) << table.outputs();
    EXPECT_EQ(codes[1], 0) << table.outputs();
    // The lobby and the profile show the name the profile service took.
    EXPECT_TRUE(has(*table.player, "text: m_labNickname \"Commander\"")) << table.outputs();
}

// The own half of each board printed under a title starting with the text,
// without its marks, each one only when it differs from the one before.
std::vector<std::string> ownHalves(const std::vector<std::string>& lines,
                                   const std::string& title) {
    std::vector<std::string> halves;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(title, 0) != 0) continue;
        std::string half;
        for (size_t at = i + 1; at < lines.size() && lines[at].rfind(" ", 0) == 0; ++at) {
            const std::string& row = lines[at];
            if (row.size() < 4 || !std::isdigit(static_cast<unsigned char>(row[2])) ||
                row[1] != ' ' || row[2] > '5')
                continue;
            std::string plain = row;
            for (char& ch : plain)
                if (std::string("[]<>{}").find(ch) != std::string::npos) ch = ' ';
            half += plain + "\n";
        }
        if (!half.empty() && (halves.empty() || halves.back() != half)) halves.push_back(half);
    }
    return halves;
}

TEST(LobbyPopups, AStoredPlacementChosenByItsRowIsTheOneTheGameStartsWith) {
    // Two pieces exchanged and the placement saved under a typed name; then
    // the list dialog uses the system placement, and then the saved one,
    // each chosen by its row, and the placement is sent.
    const std::string playerScript = std::string(kPastTheReward) +
                                     "tap m_btnQuckStart\n"
                                     "wait board: placement, yours to arrange\n"
                                     "cell 0 1\n"
                                     "cell 2 1\n"
                                     "wait board: placement, yours to arrange\n"
                                     "tap m_btnSavePlace\n"
                                     "wait pop-up: SavePlacement\n"
                                     "type Mine\n"
                                     "wait edit box: \"Mine\"\n"
                                     "tap m_btnCertain\n"
                                     "wait gone: pop-up: SavePlacement\n"
                                     "tap m_btnLoadPlace\n"
                                     "wait pop-up GamePlacement, 2 rows:\n"
                                     "row 2\n"
                                     "wait 2. \"2.    Mine\" (chosen)\n"
                                     "row 1\n"
                                     "wait 1. \"1.    Placement 1\" (chosen)\n"
                                     "tap m_btnSave\n"
                                     "wait gone: pop-up: GamePlacement\n"
                                     "tap m_btnLoadPlace\n"
                                     "wait pop-up GamePlacement, 2 rows:\n"
                                     "row 2\n"
                                     "wait 2. \"2.    Mine\" (chosen)\n"
                                     "tap m_btnSave\n"
                                     "wait gone: pop-up: GamePlacement\n"
                                     "tap m_btnCompletePlace\n"
                                     "wait board: playing\n"
                                     "quit\n";
    // The rival places by its automatic player and leaves once the game runs.
    const std::string rivalScript =
        "wait seat: 0 Player\n"
        "wait game: playing\n"
        "quit\n";
    Table table;
    ASSERT_TRUE(table.start(playerScript, rivalScript, {"--auto", "12", "--auto-pause", "60"}))
        << table.outputs();
    std::vector<int> codes = table.finish();
    ASSERT_EQ(codes[0], 0) << table.outputs();

    const std::vector<std::string>& lines = table.player->lines();
    EXPECT_EQ(
        rowsUnder(lines, "pop-up GamePlacement, 2 rows:"),
        (std::vector<std::string>{"  1. \"1.    Placement 1\"", "  2. \"2.    Mine\" (chosen)"}))
        << table.outputs();
    // The system placement, the exchanged one, the system one used, the
    // stored one used.
    std::vector<std::string> placed = ownHalves(lines, "board: placement");
    ASSERT_EQ(placed.size(), 4u) << table.outputs();
    EXPECT_NE(placed[0], placed[1]);
    EXPECT_EQ(placed[2], placed[0]);
    EXPECT_EQ(placed[3], placed[1]);
    // The game starts with the placement the server was sent.
    std::vector<std::string> playing = ownHalves(lines, "board: playing");
    ASSERT_FALSE(playing.empty()) << table.outputs();
    EXPECT_EQ(playing.front(), placed[1]) << table.outputs();
}

}  // namespace
