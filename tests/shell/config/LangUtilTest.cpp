/*
 * Checks how LangUtil loads a table of texts from XML and fills numbered placeholders from
 * printf-like arguments. Tests write small tips.xml files into a temporary folder that is the only
 * search path, build a LangUtil, which loads its file on construction, and compare the strings it
 * gives back. Files must therefore be written before the object is made, or be loaded again with
 * addFile or setLanguage. Problems in a file do not surface as errors to the caller: lookups give
 * an empty string and the log carries the message, which is why LogCapture is used beside the
 * lookups.
 */
#include "LangUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConfigTestEnv.h"
#include "TestEnv.h"

using shell_testing::ScopedAssets;
using testing_support::LogCapture;

namespace {

// Builds a tips.xml document from id and text pairs. The values go in as they are, without XML
// escaping, so entries must not contain characters such as & or a double quote; the test that
// needs entities writes its XML by hand.
std::string tips(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tips>\n";
    for (const auto& [id, str] : entries)
        xml += "  <tipstr id=\"" + id + "\" str=\"" + str + "\"/>\n";
    return xml + "</tips>\n";
}

TEST(LangUtilTest, PlaceholderTable) {
    ScopedAssets assets;
    assets.write("tips.xml", tips({
                                 {"BA", "{2} then {1}"},
                                 {"TWICE", "{1} and {1}"},
                                 {"PAIR", "[{1}][{2}]"},
                                 {"PLAIN", "no placeholders"},
                                 {"PAY", "{1} coins for {2}"},
                                 {"THREE", "{1}-{2}-{3}"},
                                 {"ONE", "{1}"},
                                 {"CODE", "Error code {1}."},
                             }));
    LangUtil lang;
    // Long enough that passing the argument through a smaller fixed-size buffer would cut it and
    // fail the comparison.
    const std::string longText(5000, 'x');
    // The call is wrapped in a function because getStr takes variable arguments, and the rows pass
    // different numbers and types of them.
    struct Row {
        const char* name;
        std::function<std::string()> call;
        std::string expected;
    };
    // The n-th conversion in the format fills {n}, whatever the order in the text: "%s%s" with a
    // and b turns "{2} then {1}" into "b then a". A conversion that yields no text still uses up a
    // number. With "%x%d" and 9, 4, the %x takes the 9 and empties {1}, and 4 lands in {2}, giving
    // "[][4]". "%S" also empties its placeholder but takes no argument, so a single 4 is enough
    // there.
    const std::vector<Row> rows = {
        {"text arguments fill in conversion order",
         [&] { return lang.getStr("BA", "%s%s", "a", "b"); }, "b then a"},
        {"only the first occurrence", [&] { return lang.getStr("TWICE", "%d", 5); }, "5 and {1}"},
        {"%S takes no argument", [&] { return lang.getStr("PAIR", "%S%d", 4); }, "[][4]"},
        {"no placeholders", [&] { return lang.getStr("PLAIN", "%d%d", 1, 2); }, "no placeholders"},
        {"two numbers", [&] { return lang.getStr("PAY", "%d%d", 300, 5); }, "300 coins for 5"},
        {"three numbers", [&] { return lang.getStr("THREE", "%d%d%d", 1, -2, 3); }, "1--2-3"},
        {"missing key", [&] { return lang.getStr("ABSENT", "%d", 3); }, ""},
        {"unknown conversion skips an argument", [&] { return lang.getStr("PAIR", "%x%d", 9, 4); },
         "[][4]"},
        {"%% skips an argument", [&] { return lang.getStr("PAIR", "%%%d", 9, 4); }, "[][4]"},
        {"text around conversions", [&] { return lang.getStr("PAIR", "a%db%sc", 1, "z"); },
         "[1][z]"},
        {"a long text argument is kept whole",
         [&] { return lang.getStr("ONE", "%s", longText.c_str()); }, longText},
        {"a null text argument is empty",
         [&] { return lang.getStr("ONE", "%s", static_cast<const char*>(nullptr)); }, ""},
        {"a double", [&] { return lang.getStr("ONE", "%f", 1.5); }, "1.500000"},
        {"a float arrives as a double", [&] { return lang.getStr("ONE", "%f", 0.25f); },
         "0.250000"},
        {"trailing %", [&] { return lang.getStr("PAIR", "%d%", 1, 0); }, "[1][]"},
        {"the loading screen's error code", [&] { return lang.getStr("CODE", "%d", 301); },
         "Error code 301."},
        {"a null format", [&] { return lang.getStr("ONE", nullptr); }, "{1}"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.call(), row.expected) << row.name;
}

// Only the first match is replaced. An empty search text changes nothing, and a null replacement
// counts as empty text, so the placeholder simply disappears.
TEST(LangUtilTest, ReplaceStr) {
    EXPECT_EQ(LangUtil::replaceStr("a{1}b{1}", "{1}", "X"), "aXb{1}");
    EXPECT_EQ(LangUtil::replaceStr("abc", "{1}", "X"), "abc");
    EXPECT_EQ(LangUtil::replaceStr("abc", "", "X"), "abc");
    EXPECT_EQ(LangUtil::replaceStr("{1}", "{1}", nullptr), "");
    const std::string big(3000, 'y');
    EXPECT_EQ(LangUtil::replaceStr("[{1}]", "{1}", big.c_str()), "[" + big + "]");
}

// The root's name does not matter, but entries count only as direct tipstr children of it: D has
// another element name and E sits one level deeper, so both stay unknown. For the repeated id A
// the later text wins, and entities are decoded. Entries lacking id or str are logged, and looking
// them up gives an empty string.
TEST(LangUtilTest, ReadsTipstrChildrenOnly) {
    ScopedAssets assets;
    assets.write("tips.xml", R"(<anything>
        <tipstr id="A" str="first"/>
        <tipstr id="A" str="second"/>
        <tipstr id="B" str="Tom &amp; Jerry &lt;3"/>
        <tipstr id="C" str="中文"/>
        <other id="D" str="ignored"/>
        <group><tipstr id="E" str="nested"/></group>
        <tipstr str="no id"/>
        <tipstr id="F"/>
      </anything>)");
    LogCapture log;
    LangUtil lang;
    EXPECT_TRUE(log.contains("parse file: tips.xml"));
    EXPECT_EQ(lang.getStr("A"), "second");
    EXPECT_EQ(lang.getStr("B"), "Tom & Jerry <3");
    EXPECT_EQ(lang.getStr("C"), "中文");
    EXPECT_EQ(lang.getStr("D"), "");
    EXPECT_EQ(lang.getStr("E"), "");
    EXPECT_EQ(lang.getStr(""), "");
    EXPECT_EQ(lang.getStr("F"), "");
    EXPECT_TRUE(log.contains("xml parse failed : id"));
    EXPECT_TRUE(log.contains("xml parse failed : str"));
}

TEST(LangUtilTest, BadFilesLeaveTheTableEmpty) {
    const std::string good = tips({{"A", "text"}, {"B", "more text"}});
    // The closing tag and its newline take 8 characters, so cutting 12 also removes the end of the
    // last entry and leaves its str value unterminated. A's entry is still whole in that text, yet
    // it must not be found.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"truncated", good.substr(0, good.size() - 12)},
        {"not XML", "A=text\nB=more text\n"},
        {"empty", ""},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        ScopedAssets assets;
        assets.write("tips.xml", good);
        LangUtil lang;
        // Proves that the table was filled, so the empty answers after the second load come from
        // the bad file and not from a table that never loaded.
        ASSERT_EQ(lang.getStr("A"), "text");
        assets.write("tips.xml", text);
        LogCapture log;
        lang.addFile("tips.xml");  // empties the table first
        EXPECT_EQ(lang.getStr("A"), "");
        EXPECT_EQ(lang.getStr("A", "%d", 1), "");
        EXPECT_TRUE(log.contains("parse tips xml error"));
    }
    // No file is written here, so the constructor meets a missing tips.xml. It must still give a
    // usable object that answers with empty strings.
    ScopedAssets none;
    LogCapture log;
    LangUtil missing;
    EXPECT_EQ(missing.getStr("A"), "");
    EXPECT_TRUE(log.contains("parse tips xml error"));
}

// A language with its own file uses it, and one without, here "xx", reads the file of "default".
// Changing the language on a living object loads the other table, so the French text is gone
// afterwards.
TEST(LangUtilTest, LanguageFallsBackToDefault) {
    ScopedAssets assets;
    assets.write("i18n/default/tips.xml", tips({{"HELLO", "Hello"}}));
    assets.write("i18n/fr/tips.xml", tips({{"HELLO", "Bonjour"}}));
    LogCapture log;
    EXPECT_EQ(LangUtil("fr").getStr("HELLO"), "Bonjour");
    EXPECT_EQ(LangUtil("xx").getStr("HELLO"), "Hello");
    EXPECT_TRUE(log.contains("parse file: i18n/default/tips.xml"));
    LangUtil lang("fr");
    lang.setLanguage("default");
    EXPECT_EQ(lang.getStr("HELLO"), "Hello");
}

}  // namespace
