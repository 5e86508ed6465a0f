/*
 * Checks JSON parsing under limits, the typed lookups of members, and the file readers built on
 * them. A refused text gives false, a null value and a log line that starts with the name passed
 * in, while a lookup that fails leaves its output as it was. The last test goes through real files
 * to show that the readers pass these refusals on.
 */
#include "JsonRead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmatureDataManager.h"
#include "EngineFixture.h"
#include "TestEnv.h"
#include "WidgetReader.h"

namespace {

using namespace engine;
using testing_support::LogCapture;

// For example, nested(2) gives [[]], a valid document, so with the default brackets only the depth
// can be the reason for a refusal.
std::string nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<size_t>(depth), open) +
           std::string(static_cast<size_t>(depth), close);
}

// Texts a damaged or hostile file may hold: each is refused, with a line naming
// what was read, and never throws.
TEST(JsonReadTest, RefusesDamagedAndHostileTextsWithALineNamingTheFile) {
    const std::vector<std::string> refused = {
        std::string(100000, '['),  // unclosed and deep
        nested(100000),            // closed and deep
        nested(65),                // one past the limit
        nested(65, '{', '}'),      // objects count too
        std::string(50000, '[') + "{\"a\":" + std::string(50000, '{'),
        "{\"a\": 1",
        "not json at all",
        "{\"a\": 1} trailing",
        "{\"a\": 1} // a comment",
        "",
        std::string("\x01\x02\xff", 3),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 40));
        LogCapture log;
        // Starts as a number, so the null check below proves that a refusal clears the output.
        Json::Value out(7);
        EXPECT_FALSE(parseJson(text, "/some/folder/file.json", &out));
        EXPECT_TRUE(out.isNull());
        ASSERT_EQ(log.lines().size(), 1u);
        // A match searched for only at position 0 means the line begins with the name.
        EXPECT_EQ(log.lines()[0].rfind("/some/folder/file.json: ", 0), 0u) << log.lines()[0];
    }
}

TEST(JsonReadTest, ReadsDocumentsUpToTheLimits) {
    Json::Value out;
    ASSERT_TRUE(parseJson(nested(64), "deep", &out));
    EXPECT_TRUE(out.isArray());
    // Brackets inside texts are not nesting.
    ASSERT_TRUE(parseJson("{\"a\": \"" + std::string(1000, '[') + "\\\"{\"}", "texts", &out));
    // The text holds an escaped quote followed by a brace. A depth count that took that quote for
    // the end of the text would wrongly count what follows.
    EXPECT_EQ(out["a"].asString(), std::string(1000, '[') + "\"{");

    JsonLimits small;
    // With these limits [[[1]]] passes at 3 levels and 7 bytes. One more level is refused for its
    // depth, and 20 letters with their quotes and brackets make 24 bytes, refused for size.
    small.maxDepth = 3;
    small.maxBytes = 20;
    EXPECT_TRUE(parseJson("[[[1]]]", "small", &out, small));
    LogCapture log;
    EXPECT_FALSE(parseJson("[[[[1]]]]", "small", &out, small));
    EXPECT_FALSE(parseJson("[\"" + std::string(20, 'x') + "\"]", "big", &out, small));
    EXPECT_TRUE(log.contains("small: nested deeper than 3 levels"));
    EXPECT_TRUE(log.contains("big: larger than 20 bytes"));
}

// Values count as the arrays and objects opened and the commas between
// entries; separators and brackets inside texts do not count.
TEST(JsonReadTest, ValuesAreCountedBeforeTheParse) {
    JsonLimits few;
    // The limit is inclusive: 3 opened and 1 comma make 4 and pass, while one more comma makes 5
    // and is refused.
    few.maxValues = 4;
    Json::Value out;
    EXPECT_TRUE(parseJson("[{},{}]", "two", &out, few));             // 3 opened, 1 comma
    EXPECT_TRUE(parseJson("[\",,,,[{\"]", "text", &out, few));
    LogCapture log;
    EXPECT_FALSE(parseJson("[{},{},1]", "three", &out, few));        // 3 opened, 2 commas
    EXPECT_TRUE(out.isNull());
    EXPECT_TRUE(log.contains("three: more than 4 values, not read"));
}

// A member of the wrong kind, or out of the target's range, counts as missing.
TEST(JsonReadTest, MembersOfTheWrongKindCountAsMissing) {
    Json::Value doc;
    ASSERT_TRUE(parseJson(R"({"s": "text", "i": 42, "whole": 3.0, "half": 2.5, "big": 3e10,
        "huge": 1e300, "neg": -7, "u64": 18446744073709551615, "t": true, "n": null,
        "list": [1], "obj": {"k": 1}})",
                          "doc", &doc));
    struct Row {
        const char* key;
        bool isString, isBool, isInt, isInt64, isDouble, isFloat;
    };
    // A number is judged by its value, not its spelling: 3.0 is a whole number, but 2.5 is not.
    // Range decides the rest: 3e10 is past a 32-bit int but fits 64 bits, 1e300 fits only a
    // double, and the largest unsigned 64-bit value is past the signed range. A boolean does not
    // count as a number, nor null as anything.
    const std::vector<Row> rows = {
        {"s", true, false, false, false, false, false},
        {"i", false, false, true, true, true, true},
        {"whole", false, false, true, true, true, true},
        {"half", false, false, false, false, true, true},
        {"big", false, false, false, true, true, true},
        {"huge", false, false, false, false, true, false},
        {"neg", false, false, true, true, true, true},
        {"u64", false, false, false, false, true, true},
        {"t", false, true, false, false, false, false},
        {"n", false, false, false, false, false, false},
        {"list", false, false, false, false, false, false},
        {"obj", false, false, false, false, false, false},
        {"absent", false, false, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Starting values that the document does not hold, so a lookup that fails but still writes
        // to its output is noticed.
        std::string s = "kept";
        bool b = false;
        int i = -1;
        long long l = -1;
        double d = -1;
        float f = -1;
        EXPECT_EQ(jsonGet(doc, row.key, &s), row.isString);
        EXPECT_EQ(jsonGet(doc, row.key, &b), row.isBool);
        EXPECT_EQ(jsonGet(doc, row.key, &i), row.isInt);
        EXPECT_EQ(jsonGet(doc, row.key, &l), row.isInt64);
        EXPECT_EQ(jsonGet(doc, row.key, &d), row.isDouble);
        EXPECT_EQ(jsonGet(doc, row.key, &f), row.isFloat);
        if (!row.isString) {
            EXPECT_EQ(s, "kept");
        }
        if (!row.isInt) {
            EXPECT_EQ(i, -1);
        }
    }
    // The type of the default decides what is looked for. That is why the number 42, asked for
    // with a text default, gives the default back.
    EXPECT_EQ(jsonValue(doc, "whole", 0), 3);
    EXPECT_EQ(jsonValue(doc, "big", 0LL), 30000000000LL);
    EXPECT_EQ(jsonValue(doc, "s", "x"), "text");
    EXPECT_EQ(jsonValue(doc, "i", "x"), "x");
    EXPECT_NE(jsonArray(doc, "list"), nullptr);
    EXPECT_EQ(jsonArray(doc, "obj"), nullptr);
    EXPECT_NE(jsonObject(doc, "obj"), nullptr);
    EXPECT_EQ(jsonObject(doc, "list"), nullptr);

    // A value that is not an object has no members (jsoncpp's own [] would throw).
    for (const Json::Value& other : {Json::Value(3), Json::Value("x"), doc["list"]}) {
        // A number, a text and an array are tried in turn; each must give a plain miss.
        int i = -1;
        EXPECT_FALSE(jsonGet(other, "i", &i));
        EXPECT_EQ(jsonFind(other, "i"), nullptr);
    }
}

class JsonReadersTest : public engine_test::EngineFixture {
protected:
    // Being a member, it captures the log for the whole test, so lines from several readers can be
    // checked together at the end.
    LogCapture m_log;
};

// Every reader of a file refuses a hostile one and says which file it was.
TEST_F(JsonReadersTest, EveryReaderRefusesDeepAndDamagedFiles) {
    // The first text fails on depth, the second because it is never closed. Both are written under
    // the same names, so a reader must read the file again after a refusal for the second message
    // to appear.
    for (const std::string& text : {std::string(100000, '['), std::string("{\"armatures\": [")}) {
        writeAsset("Animation/Bad.ExportJson", text);
        EXPECT_FALSE(
            ArmatureDataManager::getInstance().addArmatureFileInfo("Animation/Bad.ExportJson"));
        writeAsset("ui/Bad.json", text);
        EXPECT_EQ(WidgetReader::widgetFromFile("ui/Bad.json"), nullptr);
    }
    EXPECT_TRUE(m_log.contains("Animation/Bad.ExportJson: nested deeper than 64 levels"));
    EXPECT_TRUE(m_log.contains("Animation/Bad.ExportJson: not valid JSON"));
    EXPECT_TRUE(m_log.contains("ui ui/Bad.json: nested deeper than"));
    EXPECT_TRUE(m_log.contains("ui ui/Bad.json: not valid JSON"));

    // Members of the wrong kind in an armature description are skipped.
    writeAsset("Animation/Odd.ExportJson",
               R"({"armatures": [3, {"name": 5}, {"name": "odd", "movements":
                   [1, {"name": "m", "duration": "long", "loop": 1}, {"name": "n",
                    "duration": 1e300}]}]})");
    ASSERT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo("Animation/Odd.ExportJson"));
    // Of the three armatures only odd remains, since 3 is no object and 5 is no name. Its first
    // movement, the bare 1, is dropped as well, which leaves m and n.
    const ArmatureData* odd = ArmatureDataManager::getInstance().getArmatureData("odd");
    ASSERT_NE(odd, nullptr);
    ASSERT_EQ(odd->movements.size(), 2u);
    // The text "long" is no number and 1e300 is out of range, so both durations fall back to 0.
    // The loop value 1 is a number and not a boolean, so it stays false.
    EXPECT_EQ(odd->movements[0].duration, 0);
    EXPECT_FALSE(odd->movements[0].loop);
    EXPECT_EQ(odd->movements[1].duration, 0);
}

}  // namespace
