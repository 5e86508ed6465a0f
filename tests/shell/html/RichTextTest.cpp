/*
 * Checks how a rich text places its elements and how the HTML label turns markup into such
 * elements. Most tests build a rich text, push elements, and compare the resulting children of its
 * renderer container with coordinates worked out by hand; y counts from the bottom, so the first
 * line has the largest y. The helpers call formatText themselves before reading, so those tests
 * need no scene. The draw tests run a scene instead and let stepFrame trigger the layout, watching
 * the dirty flag. The label tests read text, colour and size back from the laid-out labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestEnv.h"
#include "Director.h"
#include "HtmlLabel.h"
#include "HtmlRichElementAddLine.h"
#include "HtmlRichElementCustomNode.h"
#include "HtmlRichElementImage.h"
#include "HtmlRichElementText.h"
#include "HtmlRichText.h"
#include "Label.h"
#include "Scene.h"

namespace {

using engine::Color3B;
using engine::Label;
using engine::Node;
using engine::Point;
using engine::Size;

// One laid-out renderer: its text (labels) or "<node>", and its place.
struct Placed {
    std::string what;
    float x, y;
    // Exact float comparison works here because the expected positions are small whole numbers,
    // which a float holds without rounding.
    bool operator==(const Placed& o) const { return what == o.what && x == o.x && y == o.y; }
};

// gtest finds this operator through the namespace of Placed and uses it in failure messages;
// without it a mismatch would print as raw bytes.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{" << p.what << " @" << p.x << "," << p.y << "}";
}

// Forces the layout first, then reads the children in container order, so a caller may change the
// rich text and call this again to see the new places.
std::vector<Placed> placed(HtmlRichText* rich) {
    rich->formatText();
    std::vector<Placed> out;
    for (Node* n : rich->getRendererContainer()->getChildren()) {
        auto* label = dynamic_cast<Label*>(n);
        out.push_back(
            {label ? label->getString() : "<node>", n->getPositionX(), n->getPositionY()});
    }
    return out;
}

// A fixed-width rich text (the mode the HTML label uses).
HtmlRichText* fixed(float width, float height) {
    HtmlRichText* rich = HtmlRichText::create();
    // With adaptation off, the size set next is what the lines break against; the adapting mode
    // has its own test further down.
    rich->ignoreContentAdaptWithSize(false);
    rich->setSize(Size(width, height));
    return rich;
}

// The expected numbers rest on the label metrics of the test setup: a Latin letter is half the
// font size wide and a line is as high as the font size. So "cde" at size 20 takes 30 by 20, and
// one letter at size 30 takes 15 by 30.
HtmlRichElementText* text(const std::string& s, float size = 20, Color3B color = Color3B::BLACK) {
    return HtmlRichElementText::create(1, color, 255, s, "Helvetica", size);
}

// A plain node fails the cast to Label in placed(), so it is listed as "<node>".
Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

class RichTextTest : public ::testing::Test {
protected:
    // The director is one shared instance, so a scene started by one test has to go before the
    // next test runs.
    void TearDown() override { engine::Director::getInstance().reset(); }
};

TEST_F(RichTextTest, ShortTextsSitSideBySideOnOneLine) {
    HtmlRichText* rich = fixed(200, 100);
    for (const char* s : {"ab", "cde", "f"}) rich->pushBackElement(text(s));
    // Each x is the sum of the widths before it: 0, then 20 for "ab", then 20 + 30 = 50. The line
    // is 20 high in a box of 100, hence y 80.
    EXPECT_EQ(placed(rich), (std::vector<Placed>{{"ab", 0, 80}, {"cde", 20, 80}, {"f", 50, 80}}));
    EXPECT_EQ(rich->getContentSize(), Size(200, 100));
    EXPECT_FALSE(rich->isFormatTextDirty());
}

TEST_F(RichTextTest, ATextTwiceTheWidthSplitsIntoTwoLines) {
    HtmlRichText* rich = fixed(100, 100);
    rich->pushBackElement(text("abcdefghijklmnopqrst"));  // 20 letters, 200 wide
    EXPECT_EQ(placed(rich), (std::vector<Placed>{{"abcdefghij", 0, 80}, {"klmnopqrst", 0, 60}}));

    // A text of several lines is as wide as its widest line.
    HtmlRichText* multi = fixed(100, 100);
    multi->pushBackElement(text("abcdefgh\nab"));
    EXPECT_EQ(placed(multi).size(), 1u);
    // 120 wide behind 80: "ab" fills this line, the rest breaks once more.
    multi->pushBackElement(text("ab\nabcdefghijkl"));
    // The first element stays whole at 80 wide, which leaves 20. The second gives "ab" to that
    // space, and its remainder, still 120 wide, needs two more pieces: 1 + 1 + 2 = 4 renderers.
    EXPECT_EQ(placed(multi).size(), 4u);
}

TEST_F(RichTextTest, ASplitNeverCutsACharacterApart) {
    HtmlRichText* rich = fixed(50, 100);
    // A Chinese character counts as wide as the font size, so the text measures 4 x 10 + 2 x 20 =
    // 80. The share is 50 / 80 of 6 characters, 3.75, cut to 3. Counting bytes instead could split
    // the three UTF-8 bytes of a Chinese character.
    rich->pushBackElement(text("ab汉字cd"));  // 80 wide: 3 of 6 characters fit the share
    auto lines = placed(rich);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].what, "ab汉");
    EXPECT_EQ(lines[1].what, "字cd");
}

TEST_F(RichTextTest, LineBreaksStartNewLinesAndAnEmptyLineIsTwentyHigh) {
    HtmlRichText* rich = fixed(100, 200);
    rich->pushBackElement(text("a", 30));
    rich->pushBackElement(HtmlRichElementAddLine::create());
    rich->pushBackElement(HtmlRichElementAddLine::create());
    rich->pushBackElement(text("b", 30));
    auto all = placed(rich);
    // a, the blanks after it, the blanks of the empty line, then b.
    ASSERT_EQ(all.size(), 4u);
    // From the top: 200 - 30 = 170 for "a", 170 - 20 = 150 for the empty line, 150 - 30 = 120 for
    // "b". The blanks start at x 15, right behind the "a".
    EXPECT_EQ(all[0], (Placed{"a", 0, 170}));
    EXPECT_EQ(all[1].x, 15);
    EXPECT_EQ(all[1].y, 170);
    EXPECT_EQ(all[2].y, 150);  // the empty line is as high as a size-20 label
    EXPECT_EQ(all[3], (Placed{"b", 0, 120}));
}

TEST_F(RichTextTest, APictureThatDoesNotFitStartsANewLine) {
    HtmlRichText* rich = fixed(100, 100);
    rich->pushBackElement(text("abcdefgh"));  // 80 wide
    rich->pushBackElement(HtmlRichElementCustomNode::create(1, Color3B::WHITE, 255, box(30, 30)));
    // Only 20 of the 100 are left behind the text, so the 30 wide node moves down whole: 100 - 20
    // = 80 for the first line, 80 - 30 = 50 for the second.
    EXPECT_EQ(placed(rich), (std::vector<Placed>{{"abcdefgh", 0, 80}, {"<node>", 0, 50}}));
}

// A node wider than the line leaves the space below zero: what follows, even
// a text without width, starts the next line.
TEST_F(RichTextTest, AfterAnOverfullLineEvenAnEmptyWidthTextStartsANewLine) {
    HtmlRichText* rich = fixed(100, 100);
    rich->pushBackElement(HtmlRichElementCustomNode::create(1, Color3B::WHITE, 255, box(150, 30)));
    rich->pushBackElement(text("\n"));  // no width, two lines high
    // The node's line ends at 100 - 30 = 70; the text of two empty lines is 2 x 20 high, so it
    // sits at 70 - 40 = 30.
    EXPECT_EQ(placed(rich), (std::vector<Placed>{{"<node>", 0, 70}, {"\n", 0, 30}}));
}

TEST_F(RichTextTest, LinesStackFromTheTopWithTheVerticalSpaceBelowEach) {
    HtmlRichText* rich = fixed(100, 100);
    rich->pushBackElement(text("abc", 30));
    rich->pushBackElement(HtmlRichElementAddLine::create());
    rich->pushBackElement(text("de", 20));
    auto lines = placed(rich);
    EXPECT_EQ(lines.front().y, 70);
    EXPECT_EQ(lines.back().y, 50);
    // Tags: line x 10 + position in the line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(rich->getRendererContainer()->getChildByTag(10)->getPositionY(), 50);

    // The space is taken off below each line, the first included: 100 - 30 - 5 = 65, then 65 - 20
    // - 5 = 40.
    rich->setVerticalSpace(5);
    lines = placed(rich);
    EXPECT_EQ(lines.front().y, 65);
    EXPECT_EQ(lines.back().y, 40);
}

// A character wider than the whole line still gets a place: one per line.
TEST_F(RichTextTest, ACharacterWiderThanTheLineStillEnds) {
    HtmlRichText* rich = fixed(10, 100);
    rich->pushBackElement(text("WIDE", 40));
    std::vector<std::string> shown;
    for (const Placed& p : placed(rich)) shown.push_back(p.what);
    EXPECT_EQ(shown, (std::vector<std::string>{"W", "I", "D", "E"}));

    // With no width at all no share of the text ever fits, so progress depends on placing at least
    // one character per line. The long text would exhaust the stack if each line cost a nested
    // call.
    HtmlRichText* none = fixed(0, 100);
    none->pushBackElement(text(std::string(20000, 'x')));  // many lines, no recursion
    EXPECT_EQ(placed(none).size(), 20000u);
}

TEST_F(RichTextTest, AdaptingToItsContentEverythingGoesOnOneLine) {
    HtmlRichText* rich = HtmlRichText::create();
    rich->ignoreContentAdaptWithSize(true);
    rich->pushBackElement(text("ab", 20, Color3B::RED));
    rich->pushBackElement(HtmlRichElementAddLine::create());
    rich->pushBackElement(HtmlRichElementCustomNode::create(1, Color3B::WHITE, 128, box(30, 40)));
    rich->pushBackElement(HtmlRichElementImage::create(1, Color3B::WHITE, 255, "missing.png"));
    // The line break and the picture whose file is missing add no renderer, so two remain on the
    // one line. The content is 20 + 30 = 50 wide and as high as the tallest renderer, 40.
    EXPECT_EQ(placed(rich), (std::vector<Placed>{{"ab", 0, 0}, {"<node>", 20, 0}}));
    EXPECT_EQ(rich->getContentSize(), Size(50, 40));
    EXPECT_EQ(rich->getRendererContainer()->getChildren()[0]->getColor(), Color3B::RED);
    EXPECT_EQ(rich->getRendererContainer()->getChildren()[1]->getOpacity(), 128);
}

TEST_F(RichTextTest, ItLaysOutWhenDrawnAfterAChange) {
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    HtmlRichText* rich = fixed(100, 50);
    scene->addChild(rich);
    rich->pushBackElement(text("x"));
    // No formatText call here: the frame itself has to bring the layout up to date and clear the
    // dirty flag.
    director.stepFrame(0.016f);
    EXPECT_FALSE(rich->isFormatTextDirty());
    EXPECT_EQ(rich->getRendererContainer()->getChildrenCount(), 1u);
    // Removing only marks the layout dirty; the old renderer goes with the layout of the next
    // frame.
    rich->removeElement(0);
    EXPECT_TRUE(rich->isFormatTextDirty());
    director.stepFrame(0.016f);
    EXPECT_EQ(rich->getRendererContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(HtmlRichElementCustomNode::create(1, Color3B::WHITE, 255, nullptr), nullptr);
}

// A node that counts how often it is drawn.
class DrawCounter : public Node {
public:
    // The new node is autoreleased, so the caller gets a pointer it doesn't own and must not
    // delete.
    static DrawCounter* create() {
        auto* n = new DrawCounter();
        n->init();
        n->setContentSize(Size(10, 10));
        n->autorelease();
        return n;
    }
    void draw() override { ++draws; }
    int draws = 0;
};

TEST_F(RichTextTest, ADisabledRichTextIsNeitherLaidOutNorDrawn) {
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    HtmlRichText* rich = fixed(100, 50);
    scene->addChild(rich);
    DrawCounter* node = DrawCounter::create();
    rich->pushBackElement(HtmlRichElementCustomNode::create(1, Color3B::WHITE, 255, node));
    director.stepFrame(0.016f);
    EXPECT_EQ(node->draws, 1);

    rich->setEnabled(false);
    // The change made while disabled must not get lost: the flag stays dirty over the frame and
    // the layout is caught up in the first frame after enabling.
    rich->pushBackElement(text("x"));
    director.stepFrame(0.016f);
    EXPECT_EQ(node->draws, 1);
    EXPECT_TRUE(rich->isFormatTextDirty());

    rich->setEnabled(true);
    director.stepFrame(0.016f);
    EXPECT_EQ(node->draws, 2);
    EXPECT_FALSE(rich->isFormatTextDirty());
}

// The label's texts as (text, colour, size) in order; line breaks as "BR".
std::vector<std::string> elements(HtmlLabel* label) {
    std::vector<std::string> out;
    HtmlRichText* rich = label->getRichText();
    rich->formatText();
    for (Node* n : rich->getRendererContainer()->getChildren()) {
        auto* l = dynamic_cast<Label*>(n);
        // Renderers that aren't labels are skipped, so the result describes texts and breaks only.
        if (!l) continue;
        // The blanks that fill a line before its break (a text of one blank is a text).
        if (l->getString().size() > 1 &&
            l->getString().find_first_not_of(' ') == std::string::npos) {
            out.push_back("BR");
            continue;
        }
        // Eight characters hold "#", six hex digits and the closing zero.
        char colour[8];
        std::snprintf(colour, sizeof(colour), "#%02x%02x%02x", l->getColor().r, l->getColor().g,
                      l->getColor().b);
        out.push_back(l->getString() + "|" + colour + "|" +
                      std::to_string(static_cast<int>(l->getFontSize())));
    }
    return out;
}

TEST_F(RichTextTest, HtmlLabelShowsFontAndBreakTagsAndDropsTheRest) {
    struct Case {
        const char* html;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"a<br>b", {"a|#000000|20", "BR", "b|#000000|20"}},
        {"<font color=\"#ff0000\" size=28>red</font>after", {"red|#ff0000|28", "after|#000000|20"}},
        {"<font>plain</font>", {"plain|#000000|20"}},
        {"<font color=\"#ff0000\"><br>x", {"x|#000000|20"}},  // the node behind FONT is consumed
        {"<FONT COLOR=#00ff00>green", {"green|#00ff00|20"}},
        {"<font color='#0000ff' size=24>blue", {"blue|#0000ff|24"}},
        {"<!-- hidden -->shown", {"shown|#000000|20"}},
        {"<b>bold</b> <i>x</i>", {"bold|#000000|20", " |#000000|20", "x|#000000|20"}},
        // Colours other than # and six hex digits are black; a valueless
        // attribute is absent.
        {"<font color=red size=30>a", {"a|#000000|30"}},
        {"<font color=\"#12345g\">b", {"b|#000000|20"}},
        {"<font color size>c", {"c|#000000|20"}},
        {"<font>", {}},
    };
    for (const Case& c : cases) {
        // The width of 500 keeps the short texts of the table from wrapping, and leaves enough
        // room before a break for more than one blank, which elements() needs to report "BR".
        HtmlLabel* label = HtmlLabel::create(Size(500, 200), c.html);
        EXPECT_EQ(elements(label), c.shown) << c.html;
    }
}

TEST_F(RichTextTest, HtmlLabelHasItsSizeAndNumbersItsTexts) {
    HtmlLabel* label = HtmlLabel::create(Size(300, 80), "one<br>two");
    EXPECT_EQ(label->getSize(), Size(300, 80));
    // A layout, placed by its lower left corner unless the caller anchors it.
    EXPECT_EQ(label->getAnchorPoint(), Point::ZERO);
    HtmlRichText* rich = label->getRichText();
    EXPECT_FALSE(rich->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(rich->getSize(), Size(300, 80));
    // The two texts and the break between them each count as an element.
    EXPECT_EQ(rich->getElementCount(), 3u);
    // Hex digits are read in either case: 0a, 0B and 0c give 10, 11 and 12. The three-digit short
    // form isn't expanded but falls back to black.
    EXPECT_EQ(HtmlLabel::getColor("#0a0B0c"), Color3B(10, 11, 12));
    EXPECT_EQ(HtmlLabel::getColor("#abc"), Color3B::BLACK);
}

TEST_F(RichTextTest, HtmlLabelLaysOutAnyText) {
    std::string html;
    // Each round mixes a letter far wider than the label with a negative font size; the final tag
    // adds the largest 32-bit size with no text behind it. The test asks only that the layout ends
    // and keeps a good number of texts.
    for (int i = 0; i < 300; ++i) html += "<font size=999>W</font><br><font size=-5>x";
    html += "<font size=2147483647>";
    HtmlLabel* label = HtmlLabel::create(Size(100, 100), html);
    EXPECT_GT(elements(label).size(), 300u);
}

}  // namespace
