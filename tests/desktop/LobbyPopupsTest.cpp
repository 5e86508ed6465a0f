// The lobby's pop-ups on the terminal: a scripted host opens each one by
// its lobby button and closes it, and each shows as a block of its rows
// (the daily reward's days, the rankings, the stored placements) as it opens.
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
    {"m_btnHead", "SelfInfo", "m_btnClose", {}},
    {"m_btnSetting", "OptionLayer", "m_btnClose", {}},
    {"m_btnBuZheng", "SetPlacement", "m_btnOnBack", {"  1. \"Placement 1\"", "  2. \"Placement2\""}},
    {"m_btnFuPang", "PlayBackLayer", "m_pClose", {}},
};

TEST(LobbyPopups, EachPopupOpenedByItsButtonShowsItsRowsAsABlock) {
    TempDir dir;
    LocalServerProcess server(dir);
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");

    // The daily reward opens by itself and is the first block.
    std::string script =
        "wait rooms: 1 2\n"
        "wait pop-up ContinueLogin, 6 rows:\n"
        "tap m_btnClose\n"
        "wait gone: pop-up: ContinueLogin\n";
    for (const Popup& p : kPopups) {
        script += std::string("tap ") + p.open + "\nwait " + p.block() + "\n";
        script += std::string("tap ") + p.close + "\nwait gone: pop-up: " + p.name + "\n";
    }
    script += "quit\n";
    auto host = startHost(dir, "popups", kPlayerConfig, script, "assets");
    ASSERT_EQ(host->finish(kLimitMillis * 2), 0) << host->output() << host->errors();

    const std::vector<std::string>& lines = host->lines();
    auto rowsAfter = [&lines](const std::string& title) {
        std::vector<std::string> rows;
        size_t at = 0;
        while (at < lines.size() && lines[at] != title) ++at;
        for (++at; at < lines.size() && lines[at].rfind("  ", 0) == 0; ++at) rows.push_back(lines[at]);
        return rows;
    };
    std::vector<std::string> days = rowsAfter("pop-up ContinueLogin, 6 rows:");
    ASSERT_EQ(days.size(), 6u) << host->output();
    EXPECT_EQ(days[0], "  1. \"Day 1\" \"100 coins\"");
    EXPECT_EQ(days[5].rfind("  6. \"Day 6 and later\"", 0), 0u) << days[5];
    for (const Popup& p : kPopups) {
        SCOPED_TRACE(p.open);
        EXPECT_EQ(rowsAfter(p.block()), p.rows) << host->output();
    }
    // A row's texts are in its block, not on lines of their own.
    EXPECT_FALSE(has(*host, "text: m_pLabName")) << host->output();
    EXPECT_FALSE(has(*host, "pop-up: LobbyRankItem")) << host->output();
}

}  // namespace
