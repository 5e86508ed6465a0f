/*
 * Builds text elements that hold the string, font name and size from which HtmlRichText makes one
 * label, or several when the text wraps.
 */
#include "HtmlRichElementText.h"

HtmlRichElementText* HtmlRichElementText::create(int tag, const engine::Color3B& color,
                                                 unsigned char opacity, const std::string& text,
                                                 const std::string& fontName, float fontSize) {
    auto* element = new HtmlRichElementText();
    if (!element->init(tag, color, opacity, text, fontName, fontSize)) {
        element->release();
        return nullptr;
    }
    element->autorelease();
    return element;
}

bool HtmlRichElementText::init(int tag, const engine::Color3B& color, unsigned char opacity,
                               const std::string& text, const std::string& fontName,
                               float fontSize) {
    if (!HtmlRichElement::init(tag, color, opacity)) return false;
    // Nothing is checked here: an empty string is accepted and simply yields no label in a wrapped
    // layout.
    m_strText = text;
    m_strFontName = fontName;
    m_fFontSize = fontSize;
    return true;
}
