/*
 * Keeps a text node's content size in step with its text, font size and box. Creation and the
 * setters for those three values end in relayout, while font name and alignment are only stored,
 * since the measurement does not take them.
 */
#include "Label.h"

#include "TextMetrics.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    // The fields were assigned directly, so the text is measured once here instead of once per
    // setter.
    label->relayout();
    label->autorelease();
    return label;
}

void Label::setString(const std::string& text) {
    m_text = text;
    relayout();
}

void Label::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    relayout();
}

void Label::relayout() {
    setContentSize(TextMetrics::measureInBox(m_text, m_fontSize, m_dimensions));
}

}  // namespace engine
