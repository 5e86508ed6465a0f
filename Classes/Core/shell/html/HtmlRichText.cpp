/*
 * Lays out a list of rich elements as labels, sprites and custom nodes inside one container node.
 * Edits change the list and set a dirty flag; the next visit runs formatText, which collects
 * renderers in m_lines and lets formarRenderers position them. With isIgnoreContentAdaptWithSize
 * on, everything goes on one unbounded line and breaks are skipped; otherwise m_fLeftSpaceWidth
 * tracks the room left in the last line, and the handle methods start a new one when it runs out.
 * init must have succeeded before the list is touched.
 */
#include "HtmlRichText.h"

#include <algorithm>
#include <cmath>

#include "Array.h"
#include "HtmlRichElementCustomNode.h"
#include "HtmlRichElementImage.h"
#include "HtmlRichElementText.h"
#include "Label.h"
#include "Log.h"
#include "Sprite.h"
#include "TextMetrics.h"
#include "Utf8.h"

namespace {

const char kBlankFont[] = "Helvetica";
constexpr float kBlankSize = 20;
// More blanks than any screen is wide.
constexpr size_t kMaxBlanks = 4096;

}  // namespace

HtmlRichText* HtmlRichText::create() {
    auto* text = new HtmlRichText();
    if (!text->init()) {
        text->release();
        return nullptr;
    }
    text->autorelease();
    return text;
}

HtmlRichText::~HtmlRichText() {
    for (engine::Array* line : m_lines) line->release();
    // Still unset if Widget::init failed and create released the object.
    if (m_pRichElements) m_pRichElements->release();
}

bool HtmlRichText::init() {
    if (!engine::Widget::init()) return false;
    m_pRichElements = engine::Array::create();
    m_pRichElements->retain();
    initRenderer();
    return true;
}

void HtmlRichText::initRenderer() {
    m_pElementRenderersContainer = engine::Node::create();
    m_pElementRenderersContainer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(m_pElementRenderersContainer, 0);
}

void HtmlRichText::insertElement(HtmlRichElement* element, int index) {
    if (!element) return;
    m_pRichElements->insertObject(element, index < 0 ? 0 : static_cast<size_t>(index));
    m_bFormatTextDirty = true;
}

void HtmlRichText::pushBackElement(HtmlRichElement* element) {
    if (!element) return;
    m_pRichElements->addObject(element);
    m_bFormatTextDirty = true;
}

void HtmlRichText::removeElement(int index) {
    if (index < 0) return;
    m_pRichElements->removeObjectAtIndex(static_cast<size_t>(index));
    m_bFormatTextDirty = true;
}

void HtmlRichText::removeElement(HtmlRichElement* element) {
    m_pRichElements->removeObject(element);
    m_bFormatTextDirty = true;
}

size_t HtmlRichText::getElementCount() const {
    return m_pRichElements->count();
}

void HtmlRichText::setVerticalSpace(float space) {
    m_fVerticalSpace = space;
    // The gap is part of the layout, so the next draw lays out again.
    m_bFormatTextDirty = true;
}

void HtmlRichText::setAnchorPoint(const engine::Point& anchor) {
    engine::Widget::setAnchorPoint(anchor);
    // The container exists only after initRenderer, so an earlier call reaches the base alone;
    // later both must share one anchor for formarRenderers to line them up.
    if (m_pElementRenderersContainer) m_pElementRenderersContainer->setAnchorPoint(anchor);
}

const engine::Size& HtmlRichText::getContentSize() const {
    // This is the size from the last layout, so changes to the elements show only after the next
    // formatText.
    return m_pElementRenderersContainer ? m_pElementRenderersContainer->getContentSize()
                                        : engine::Widget::getContentSize();
}

void HtmlRichText::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore != isIgnoreContentAdaptWithSize()) m_bFormatTextDirty = true;
    engine::Widget::ignoreContentAdaptWithSize(ignore);
}

void HtmlRichText::visit() {
    // A disabled widget is neither laid out nor drawn, and a pending layout waits until it is
    // enabled.
    if (!isEnabled()) return;
    formatText();
    engine::Widget::visit();
}

void HtmlRichText::formatText() {
    if (!m_bFormatTextDirty) return;
    // Labels and sprites are made anew on each pass; a custom node lives on because its element
    // retains it, and is placed again below.
    m_pElementRenderersContainer->removeAllChildrenWithCleanup(true);
    for (engine::Array* line : m_lines) line->release();
    m_lines.clear();
    // Both modes need a first line: pushToContainer drops renderers while m_lines is empty.
    addNewLine();

    for (engine::Ref* object : m_pRichElements->data()) {
        auto* element = static_cast<HtmlRichElement*>(object);
        if (isIgnoreContentAdaptWithSize()) {
            engine::Node* renderer = nullptr;
            switch (element->getType()) {
                case HtmlRichElement::TEXT: {
                    auto* text = static_cast<HtmlRichElementText*>(element);
                    renderer = engine::Label::create(text->getText(), text->getFontName(),
                                                     text->getFontSize());
                    break;
                }
                case HtmlRichElement::IMAGE:
                    renderer = engine::Sprite::create(
                        static_cast<HtmlRichElementImage*>(element)->getFilePath());
                    break;
                case HtmlRichElement::CUSTOM:
                    renderer = static_cast<HtmlRichElementCustomNode*>(element)->getCustomNode();
                    break;
                default:
                    break;
            }
            if (!renderer) continue;
            renderer->setColor(element->getColor());
            renderer->setOpacity(element->getOpacity());
            pushToContainer(renderer);
            continue;
        }
        switch (element->getType()) {
            case HtmlRichElement::TEXT: {
                auto* text = static_cast<HtmlRichElementText*>(element);
                handleTextRenderer(text->getText(), text->getFontName(), text->getFontSize(),
                                   element->getColor(), element->getOpacity());
                break;
            }
            case HtmlRichElement::IMAGE:
                handleImageRenderer(static_cast<HtmlRichElementImage*>(element)->getFilePath(),
                                    element->getColor(), element->getOpacity());
                break;
            case HtmlRichElement::CUSTOM:
                handleCustomRenderer(
                    static_cast<HtmlRichElementCustomNode*>(element)->getCustomNode());
                break;
            case HtmlRichElement::ADD_LINE:
                handleAddLineRenderer();
                break;
            default:
                break;
        }
    }
    formarRenderers();
    m_bFormatTextDirty = false;
}

bool HtmlRichText::currentLineEmpty() const {
    return m_lines.empty() || m_lines.back()->count() == 0;
}

namespace {

// The characters of a text with what a label of any tail of it measures, so a
// long text breaks into lines in time linear in its length.
class TextTails {
public:
    // Cuts the text into UTF-8 characters and fills the break tables from the back, because each
    // entry builds on a later one. For "ab", a newline and "cde", all characters 10 wide,
    // m_nextBreak[0] is 2, m_widestAfter[2] is 30 and widthFrom(0) is max(20, 30) = 30.
    TextTails(const std::string& text, float fontSize) : m_text(text) {
        for (size_t pos = 0; pos < text.size();) {
            size_t at = pos;
            uint32_t cp = engine::Utf8::next(text, &pos);
            m_bytes.push_back(at);
            m_widths.push_back(engine::TextMetrics::charWidth(cp, fontSize));
            m_newline.push_back(cp == '\n');
        }
        size_t n = m_bytes.size();
        m_prefix.assign(n + 1, 0);
        for (size_t i = 0; i < n; ++i) m_prefix[i + 1] = m_prefix[i] + m_widths[i];
        m_nextBreak.assign(n + 1, n);
        for (size_t i = n; i-- > 0;) m_nextBreak[i] = m_newline[i] ? i : m_nextBreak[i + 1];
        // The widest line after each line break.
        m_widestAfter.assign(n + 1, 0);
        for (size_t i = n; i-- > 0;) {
            if (!m_newline[i]) continue;
            size_t end = m_nextBreak[i + 1];
            double line = m_prefix[end] - m_prefix[i + 1];
            m_widestAfter[i] = std::max(line, end < n ? m_widestAfter[end] : 0.0);
        }
    }
    size_t size() const { return m_bytes.size(); }
    // The width of a label of the characters from i on (its widest line).
    float widthFrom(size_t i) const {
        size_t end = m_nextBreak[i];
        double line = m_prefix[end] - m_prefix[i];
        return static_cast<float>(std::max(line, end < size() ? m_widestAfter[end] : 0.0));
    }
    std::string piece(size_t from, size_t to) const {
        // Positions count characters, so they are turned into byte offsets here; a multi-byte
        // character is never split.
        size_t a = from < size() ? m_bytes[from] : m_text.size();
        size_t b = to < size() ? m_bytes[to] : m_text.size();
        return m_text.substr(a, b - a);
    }

private:
    // Only a reference, so the text must outlive this object.
    const std::string& m_text;
    std::vector<size_t> m_bytes;
    std::vector<float> m_widths;
    std::vector<bool> m_newline;
    // m_prefix[i] is the summed width of the first i characters, so the width of a range costs one
    // subtraction.
    std::vector<double> m_prefix;
    // Index of the first newline at or after i, or the character count if there is none.
    std::vector<size_t> m_nextBreak;
    // Set only at newlines, to the widest of the lines that follow; zero elsewhere.
    std::vector<double> m_widestAfter;
};

}  // namespace

void HtmlRichText::handleTextRenderer(const std::string& text, const std::string& fontName,
                                      float fontSize, const engine::Color3B& color,
                                      unsigned char opacity) {
    auto place = [&](const std::string& piece) {
        engine::Label* label = engine::Label::create(piece, fontName, fontSize);
        label->setColor(color);
        label->setOpacity(opacity);
        pushToContainer(label);
    };
    TextTails tails(text, fontSize);
    size_t n = tails.size();
    // A loop, not a recursion: each round places the part of the rest that
    // fits and starts a new line.
    for (size_t start = 0; start < n;) {
        float width = tails.widthFrom(start);
        m_fLeftSpaceWidth -= width;
        if (m_fLeftSpaceWidth >= 0) {
            place(tails.piece(start, n));
            return;
        }
        size_t length = n - start;
        // A text without width keeps nothing here and goes on the next line.
        double overshoot = width > 0 ? -m_fLeftSpaceWidth / width : 1.0;
        double fits = std::floor(static_cast<double>(length) * (1.0 - overshoot));
        size_t keep = fits <= 0 ? 0 : std::min(length, static_cast<size_t>(fits));
        // A line that starts empty takes at least one character, or a character
        // wider than the line would never find a place.
        if (keep == 0 && currentLineEmpty()) keep = 1;
        // Also reached by a last character wider than the line; the space left is then negative,
        // so whatever follows starts a new line.
        if (keep >= length) {
            place(tails.piece(start, n));
            return;
        }
        if (keep > 0) place(tails.piece(start, start + keep));
        addNewLine();
        // keep may be 0 here, but then the fresh line is empty and the next round takes at least
        // one character, so the loop ends.
        start += keep;
    }
}

void HtmlRichText::handleImageRenderer(const std::string& filePath, const engine::Color3B&,
                                       unsigned char) {
    engine::Sprite* sprite = engine::Sprite::create(filePath);
    // A missing picture takes no space; the following elements go on in the same line.
    if (!sprite) {
        engine::log("HtmlRichText: picture not found: %s", filePath.c_str());
        return;
    }
    handleCustomRenderer(sprite);
}

void HtmlRichText::handleCustomRenderer(engine::Node* renderer) {
    float width = renderer->getContentSize().width;
    m_fLeftSpaceWidth -= width;
    if (m_fLeftSpaceWidth < 0) {
        addNewLine();
        pushToContainer(renderer);
        m_fLeftSpaceWidth -= width;
    } else {
        pushToContainer(renderer);
    }
}

void HtmlRichText::handleAddLineRenderer() {
    // The rest of the line is filled with blanks, which give an otherwise empty
    // line the height of a size-20 label; the blank that does not fit is
    // dropped. They go on as one label of as many blanks.
    float blank = engine::Label::create(" ", kBlankFont, kBlankSize)->getContentSize().width;
    size_t count = 0;
    if (blank > 0 && m_fLeftSpaceWidth > 0) {
        // The last blank is left out even when it fits exactly: 100 left with blanks of 6 gives 17
        // - 1 = 16, and 96 left gives 15.
        double fits = std::ceil(m_fLeftSpaceWidth / blank) - 1;
        count = fits <= 0 ? 0 : std::min(kMaxBlanks, static_cast<size_t>(fits));
    }
    if (count > 0)
        pushToContainer(engine::Label::create(std::string(count, ' '), kBlankFont, kBlankSize));
    addNewLine();
}

void HtmlRichText::addNewLine() {
    m_fLeftSpaceWidth = getSize().width;
    engine::Array* line = engine::Array::create();
    // This reference is released in formarRenderers once the line has been placed, or else by the
    // next formatText or the destructor.
    line->retain();
    m_lines.push_back(line);
}

void HtmlRichText::pushToContainer(engine::Node* renderer) {
    if (!m_lines.empty() && renderer) m_lines.back()->addObject(renderer);
}

void HtmlRichText::formarRenderers() {
    engine::Node* container = m_pElementRenderersContainer;
    // This mode places the one line that formatText filled and takes its size from the contents:
    // the summed widths by the greatest height.
    if (isIgnoreContentAdaptWithSize()) {
        float x = 0, height = 0;
        if (!m_lines.empty()) {
            int index = 0;
            for (engine::Ref* object : m_lines.front()->data()) {
                auto* renderer = static_cast<engine::Node*>(object);
                // A custom node may still hang under another parent, so it is detached first,
                // without cleanup.
                if (renderer->getParent()) renderer->removeFromParentAndCleanup(false);
                renderer->setAnchorPoint(engine::Point::ZERO);
                renderer->setPosition(x, 0);
                container->addChild(renderer, 1, index++);
                x += renderer->getContentSize().width;
                height = std::max(height, renderer->getContentSize().height);
            }
        }
        container->setContentSize(engine::Size(x, height));
    } else {
        float y = getSize().height;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const auto& renderers = m_lines[i]->data();
            float lineHeight = 0;
            for (engine::Ref* object : renderers)
                lineHeight = std::max(lineHeight,
                                      static_cast<engine::Node*>(object)->getContentSize().height);
            y -= lineHeight + m_fVerticalSpace;
            float x = 0;
            for (size_t j = 0; j < renderers.size(); ++j) {
                auto* renderer = static_cast<engine::Node*>(renderers[j]);
                if (renderer->getParent()) renderer->removeFromParentAndCleanup(false);
                renderer->setAnchorPoint(engine::Point::ZERO);
                renderer->setPosition(x, y);
                container->addChild(renderer, 1, static_cast<int>(i * 10 + j));
                x += renderer->getContentSize().width;
            }
        }
        container->setContentSize(getSize());
    }
    for (engine::Array* line : m_lines) line->release();
    m_lines.clear();

    const engine::Size& size = container->getContentSize();
    // The qualified call runs Node's own version, whatever a class in between overrides.
    engine::Node::setContentSize(size);
    // The container lies exactly over the widget's content.
    const engine::Point& anchor = getAnchorPoint();
    // For a size of 200 by 80 and an anchor of (0.5, 0.5) this is (100, 40); the container's own
    // equal anchor then puts its lower left corner at (0, 0).
    container->setPosition(anchor.x * size.width, anchor.y * size.height);
}
