/*
 * Carries a text and its font settings until HtmlRichText measures and places it.
 */
#pragma once

#include <string>

#include "HtmlRichElement.h"

// A text in a font and size.
class HtmlRichElementText : public HtmlRichElement {
public:
    static HtmlRichElementText* create(int tag, const engine::Color3B& color, unsigned char opacity,
                                       const std::string& text, const std::string& fontName,
                                       float fontSize);
    // Calling it again replaces the text, but an HtmlRichText that has already laid the element
    // out is not told and keeps its old labels until its next layout.
    bool init(int tag, const engine::Color3B& color, unsigned char opacity, const std::string& text,
              const std::string& fontName, float fontSize);
    using HtmlRichElement::init;

    const std::string& getText() const { return m_strText; }
    const std::string& getFontName() const { return m_strFontName; }
    float getFontSize() const { return m_fFontSize; }

private:
    HtmlRichElementText() : HtmlRichElement(TEXT) {}

    std::string m_strText;
    std::string m_strFontName;
    float m_fFontSize = 0;
};
