/*
 * Keeps the text and cell size of a character-map number, and has the content size updated
 * whenever the text is set.
 */
#include "NumberLabel.h"

namespace engine {

NumberLabel::NumberLabel() {
    ignoreContentAdaptWithSize(true);
}

NumberLabel* NumberLabel::create() {
    auto* label = new NumberLabel();
    label->init();
    label->autorelease();
    return label;
}

void NumberLabel::setProperty(const std::string& value, const std::string& charMapFile,
                              float itemWidth, float itemHeight, const std::string& startChar) {
    m_charMap = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    // Comes last because it updates the content size, so the new cell size must already be stored.
    setStringValue(value);
}

void NumberLabel::setStringValue(const std::string& value) {
    m_value = value;
    updateContentSize();
}

Size NumberLabel::getRendererSize() const {
    if (m_value.empty()) return Size::ZERO;
    // One cell per byte: "120" with 10 x 16 cells gives 30 x 16.
    return Size(m_itemWidth * static_cast<float>(m_value.size()), m_itemHeight);
}

}  // namespace engine
