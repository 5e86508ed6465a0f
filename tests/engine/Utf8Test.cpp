#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JsonRead.h"

namespace {

using engine::Utf8;

constexpr uint32_t R = Utf8::kReplacement;

std::vector<uint32_t> decode(const std::string& text) {
    std::vector<uint32_t> out;
    // The loop has no step of its own: next moves pos, and must do so even on a bad byte or the
    // loop would not end.
    for (size_t pos = 0; pos < text.size();) out.push_back(Utf8::next(text, &pos));
    return out;
}

// The size of chars is also the expected length, so a replacement counts as one character.
struct Case {
    const char* what;
    std::string bytes;
    std::vector<uint32_t> chars;
};

// Every ill-formed sequence gives one U+FFFD per byte it spoils; the walk
// never swallows a following character, and the well-formed edges survive.
TEST(Utf8Test, OnlyWellFormedSequencesDecode) {
    // Some literals are split because a hex escape takes all the hex digits that follow: "\x98b"
    // would be a single escape. In that row F0 calls for three more bytes and finds two, so F0, 9F
    // and 98 give one replacement each and 'b' is kept.
    const std::vector<Case> cases = {
        {"overlong 2-byte slash", "\xC0\xAF", {R, R}},
        {"overlong 2-byte U+7F", "\xC1\xBF", {R, R}},
        {"overlong 3-byte slash", "\xE0\x80\xAF", {R, R, R}},
        {"overlong 3-byte U+7FF", "\xE0\x9F\xBF", {R, R, R}},
        {"overlong 4-byte slash", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"overlong 4-byte U+FFFF", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
        {"high surrogate in UTF-8", "\xED\xA0\x80", {R, R, R}},
        {"low surrogate in UTF-8", "\xED\xB0\x80", {R, R, R}},
        {"surrogate pair in UTF-8", "\xED\xA0\xBD\xED\xB8\x80", {R, R, R, R, R, R}},
        {"U+110000", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead F5", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"lead FF", "\xFF" "a", {R, 'a'}},
        {"stray continuation", "\x80" "a", {R, 'a'}},
        {"cut off at the end", "a\xE4\xB8", {'a', R, R}},
        {"cut off before a letter", "\xF0\x9F\x98" "b", {R, R, R, 'b'}},
        {"U+80", "\xC2\x80", {0x80}},
        {"U+7FF", "\xDF\xBF", {0x7FF}},
        {"U+800", "\xE0\xA0\x80", {0x800}},
        {"U+D7FF", "\xED\x9F\xBF", {0xD7FF}},
        {"U+E000", "\xEE\x80\x80", {0xE000}},
        {"U+FFFF", "\xEF\xBF\xBF", {0xFFFF}},
        {"U+10000", "\xF0\x90\x80\x80", {0x10000}},
        {"U+1F600", "\xF0\x9F\x98\x80", {0x1F600}},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decode(c.bytes), c.chars);
        EXPECT_EQ(Utf8::length(c.bytes), c.chars.size());
    }
}

TEST(Utf8Test, AppendWritesOnlyScalarValues) {
    // 0x7FF and 0xFFFF are the largest values that fit two and three bytes. The last three are no
    // scalar values, and the bytes EF BF BD written for them are U+FFFD.
    const std::vector<std::pair<uint32_t, std::string>> cases = {
        {0x41, "A"},
        {0x7FF, "\xDF\xBF"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        std::string out;
        Utf8::append(out, c.first);
        EXPECT_EQ(out, c.second) << std::hex << c.first;
    }
}

// A surrogate escape that is not half of a pair reads as U+FFFD, in values
// and in member names; a proper pair is one character outside the BMP.
TEST(Utf8Test, JsonSurrogateEscapesReadAsUtf8) {
    // Raw strings leave the escapes for the JSON parser to read. D83D and DE00 join as 0x10000 +
    // 0x3D * 0x400 + 0x200 = 0x1F600. In the row with three escapes D800 finds no low half and is
    // replaced, while the pair after it still joins.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(\uDC00)", "\xEF\xBF\xBD"},
        {R"(\uD800)", "\xEF\xBF\xBD"},
        {R"(a\uD800b)", "a\xEF\xBF\xBD" "b"},
        {R"(\uD800\u0041)", "\xEF\xBF\xBD" "A"},
        {R"(\uDE00\uD83D)", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {R"(\uD800\uD83D\uDE00)", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {R"(\uD83D\uDE00)", "\xF0\x9F\x98\x80"},
        {R"(\ud83d\ude00 \u4e2d)", "\xF0\x9F\x98\x80 \xE4\xB8\xAD"},
        {R"(\\uDC00)", R"(\uDC00)"},  // an escaped backslash, then plain letters
        {R"(\"\uDC00)", "\"\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Json::Value value;
        ASSERT_TRUE(engine::parseJson("{\"s\":\"" + c.first + "\",\"n\":1}", "host", &value));
        EXPECT_EQ(engine::jsonValue(value, "s", "(missing)"), c.second);
        // A member after the string shows that the escape did not upset the reading of what
        // follows it.
        EXPECT_EQ(engine::jsonValue(value, "n", 0), 1);
    }
    Json::Value keyed;
    ASSERT_TRUE(engine::parseJson(R"({"\uDC00":"v"})", "host", &keyed));
    EXPECT_EQ(engine::jsonValue(keyed, "\xEF\xBF\xBD", ""), "v");
}

}  // namespace
