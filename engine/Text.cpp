/*
 * Setters that affect the measured size store their value first and then call updateContentSize,
 * because getRendererSize works from the stored text, font size and area rather than from
 * arguments.
 */
#include "Text.h"

#include "TextMetrics.h"

namespace engine {

Text::Text() {
    ignoreContentAdaptWithSize(true);
}

Text* Text::create() {
    auto* text = new Text();
    text->init();
    text->autorelease();
    return text;
}

void Text::setText(const std::string& text) {
    m_text = text;
    updateContentSize();
}

void Text::setFontSize(float size) {
    m_fontSize = size;
    updateContentSize();
}

void Text::setTextAreaSize(const Size& size) {
    m_area = size;
    updateContentSize();
}

Size Text::getRendererSize() const {
    return TextMetrics::measureInBox(m_text, m_fontSize, m_area);
}

}  // namespace engine
