// The lobby's pop-ups on the terminal: a scripted host opens each one by
// its lobby button and closes it, and each shows as a block of its rows
// (the daily reward's days, the rankings, the goods, the stored placements)
// as it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopRun.h"

namespace {

using desktop_test::has;
using desktop_test::kLimitMillis;
using desktop_test::kPlayerConfig;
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

const std::vector<Popup> kPopups = {
    {"m_btnMail", "LobbyMail", "m_btnClose", {}},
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

}  // namespace
