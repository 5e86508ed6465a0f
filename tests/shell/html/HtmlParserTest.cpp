/*
 * Checks the HTML parser together with the string helpers and the MemBuffer class. Most parser
 * tests turn a short text into a list of nodes and compare that list, the attributes, or the text
 * written back from it. One test feeds random and very long input, where the point is that parsing
 * ends and leaves a terminated list. The tests at the end pin down the edge cases of the helpers:
 * quotes, length limits, empty input, buffer growth and who frees memory.
 */
#include "HtmlParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "HtmlStrings.h"
#include "MemBuffer.h"
#include "TestEnv.h"

namespace {

using namespace tervo;

// A node as "<type>:<name or text>" for compact comparisons.
std::vector<std::string> describe(const HtmlParser& parser) {
    // The number behind a tag is its tagType; the rows below show 0 for names such as "p" and for
    // end tags. A node of an unexpected type becomes "?", so it breaks the comparison instead of
    // vanishing.
    std::vector<std::string> out;
    for (int i = 0; i < parser.getHtmlNodeCount(); ++i) {
        const HtmlNode* n = parser.getHtmlNode(i);
        switch (n->type) {
            case NODE_START_TAG:
                out.push_back("<" + std::string(n->tagName) + ">" + std::to_string(n->tagType));
                break;
            case NODE_END_TAG:
                out.push_back("</" + std::string(n->tagName) + ">" + std::to_string(n->tagType));
                break;
            case NODE_CONTENT:
                out.push_back(std::string(n->flags & FLAG_CDATA_BLOCK ? "cdata:" : "text:") +
                              n->text);
                break;
            case NODE_REMARKS:
                out.push_back(std::string("comment:") + n->text);
                break;
            default:
                out.push_back("?");
        }
    }
    return out;
}

std::vector<std::string> parse(const char* html, bool attributes = true) {
    HtmlParser parser;
    parser.parseHtml(html, attributes);
    // The node at index count is the end marker, so code may walk the list until NODE_NULL. This
    // is checked for each text that goes through here.
    EXPECT_EQ(parser.getHtmlNode(parser.getHtmlNodeCount())->type, NODE_NULL);
    return describe(parser);
}

TEST(HtmlParserTest, NodeListsOfTypicalTexts) {
    struct Case {
        const char* html;
        std::vector<std::string> nodes;
    };
    // Some rows fix limits. The 20 letters of "abcdefghijklmnopqrst" are cut to 15 in the tag
    // name. After a script tag the text stays raw up to the closing tag, which is matched without
    // regard to case, so the "<br>" inside makes no node. A quoted ">" does not end a tag.
    const Case cases[] = {
        {"a<br>b", {"text:a", "<br>28", "text:b"}},
        {"<font color=\"#ff0000\" size=28>red</font>plain",
         {"<font>51", "text:red", "</font>0", "text:plain"}},
        {"x<!-- note -->y", {"text:x", "comment: note ", "text:y"}},
        {"<![CDATA[<b>raw</b>]]>", {"cdata:<b>raw</b>"}},
        {"<![cdata[y]]>", {"cdata:y"}},
        {"<![CDATA x]]>", {"cdata:x"}},  // the ninth character is skipped, whatever it is
        {"<![CDATA", {"text:![CDATA"}},
        {"<SCRIPT>if (a<b) x='<br>';</script>z",
         {"<SCRIPT>1", "text:if (a<b) x='<br>';", "</script>1", "text:z"}},
        {"<style>p{}", {"<style>2", "text:p{}"}},
        {"<abcdefghijklmnopqrst>", {"<abcdefghijklmno>0"}},
        {"<br/><BR />", {"<br>28", "<BR>28"}},
        {"<a title=\"x>y\">link</a>", {"<a>11", "text:link", "</a>0"}},
        {"<p>\n</p>", {"<p>0", "text:\n", "</p>0"}},
        {"<!-- open", {"text:!-- open"}},  // unclosed: a tag begins and never ends
        {"a > b", {"<a>11", "text: b"}},   // a ">" in plain text makes a tag
        {"<<>>", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.html), c.nodes) << c.html;
}

TEST(HtmlParserTest, AttributesKeepOrderLoseQuotesAndMatchWithoutCase) {
    HtmlParser parser;
    // Covers single quotes, no quotes, no value, and spaces around "=". The final slash sets a
    // flag and is not counted, which leaves four attributes.
    parser.parseHtml("<FONT COLOR='#00ff00' size=24 bold data-x = \"a b\"/>text", true);
    const HtmlNode* font = parser.getHtmlNode(0);
    ASSERT_EQ(font->tagType, TAG_FONT);
    EXPECT_TRUE(font->flags & FLAG_SELF_CLOSING_TAG);
    ASSERT_EQ(font->attributeCount, 4);
    EXPECT_STREQ(HtmlParser::getAttributeStringValue(font, "color"), "#00ff00");
    // The suffix in 0u matters: a plain 0 could also be a null name, and the call would be
    // ambiguous between the two overloads.
    EXPECT_STREQ(HtmlParser::getAttribute(font, 0u)->name, "COLOR");
    EXPECT_EQ(HtmlParser::getAttributeIntValue(font, "SIZE", 20), 24);
    EXPECT_NE(HtmlParser::getAttribute(font, "bold"), nullptr);
    // The attribute exists but has no value, so the string getter answers null and not the
    // default, which is for absent names. Callers must handle null even when they pass a default.
    // The integer getter does fall back to its default here.
    EXPECT_EQ(HtmlParser::getAttributeStringValue(font, "bold", "dflt"), nullptr);
    EXPECT_EQ(HtmlParser::getAttributeIntValue(font, "bold", 7), 7);
    EXPECT_STREQ(HtmlParser::getAttributeStringValue(font, "data-x"), "a b");
    EXPECT_STREQ(HtmlParser::getAttributeStringValue(font, "none", "dflt"), "dflt");
    EXPECT_EQ(HtmlParser::getAttribute(font, 9u), nullptr);

    // Unknown tags keep their raw text unparsed; a prefix goes in front of names.
    parser.parseHtml("<div id=1>", true);
    // Node 0 is now the div, so a second parse starts a new list in place of the old one.
    HtmlNode* div = parser.getHtmlNode(0);
    EXPECT_EQ(div->attributeCount, 0);
    EXPECT_STREQ(div->text, "id=1");
    HtmlParser::parseExtraAttributes("k=v", div, "x-");
    EXPECT_STREQ(HtmlParser::getAttributeStringValue(div, "x-k"), "v");
}

TEST(HtmlParserTest, OutputWritesTheNodesBack) {
    HtmlParser parser;
    parser.parseHtml(
        "<font color=\"#ff0000\" title='say \"hi\"'>a</font><br/><!--c--><![CDATA[d]]><x y>", true);
    MemBuffer out;
    // Puts something in the buffer first; it is missing from the expected text, so outputHtml()
    // replaces the contents and does not append. A length of -1 stands for the whole string.
    out.appendText("old", static_cast<unsigned>(-1), false);
    parser.outputHtml(out);
    // Mostly the input again, but "<br/>" gains a space. The title keeps its single quotes because
    // its value contains double ones, and the unknown tag x is written with its raw text.
    EXPECT_STREQ(
        static_cast<const char*>(out.getData()),
        "<font color=\"#ff0000\" title='say \"hi\"'>a</font><br /><!--c--><![CDATA[d]]><x y>");
}

TEST(HtmlParserTest, CloneCopiesEverythingItOwns) {
    HtmlParser parser;
    parser.parseHtml("<font color=red>", true);
    HtmlNode copy{};
    HtmlParser::cloneHtmlNode(parser.getHtmlNode(0), &copy);
    HtmlParser::cloneHtmlNode(parser.getHtmlNode(0), nullptr);
    // The parser's nodes are released before the copy is read, so strings shared between the two
    // would show up here.
    parser.cleanHtmlNodes();
    EXPECT_STREQ(copy.tagName, "font");
    EXPECT_STREQ(HtmlParser::getAttributeStringValue(&copy, "color"), "red");
    EXPECT_EQ(parser.getHtmlNodeCount(), 0);
    // The copy belongs to the caller and is released with cleanHtmlNode(), not by the parser.
    HtmlParser::cleanHtmlNode(&copy);
    EXPECT_EQ(copy.attributeCount, 0);
}

TEST(HtmlParserTest, DumpListsEveryNode) {
    testing_support::TempDir dir;
    std::string path = dir.file("dump.txt");
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    HtmlParser parser;
    parser.parseHtml("<br a=1 b/>x", true);
    parser.dumpHtmlNodes(f);
    // Must come before the file is loaded below, since written text may still sit in the stream's
    // buffer.
    std::fclose(f);
    MemBuffer text;
    ASSERT_TRUE(text.loadFromFile(path.c_str()));
    std::string dump(static_cast<const char*>(text.getData()));
    EXPECT_NE(dump.find(" 0) type: NODE_START_TAG, tagName: br (28), text: a=1 b, flags: />"),
              std::string::npos);
    EXPECT_NE(dump.find("    attributes: a = \"1\", b\r\n"), std::string::npos);
    EXPECT_NE(dump.find(" 1) type: NODE_CONTENT, text: x"), std::string::npos);
}

// Texts from outside: whatever the bytes, parsing ends, reads nothing outside
// the text (the sanitizers watch) and leaves a well-formed list.
TEST(HtmlParserTest, AnyTextParsesToAnEnd) {
    // The fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    const char alphabet[] = "<>/='\"!-[]CDATAscript fontbr\n\r#x\x80\xff";
    for (int round = 0; round < 2000; ++round) {
        std::string html;
        int length = static_cast<int>(random() % 64);
        // Leaves out the terminating zero of the array, so each text keeps its full length of 0 to
        // 63 characters. The alphabet favours pieces of markup and ends with two bytes beyond
        // ASCII, which are negative where char is signed.
        for (int i = 0; i < length; ++i) html += alphabet[random() % (sizeof(alphabet) - 1)];
        HtmlParser parser;
        parser.parseHtml(html.c_str(), true);
        int count = parser.getHtmlNodeCount();
        EXPECT_EQ(parser.getHtmlNode(count)->type, NODE_NULL);
        MemBuffer out;
        // The result is not compared; writing the nodes back makes the sanitizers watch that path
        // too.
        parser.outputHtml(out);
    }
    // Many unclosed openings stay linear (this would take minutes otherwise).
    std::string many;
    // Thirteen characters per turn give 2.6 million in all. Searching to the end of the text again
    // for each opening would take quadratic time.
    for (int i = 0; i < 200000; ++i) many += "<!--<![CDATA[";
    HtmlParser parser;
    parser.parseHtml(many.c_str(), true);
    EXPECT_GT(parser.getHtmlNodeCount(), 0);
}

TEST(HtmlStringsTest, QuoteAwareSearchesAndCopies) {
    const char* text = "a='x>y' >z";
    // The ">" at index 4 is inside quotes, so the one at index 8 is found. The next search also
    // accepts "z" without regard to case, but that stands later, at index 9.
    EXPECT_EQ(findFirstUnquotedChar(text, '>'), text + 8);
    EXPECT_EQ(findFirstUnquotedChars(text, "Z>", 2, false), text + 8);
    EXPECT_STREQ(findFirstUnquotedStr("\"ab\" AB", "ab", false), "AB");
    EXPECT_EQ(findFirstUnquotedStr("\"ab\" AB", "ab", true), nullptr);
    EXPECT_STREQ(findFirstStr("x</SCRIPT>", "</script>", false), "</SCRIPT>");
    // An empty search text finds nothing, unlike strstr(), which would return the start.
    EXPECT_EQ(findFirstStr("abc", "", true), nullptr);
    // Only the first two characters are searched, and "c" is the third.
    EXPECT_EQ(strnchr("abc", 2, 'c'), nullptr);
    EXPECT_EQ(strnchr(nullptr, 2, 'c'), nullptr);

    char dst[8];
    // The limit does not count the terminating zero: 3 writes four bytes. That is why 7 is the
    // largest limit used below for this array of 8.
    EXPECT_EQ(copyStr(dst, 3, "abcdef"), 3);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(copyStr(dst, 0, "abc"), 0);
    EXPECT_EQ(copyStrUtill(dst, 7, "ab=cd", '=', true), 2);
    EXPECT_STREQ(dst, "ab");
    EXPECT_EQ(copyStrUtill(dst, 7, "=cd", '=', true), 0);
    EXPECT_STREQ(dst, "");

    char* d = duplicateStrAndUnquote("'#0000ff'");
    EXPECT_STREQ(d, "#0000ff");
    freeDuplicatedStr(d);
    // A single quote character has no partner, so it is kept as text behind the prefix.
    d = duplicateStrAndUnquote("\"", -1, "p-");
    EXPECT_STREQ(d, "p-\"");
    freeDuplicatedStr(d);
    // With nothing before the stop character the duplicating form answers null, whereas
    // copyStrUtill() above gives an empty string and 0.
    EXPECT_EQ(duplicateStrUtill("=x", '=', false), nullptr);
    // The "=" inside the quotes is passed over and the copy stops at the second one, keeping the
    // space before it.
    d = duplicateStrUtill("ab'=' =x", '=', true);
    EXPECT_STREQ(d, "ab'=' ");
    freeDuplicatedStr(d);
    const char* p = "  \t x";
    skipSpaceChars(p);
    EXPECT_STREQ(p, "x");
}

TEST(MemBufferTest, GrowsByDoublingKeepsTheTailZeroAndEdits) {
    MemBuffer reserved(static_cast<unsigned>(-1));
    EXPECT_EQ(reserved.getBufferSize(), 256u);
    reserved.require(300);  // still empty: exactly what is asked for
    EXPECT_EQ(reserved.getBufferSize(), 300u);

    MemBuffer b;
    b.require(5);
    EXPECT_EQ(b.getBufferSize(), 5u);
    b.appendText("hello", static_cast<unsigned>(-1), false);
    // The sixth byte does not fit into five, so the buffer doubles to 10.
    b.appendChar('!');
    EXPECT_EQ(b.getBufferSize(), 10u);
    EXPECT_EQ(b.appendText(nullptr), 6u);
    b.insertData(0, ">", 1);
    b.insertData(99, nullptr, 2);  // past the end: zeros appended
    EXPECT_EQ(b.getDataSize(), 9u);
    // Asks for five bytes at offset 7 of 9, but only the two zeros are there, so the size drops to
    // 7.
    b.deleteData(7, 5);
    EXPECT_EQ(b.getDataSize(), 7u);
    b.appendZeroBytes(0);
    b.require(1);
    EXPECT_STREQ(static_cast<const char*>(b.getData()), ">hello!");

    MemBuffer copy(b);
    b.resetDataSize(2);
    EXPECT_STREQ(static_cast<const char*>(b.getData()), ">h");
    // Before this, copy holds all seven bytes although b was cut to two, so the copy has its own
    // memory. The exchange gives b the seven and leaves ">h" in copy.
    copy.exchange(b);
    EXPECT_EQ(b.getDataSize(), 7u);
    char* owned = static_cast<char*>(b.detach(true));
    // Built with an explicit length, so it does not rely on a terminating zero. The detached
    // memory belongs to the caller, who releases it with free(), and b is left empty.
    EXPECT_EQ(std::string(owned, 7), ">hello!");
    std::free(owned);
    EXPECT_EQ(b.getDataSize(), 0u);
    EXPECT_EQ(b.detach(), nullptr);

    testing_support::TempDir dir;
    std::string path = dir.file("b.bin");
    copy.appendText("xyz", static_cast<unsigned>(-1), false);
    // The two bytes "H:" go in front of the five in the buffer, which makes the seven that are
    // counted on loading.
    EXPECT_TRUE(copy.saveToFile(path.c_str(), "H:", 2));
    MemBuffer loaded;
    unsigned count = 0;
    EXPECT_TRUE(loaded.loadFromFile(path.c_str(), false, true, &count));
    EXPECT_EQ(count, 7u);
    EXPECT_STREQ(static_cast<const char*>(loaded.getData()), "H:>hxyz");
    EXPECT_FALSE(loaded.loadFromFile(nullptr));
    EXPECT_FALSE(loaded.loadFromFile(dir.file("none").c_str()));
}

}  // namespace
