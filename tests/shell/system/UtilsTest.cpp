/*
 * Table-driven checks of the free helpers for number text, dates, UTF-8-aware cutting, splitting
 * and trimming. Helpers that depend on the time run under ScopedTimeZone and ScopedClock, which
 * change process-wide state and undo it when the scope ends. The cutting helpers measure text by
 * display width and not by bytes, so their rows mix ASCII with three-byte characters.
 */
#include "Utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Clock.h"

namespace {

// Fixes the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied before setenv(), which may invalidate the pointer from getenv().
        if (const char* old = std::getenv("TZ")) m_old = old, m_had = true;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_had) {
            setenv("TZ", m_old.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string m_old;
    // Tells a TZ that was unset from one that was set to an empty text; the two are restored
    // differently.
    bool m_had = false;
};

class ScopedClock {
public:
    explicit ScopedClock(long long millis) {
        engine::setMillisClock([millis] { return static_cast<int64_t>(millis); });
    }
    ~ScopedClock() { engine::setMillisClock(nullptr); }
};

TEST(UtilsTest, NumbersToText) {
    EXPECT_EQ(int2string(0), "0");
    EXPECT_EQ(int2string(-42), "-42");
    EXPECT_EQ(int2string(INT_MIN), "-2147483648");
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would show.
    EXPECT_EQ(llong2string(9007199254740993LL), "9007199254740993");
    EXPECT_EQ(llong2string(LLONG_MIN), "-9223372036854775808");
}

// Leading blanks are skipped, reading stops at the first character that does not fit, no digits
// give 0, and values out of range are clamped to the int limits.
TEST(UtilsTest, String2int) {
    const std::vector<std::pair<std::string, int>> rows = {
        {"42", 42},
        {"  42abc", 42},
        {"-7", -7},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"12.9", 12},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(string2int(text), value) << text;
}

TEST(UtilsTest, LowToUpperChangesOnlyAsciiLetters) {
    EXPECT_EQ(lowToUpper("abc-XYZ_09"), "ABC-XYZ_09");
    // The literal is split because a hex escape takes in every hex digit after it: "\xad" followed
    // directly by "a" would be read as one escape.
    EXPECT_EQ(lowToUpper("\xe4\xb8\xad"
                         "a"),
              "\xe4\xb8\xad"
              "A");
    EXPECT_EQ(lowToUpper(""), "");
}

TEST(UtilsTest, RandomStaysInItsRange) {
    srand48(1);
    for (int i = 0; i < 10000; ++i) {
        double r = random(2.0, 5.0);
        ASSERT_GE(r, 2.0);
        ASSERT_LT(r, 5.0);
    }
    // The upper bound is excluded, except that an empty range gives back its single value.
    EXPECT_EQ(random(3.0, 3.0), 3.0);
}

TEST(UtilsTest, Time2strFollowsTheTimeZone) {
    struct Row {
        const char* zone;
        long seconds;
        const char* text;
    };
    // POSIX zone offsets count hours west of Greenwich, so "CST-8" is eight hours ahead of UTC and
    // "EST5" five behind: second 0 reads 08:00 in one and 19:00 of the day before in the other.
    const std::vector<Row> rows = {
        {"UTC0", 0, "1970-01-01 00:00:00"},         {"UTC0", 1417811467, "2014-12-05 20:31:07"},
        {"UTC0", 951782400, "2000-02-29 00:00:00"}, {"CST-8", 0, "1970-01-01 08:00:00"},
        {"EST5", 0, "1969-12-31 19:00:00"},         {"UTC0", -1, "1969-12-31 23:59:59"},
    };
    for (const auto& row : rows) {
        ScopedTimeZone zone(row.zone);
        EXPECT_EQ(time2str(row.seconds), row.text) << row.zone << " " << row.seconds;
    }
    // With a 64-bit long this lies in a year that struct tm cannot hold, and the answer is an
    // empty text.
    EXPECT_EQ(time2str(LONG_MAX), "");
}

TEST(UtilsTest, CurrentTimeReadsTheEngineClock) {
    ScopedTimeZone zone("UTC0");
    ScopedClock clock(1417811467123LL);
    // All four readings come from this one instant: milliseconds as they are, seconds with the 123
    // dropped, then date and time of day in the zone set above.
    EXPECT_EQ(getCurrentTime(), 1417811467123LL);
    EXPECT_EQ(gettime(), 1417811467L);
    EXPECT_EQ(getData(), "2014-12-05");
    EXPECT_EQ(getHourMinute(), "20:31");
}

// The length is the number of leading one bits, with a minimum of 1: 0xe4 is 11100100 and gives 3,
// while the continuation byte 0x80 gives 1.
TEST(UtilsTest, BytesOfWord) {
    const std::vector<std::pair<unsigned char, int>> rows = {
        {'a', 1},  {0x00, 1}, {0x7f, 1}, {0xc3, 2}, {0xe4, 3},
        {0xf0, 4}, {0x80, 1}, {0xbf, 1}, {0xff, 8},
    };
    for (const auto& [lead, length] : rows)
        EXPECT_EQ(bytesOfWord(static_cast<char>(lead)), length) << int(lead);
}

const char kMarker[] = "@!@";
const std::string kHan = "\xe4\xb8\xad";  // one three-byte character

TEST(UtilsTest, SplitLongString) {
    struct Row {
        std::string src;
        unsigned width;
        unsigned dstLength;
        std::string expected;
    };
    // The rows agree with a count of 1 for an ASCII character and 2 for a multi-byte one, where a
    // line closes once it reaches 2 * width - 1 and text remains. Width 4 closes at 7, after
    // "abcdefg"; width 2 closes at 3, which the second three-byte character passes with 4. The
    // buffer length includes the terminator: "abcdefg", the marker and the end need 11 bytes, so
    // at 10 the marker is left out.
    const std::vector<Row> rows = {
        {"abcdefgh", 4, 128, "abcdefg@!@h"},
        {"abcdefg", 4, 128, "abcdefg"},
        {"abcdefghijklmnop", 4, 128, "abcdefg@!@hijklmn@!@op"},
        {kHan + kHan + kHan, 2, 128, kHan + kHan + "@!@" + kHan},
        {kHan + kHan + kHan, 4, 128, kHan + kHan + kHan},
        {"abcdefgh", 4, 5, "abcd"},      // cut by the buffer
        {"abcdefgh", 4, 10, "abcdefg"},  // no room for the marker
        {kHan + kHan, 10, 5, kHan},      // a character is never split
        {"ab\xe4", 10, 128, "ab\xe4"},   // broken last sequence
        {"", 4, 128, ""},
    };
    for (const auto& row : rows) {
        std::vector<char> dst(row.dstLength, 'X');
        splitLongString(row.src.c_str(), dst.data(), row.dstLength, row.width, kMarker);
        EXPECT_EQ(std::string(dst.data()), row.expected) << row.src << " width " << row.width;
        // The buffer began as all 'X', so this shows that its last byte is zeroed even when the
        // text is much shorter.
        EXPECT_EQ(dst.back(), '\0');
    }
    char dst[8];
    splitLongString(nullptr, dst, sizeof dst, 4, kMarker);
    EXPECT_EQ(std::string(dst), "");
}

TEST(UtilsTest, SplitToVector) {
    struct Row {
        std::string src;
        std::string pattern;
        std::vector<std::string> pieces;
    };
    const std::string longPiece(300, 'x');
    // The pattern is matched as a whole, and empty pieces are kept, the last one included. An
    // empty source still adds one empty piece, and an empty pattern splits nothing.
    const std::vector<Row> rows = {
        {"a@!@b", "@!@", {"a", "b"}},
        {"a||b|", "|", {"a", "", "b", ""}},
        {"abc", "|", {"abc"}},
        {"", "|", {""}},
        {longPiece + "|y", "|", {longPiece, "y"}},
        {"a|b", "", {"a|b"}},
    };
    for (const auto& row : rows) {
        // Pieces are appended: what the list held before must stay in front.
        std::vector<std::string> out = {"kept"};
        splitToVector(row.src, out, row.pattern);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), row.pieces.begin(), row.pieces.end());
        EXPECT_EQ(out, expected) << row.src;
    }
}

TEST(UtilsTest, SplitHeadString) {
    struct Row {
        std::string name;
        unsigned width;
        std::string expected;
    };
    // Widths count as in splitLongString, but only the first line is kept, and the suffix is added
    // only when something was cut. At width 3 the limit is 5: "a" 1, the three-byte character 2,
    // "b" and "c" 1 each.
    const std::vector<Row> rows = {
        {"abcdefgh", 4, "abcdefg.."},
        {"abcdefg", 4, "abcdefg"},
        {kHan + kHan + kHan, 4, kHan + kHan + kHan},
        {kHan + kHan + kHan, 2, kHan + kHan + ".."},
        {"a" + kHan + "bcdef", 3, "a" + kHan + "bc.."},
        {"ab@!@cd", 10, "ab@!@cd"},  // the marker inside a name is just text
        {"", 4, ""},
        {"abc\xf0", 10, "abc\xf0"},  // broken last sequence, no read past the end
        {"abc", 0, ".."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(splitHeadString(row.name.c_str(), row.width, ".."), row.expected) << row.name;
    // A null name gives a single blank, whereas an empty name stays empty.
    EXPECT_EQ(splitHeadString(nullptr, 4, ".."), " ");
    EXPECT_EQ(splitHeadString("abcdefgh", 4, nullptr), "abcdefg");
}

TEST(UtilsTest, Int2Coin) {
    // Groups after the first are padded to three digits, so 1005 gives "1,005" and not "1,5".
    // Negative values get no separators.
    const std::vector<std::pair<int, std::string>> rows = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1005, "1,005"},
        {1010, "1,010"},
        {1100, "1,100"},
        {1234567, "1,234,567"},
        {1000000, "1,000,000"},
        {INT_MAX, "2,147,483,647"},
        {-5000, "-5000"},
        {-1, "-1"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(int2Coin(value), text) << value;
}

TEST(UtilsTest, LtrimAndRtrim) {
    struct Row {
        std::string text;
        std::string left;
        std::string right;
    };
    // A text made only of blanks comes back unchanged from both functions.
    const std::vector<Row> rows = {
        {"  ab  ", "ab  ", "  ab"},
        {"ab", "ab", "ab"},
        {"a b", "a b", "a b"},
        {"ab   ", "ab   ", "ab"},
        {"abcdef ", "abcdef ", "abcdef"},
        {"   ", "   ", "   "},
        {"", "", ""},
        {"\tab\t", "\tab\t", "\tab\t"},  // only blanks count
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ltrim(row.text), row.left) << "[" << row.text << "]";
        EXPECT_EQ(rtrim(row.text), row.right) << "[" << row.text << "]";
    }
}

}  // namespace
