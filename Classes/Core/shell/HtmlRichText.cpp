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
    if (m_pElementRenderersContainer) m_pElementRenderersContainer->setAnchorPoint(anchor);
}

const engine::Size& HtmlRichText::getContentSize() const {
    return m_pElementRenderersContainer ? m_pElementRenderersContainer->getContentSize()
                                        : engine::Widget::getContentSize();
}

void HtmlRichText::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore != isIgnoreContentAdaptWithSize()) m_bFormatTextDirty = true;
    engine::Widget::ignoreContentAdaptWithSize(ignore);
}

void HtmlRichText::visit() {
    if (isEnabled()) formatText();
    engine::Widget::visit();
}

void HtmlRichText::formatText() {
    if (!m_bFormatTextDirty) return;
    m_pElementRenderersContainer->removeAllChildrenWithCleanup(true);
    for (engine::Array* line : m_lines) line->release();
    m_lines.clear();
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

void HtmlRichText::handleTextRenderer(const std::string& text, const std::string& fontName,
                                      float fontSize, const engine::Color3B& color,
                                      unsigned char opacity) {
    // A loop, not a recursion: a long text breaks into many lines.
    std::string rest = text;
    while (!rest.empty()) {
        engine::Label* label = engine::Label::create(rest, fontName, fontSize);
        label->setColor(color);
        label->setOpacity(opacity);
        float width = label->getContentSize().width;
        m_fLeftSpaceWidth -= width;
        if (m_fLeftSpaceWidth >= 0 || width <= 0) {
            pushToContainer(label);
            return;
        }
        size_t length = engine::Utf8::length(rest);
        double overshoot = -m_fLeftSpaceWidth / width;
        double fits = std::floor(static_cast<double>(length) * (1.0 - overshoot));
        size_t keep = fits <= 0 ? 0 : std::min(length, static_cast<size_t>(fits));
        // A line that starts empty takes at least one character, or a character
        // wider than the line would never find a place.
        if (keep == 0 && currentLineEmpty()) keep = 1;
        if (keep >= length) {
            pushToContainer(label);
            return;
        }
        if (keep > 0) {
            engine::Label* head =
                engine::Label::create(engine::Utf8::prefix(rest, keep), fontName, fontSize);
            head->setColor(color);
            head->setOpacity(opacity);
            pushToContainer(head);
        }
        addNewLine();
        rest = engine::Utf8::suffix(rest, keep);
    }
}

void HtmlRichText::handleImageRenderer(const std::string& filePath, const engine::Color3B&,
                                       unsigned char) {
    engine::Sprite* sprite = engine::Sprite::create(filePath);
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
    line->retain();
    m_lines.push_back(line);
}

void HtmlRichText::pushToContainer(engine::Node* renderer) {
    if (!m_lines.empty() && renderer) m_lines.back()->addObject(renderer);
}

void HtmlRichText::formarRenderers() {
    engine::Node* container = m_pElementRenderersContainer;
    if (isIgnoreContentAdaptWithSize()) {
        float x = 0, height = 0;
        if (!m_lines.empty()) {
            int index = 0;
            for (engine::Ref* object : m_lines.front()->data()) {
                auto* renderer = static_cast<engine::Node*>(object);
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
    engine::Node::setContentSize(size);
    // The container lies exactly over the widget's content.
    const engine::Point& anchor = getAnchorPoint();
    container->setPosition(anchor.x * size.width, anchor.y * size.height);
}
