/*
 * Checks the parser that turns a line of text into a HostCommand, the queue that hands commands
 * between threads, and the output log a caller can wait on. The parser tests compare fields with
 * expected values. The queue and output tests each let a second thread supply what the first waits
 * for, so they need no sleeps.
 */
#include "HostCommand.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>

#include "ChessTypes.h"
#include "HostOutput.h"

namespace {

using Kind = HostCommand::Kind;

// An input line and the fields parse must give for it. text holds the argument, or the error
// message for Kind::Bad; code holds the row number, percent, piece or face.
struct Case {
    const char* line;
    Kind kind;
    const char* text;
    int code;
    int x;
    int y;
};

// Limits are tried on both sides: row 999 passes, row 1000 is refused. Blanks at the ends and a
// trailing \r are dropped, while "type my placement" keeps its inner space.
TEST(HostCommand, ParsesEachCommandAndRefusesMalformedOnes) {
    const char* const kRowBad =
        "row needs the row's number (1-999), and may name a button of the row";
    const char* const kSlideBad = "slide needs a slider's name and a percent 0-100";
    const Case cases[] = {
        {"", Kind::None, "", 0, 0, 0},
        {"   # a comment", Kind::None, "", 0, 0, 0},
        {"tap m_btnQuckStart", Kind::Tap, "m_btnQuckStart", 0, 0, 0},
        {"  tap   m_btnOK  \r", Kind::Tap, "m_btnOK", 0, 0, 0},
        {"tap", Kind::Bad, "tap needs a text", 0, 0, 0},
        {"row 2", Kind::Row, "", 2, 0, 0},
        {"row 12 m_btnDel", Kind::Row, "m_btnDel", 12, 0, 0},
        {"row 999", Kind::Row, "", 999, 0, 0},
        {"row", Kind::Bad, kRowBad, 0, 0, 0},
        {"row 0", Kind::Bad, kRowBad, 0, 0, 0},
        {"row 1000", Kind::Bad, kRowBad, 0, 0, 0},
        {"row two", Kind::Bad, kRowBad, 0, 0, 0},
        {"row 2 m_btnDel now", Kind::Bad, kRowBad, 0, 0, 0},
        {"type Commander  ", Kind::Type, "Commander", 0, 0, 0},
        {"type my placement", Kind::Type, "my placement", 0, 0, 0},
        {"type", Kind::Bad, "type needs a text", 0, 0, 0},
        {"slide m_sliderMusic 30", Kind::Slide, "m_sliderMusic", 30, 0, 0},
        {"slide m_sliderMusic 0", Kind::Slide, "m_sliderMusic", 0, 0, 0},
        {"slide m_sliderMusic 100", Kind::Slide, "m_sliderMusic", 100, 0, 0},
        {"slide m_sliderMusic 101", Kind::Bad, kSlideBad, 0, 0, 0},
        {"slide m_sliderMusic -1", Kind::Bad, kSlideBad, 0, 0, 0},
        {"slide m_sliderMusic", Kind::Bad, kSlideBad, 0, 0, 0},
        {"slide 30", Kind::Bad, kSlideBad, 0, 0, 0},
        {"slide m_sliderMusic 30 40", Kind::Bad, kSlideBad, 0, 0, 0},
        {"cell 4 11", Kind::Cell, "", 0, 4, 11},
        {"cell 0 0", Kind::Cell, "", 0, 0, 0},
        {"cell 5 0", Kind::Bad, "cell needs a column 0-4 and a row 0-11", 0, 0, 0},
        {"cell 0 12", Kind::Bad, "cell needs a column 0-4 and a row 0-11", 0, 0, 0},
        {"cell -1 3", Kind::Bad, "cell needs a column 0-4 and a row 0-11", 0, 0, 0},
        {"cell 1 2 3", Kind::Bad, "cell needs a column 0-4 and a row 0-11", 0, 0, 0},
        {"cell 1x 2", Kind::Bad, "cell needs a column 0-4 and a row 0-11", 0, 0, 0},
        {"pick EN", Kind::Pick, "", CHESS_GONGBING, 0, 0},
        {"pick 13", Kind::Bad, "pick needs a piece: two letters (EN) or a code 1-12", 0, 0, 0},
        {"pick", Kind::Bad, "pick needs a piece: two letters (EN) or a code 1-12", 0, 0, 0},
        {"say good game  ", Kind::Say, "good game", 0, 0, 0},
        {"say", Kind::Bad, "say needs a text", 0, 0, 0},
        {"face 3", Kind::Face, "", 3, 0, 0},
        {"face 13", Kind::Bad, "face needs a number 1-12", 0, 0, 0},
        {"face", Kind::Bad, "face needs a number 1-12", 0, 0, 0},
        {"back", Kind::Back, "", 0, 0, 0},
        {"back now", Kind::Bad, "back takes nothing after it", 0, 0, 0},
        {"background", Kind::Background, "", 0, 0, 0},
        {"foreground", Kind::Foreground, "", 0, 0, 0},
        {"show", Kind::Show, "", 0, 0, 0},
        {"quit", Kind::Quit, "", 0, 0, 0},
        {"help", Kind::Help, "", 0, 0, 0},
        {"wait screen: lobby (layer 0", Kind::Wait, "screen: lobby (layer 0", 0, 0, 0},
        {"wait", Kind::Bad, "wait needs a text", 0, 0, 0},
        {"jump", Kind::Bad, "unknown command \"jump\" (help lists them)", 0, 0, 0},
    };
    for (const Case& c : cases) {
        HostCommand command = HostCommand::parse(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
        // The code of a refused line is left open, so the table's 0 is not compared. x and y are
        // compared even then: "cell 5 0" must leave x at 0.
        if (command.kind != Kind::Bad) {
            EXPECT_EQ(command.code, c.code) << c.line;
        }
        EXPECT_EQ(command.x, c.x) << c.line;
        EXPECT_EQ(command.y, c.y) << c.line;
    }
}

// The help names every command the parser knows.
TEST(HostCommand, TheHelpNamesEveryCommand) {
    // Split at whitespace, a command counts only where it stands as its own word, so "background"
    // does not vouch for "back".
    std::istringstream help(HostCommand::helpText());
    std::set<std::string> words;
    for (std::string word; help >> word;) words.insert(word);
    for (const char* word : {"tap", "row", "type", "slide", "cell", "pick", "say", "face", "back",
                             "background", "foreground", "show", "wait", "quit", "help"}) {
        // A bare "tap" still parses as Kind::Bad for want of a text, so the message is checked,
        // not the kind. rfind from position 0 matches only at the start.
        EXPECT_EQ(HostCommand::parse(word).text.rfind("unknown command", 0), std::string::npos)
            << word;
        EXPECT_EQ(words.count(word), 1u) << word;
    }
}

TEST(CommandQueue, AWaitEndsAtOnceWhenACommandIsPushedFromAnotherThread) {
    CommandQueue queue;
    // The deadline is far off so that only the push can end the wait in good time. The push may
    // come before or during the wait; both must return true.
    auto farAway = std::chrono::steady_clock::now() + std::chrono::hours(1);
    std::thread pusher([&] { queue.push(HostCommand::parse("back")); });
    EXPECT_TRUE(queue.waitUntil(farAway));
    // Joined before the ASSERT below: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable terminates the program.
    pusher.join();
    HostCommand taken;
    ASSERT_TRUE(queue.take(&taken));
    EXPECT_EQ(taken.kind, Kind::Back);
    EXPECT_FALSE(queue.take(&taken));
    // Nothing queued: the wait ends when the time comes.
    EXPECT_FALSE(queue.waitUntil(std::chrono::steady_clock::now()));
}

TEST(HostOutput, AWaitFindsALineFromItsCursorOnAndMovesPastIt) {
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    HostOutput output(sink);
    output.line("screen: loading (LoadingScene)");
    output.line("login: online");
    size_t cursor = 0;
    EXPECT_TRUE(output.waitFor("login:", std::chrono::milliseconds(0), &cursor));
    EXPECT_EQ(cursor, 2u);
    // The same line is not found twice from past it.
    EXPECT_FALSE(output.waitFor("login:", std::chrono::milliseconds(0), &cursor));

    std::thread later([&] { output.line("screen: lobby (layer 0, StartLobbyLayer)"); });
    // The search starts at index 2, where the new line lands whether it is printed before or
    // during the wait. Two minutes is only the upper bound.
    EXPECT_TRUE(output.waitFor("screen: lobby", std::chrono::minutes(2), &cursor));
    later.join();
    EXPECT_EQ(output.count(), 3u);
    std::fclose(sink);
}

}  // namespace
