/*
 * Table tests for trim, which edits its argument and also returns the result, and split, which
 * fills a caller's list.
 */
#include "StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(StringUtilTest, TrimRemovesEveryBlankAndTab) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {" \ta b\t c \t", "abc"}, {"abc", "abc"}, {"", ""}, {" \t ", ""}, {"1 | 0 | ", "1|0|"},
    };
    for (const auto& [text, expected] : rows) {
        // The position makes no difference to the result, even at 100, past the end of every row.
        for (unsigned pos : {0u, 2u, 100u}) {
            std::string t = text;
            EXPECT_EQ(StringUtil::trim(t, pos), expected) << "[" << text << "] from " << pos;
            EXPECT_EQ(t, expected);
        }
    }
}

TEST(StringUtilTest, Split) {
    struct Row {
        std::string text;
        std::string delimiters;
        Pieces pieces;
    };
    // Delimiters are a set of single characters. Pieces lose their blanks, and an empty last piece
    // is dropped while earlier empty ones stay.
    const std::vector<Row> rows = {
        {"a ,b,,c,", ",", {"a", "b", "", "c"}},
        {"1 | 0 | 1 | ", "|", {"1", "0", "1"}},
        {"a", ",", {"a"}},
        {",,", ",", {"", ""}},
        {",a", ",", {"", "a"}},
        {"a,b|c", ",|", {"a", "b", "c"}},
        {"  ", ",", {}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& row : rows) {
        Pieces out = {"old"};
        StringUtil::split(row.text, row.delimiters, out);
        EXPECT_EQ(out, row.pieces) << "[" << row.text << "]";
    }
}

// Unlike the text of two blanks above, which clears the list, an empty text leaves it alone.
TEST(StringUtilTest, SplitOfAnEmptyTextKeepsTheList) {
    Pieces out = {"x", "y"};
    StringUtil::split("", ",", out);
    EXPECT_EQ(out, (Pieces{"x", "y"}));
}

}  // namespace
