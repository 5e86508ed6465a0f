#include "PlatJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JniHelper.h"

namespace {

TEST(PlatJsonTest, OnlyBoundedWellFormedTextsParse) {
    Json::Value value;
    EXPECT_TRUE(PlatJson::parse(R"({"a":[1,2,{"b":"c"}]})", &value));
    EXPECT_TRUE(PlatJson::parse("[]", &value));
    for (const std::string& bad : {std::string(""), std::string("{} x"), std::string("{\"a\":}"),
                                   std::string(100, '[') + std::string(100, ']'),
                                   "\"" + std::string(PlatJson::kMaxTextBytes, 'a') + "\""}) {
        SCOPED_TRACE(bad.substr(0, 20));
        EXPECT_FALSE(PlatJson::parse(bad, &value));
    }
    EXPECT_TRUE(PlatJson::parse(std::string(60, '[') + std::string(60, ']'), &value));
}

TEST(PlatJsonTest, MembersOfTheWrongTypeReadAsMissing) {
    Json::Value v;
    ASSERT_TRUE(PlatJson::parse(
        R"({"s":"12","n":12.7,"b":true,"o":{},"a":[1],"big":1e12,"neg":-1e12,"null":null})", &v));
    struct Case {
        const char* key;
        std::string text;
        int number;
        bool flag;
        int decimal;
    };
    const std::vector<Case> cases = {
        {"s", "12", 0, false, 12},    {"n", "", 12, false, 0},
        {"b", "", 0, true, 0},        {"o", "", 0, false, 0},
        {"a", "", 0, false, 0},       {"big", "", 2147483647, false, 0},
        {"neg", "", -2147483647 - 1, false, 0}, {"null", "", 0, false, 0},
        {"absent", "", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlatJson::text(v, c.key), c.text);
        EXPECT_EQ(PlatJson::number(v, c.key), c.number);
        EXPECT_EQ(PlatJson::flag(v, c.key), c.flag);
        EXPECT_EQ(PlatJson::decimalText(v, c.key), c.decimal);
    }
    // A value that is no object has no members.
    Json::Value list(Json::arrayValue);
    EXPECT_EQ(PlatJson::text(list, "s"), "");
    EXPECT_EQ(PlatJson::number(Json::Value("x"), "s"), 0);
}

TEST(PlatJsonTest, WritesCompactlyAndMasksSecretsForTheLog) {
    Json::Value v(Json::objectValue);
    v["b"] = "\xE4\xB8\xAD";
    v["a"] = 1;
    EXPECT_EQ(PlatJson::write(v), "{\"a\":1,\"b\":\"\xE4\xB8\xAD\"}");
    EXPECT_EQ(PlatJson::forLog(R"({"key":"k1","userId":"5"})"), R"({"key":"***","userId":"5"})");
    EXPECT_EQ(PlatJson::forLog("key=k1"), "(6 bytes, not a JSON object)");
}

// Texts cross the JNI boundary as UTF-16; these are the conversions.
TEST(JniTextTest, Utf8AndUtf16BothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        std::string back;  // the UTF-8 the UTF-16 gives back
    };
    const std::vector<Case> cases = {
        {"abc", u"abc", "abc"},
        {"h\xC3\xA9", u"h\u00E9", "h\xC3\xA9"},
        {"\xE4\xB8\xAD", u"\u4E2D", "\xE4\xB8\xAD"},
        {"\xF0\x9F\x98\x80", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"\xFF", u"\uFFFD", "\xEF\xBF\xBD"},          // not UTF-8
        {"\xF0\x9F\x98", u"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut off
        // a surrogate written in UTF-8: no prefix of it is well-formed
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(JniHelper::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(JniHelper::utf16ToUtf8(c.utf16.data(), c.utf16.size()), c.back);
    }
    const char16_t lone[] = {u'a', 0xD83D, u'b', 0xDE00};
    EXPECT_EQ(JniHelper::utf16ToUtf8(lone, 4), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace
