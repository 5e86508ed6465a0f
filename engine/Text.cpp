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
    if (m_area.width <= 0) return TextMetrics::measure(m_text, m_fontSize);
    Size wrapped = TextMetrics::measure(m_text, m_fontSize, m_area.width);
    return Size(m_area.width, m_area.height > 0 ? m_area.height : wrapped.height);
}

}  // namespace engine
