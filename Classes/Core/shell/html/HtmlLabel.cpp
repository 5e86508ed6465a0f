/*
 * Turns a short HTML text into the elements of a rich text child. create stores size and text and
 * then calls initUI, which makes the child and has parseHtmlText walk the parser's nodes in order,
 * pushing a line break for BR and a text element for content. For example, a<font color="#ff0000"
 * size="30">b</font>c<br> gives "a" in the default style, "b" in red at size 30, "c" in the
 * default style again and a line break.
 */
#include "HtmlLabel.h"

#include <cstdlib>

#include "HtmlParser.h"
#include "HtmlRichElementAddLine.h"
#include "HtmlRichElementText.h"
#include "HtmlRichText.h"

namespace {

const char kFont[] = "Helvetica";
constexpr float kDefaultSize = 20;

// Answers -1 for a character that is no hexadecimal digit, which getColor uses to reject the whole
// text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The attribute's value; the default also for an attribute without a value.
std::string attributeOr(const tervo::HtmlNode* node, const char* name, const char* fallback) {
    const char* value = tervo::HtmlParser::getAttributeStringValue(node, name, fallback);
    return value ? value : fallback;
}

}  // namespace

HtmlLabel* HtmlLabel::create(const engine::Size& size, const std::string& text) {
    auto* label = new HtmlLabel();
    label->m_size = size;
    label->m_strHtmlText = text;
    label->init();
    label->autorelease();
    // initUI reads m_size and m_strHtmlText, so both must be set before this call.
    label->initUI();
    return label;
}

void HtmlLabel::initUI() {
    m_pRichText = HtmlRichText::create();
    m_pRichText->ignoreContentAdaptWithSize(false);
    m_pRichText->setSize(m_size);
    setSize(m_size);
    parseHtmlText(m_strHtmlText);
    addChild(m_pRichText);
}

engine::Color3B HtmlLabel::getColor(std::string text) {
    if (text.size() != 7 || text[0] != '#') return engine::Color3B::BLACK;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = hexDigit(text[static_cast<size_t>(i) + 1])) < 0) return engine::Color3B::BLACK;
    // Two digits make one channel: "#FF8000" gives 15, 15, 8, 0, 0, 0 and so the colour 255, 128,
    // 0.
    return engine::Color3B(static_cast<uint8_t>(v[0] * 16 + v[1]),
                           static_cast<uint8_t>(v[2] * 16 + v[3]),
                           static_cast<uint8_t>(v[4] * 16 + v[5]));
}

void HtmlLabel::parseHtmlText(std::string text) {
    // The nodes belong to this local parser, so node pointers must not be kept beyond this method.
    tervo::HtmlParser parser;
    parser.parseHtml(text.c_str(), true);
    int count = parser.getHtmlNodeCount();
    for (int i = 0; i < count; ++i) {
        const tervo::HtmlNode* node = parser.getHtmlNode(i);
        if (node->type == tervo::NODE_START_TAG && node->tagType == tervo::TAG_BR) {
            m_pRichText->pushBackElement(HtmlRichElementAddLine::create());
        } else if (node->type == tervo::NODE_START_TAG && node->tagType == tervo::TAG_FONT) {
            engine::Color3B color = engine::Color3B::BLACK;
            float size = kDefaultSize;
            if (node->attributeCount > 0) {
                std::string colorText = attributeOr(node, "color", "#000000");
                std::string sizeText = attributeOr(node, "size", "20");
                if (!colorText.empty()) color = getColor(colorText);
                // atoi reads leading digits, so "18px" gives 18; an empty size attribute takes the
                // default.
                size = sizeText.empty() ? kDefaultSize
                                        : static_cast<float>(std::atoi(sizeText.c_str()));
            }
            // The node behind FONT is taken with it, whatever it is.
            const tervo::HtmlNode* next = parser.getHtmlNode(i + 1);
            // When FONT is the last tag, the node behind it is the closing NODE_NULL entry, which
            // the type test turns away.
            if (next && next->type == tervo::NODE_CONTENT)
                m_pRichText->pushBackElement(HtmlRichElementText::create(
                    m_nTag++, color, 255, next->text ? next->text : "", kFont, size));
            // Skips the node just handled; the loop would otherwise push its text a second time in
            // the default style.
            ++i;
        } else if (node->type == tervo::NODE_CONTENT) {
            m_pRichText->pushBackElement(
                HtmlRichElementText::create(m_nTag++, engine::Color3B::BLACK, 255,
                                            node->text ? node->text : "", kFont, kDefaultSize));
        }
    }
}
