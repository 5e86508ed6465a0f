#pragma once

#include <string>

#include "Label.h"
#include "Widget.h"

namespace engine {

// A text widget, measured with TextMetrics. It adapts to its text, or, with a
// text area, keeps that size and wraps the text in it.
class Text : public Widget {
public:
    static Text* create();

    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_text; }
    void setFontName(const std::string& name) { m_fontName = name; }
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    // A zero area returns to adapting.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return m_area; }
    void setTextHorizontalAlignment(TextHAlignment a) { m_hAlignment = a; }
    TextHAlignment getTextHorizontalAlignment() const { return m_hAlignment; }
    void setTextVerticalAlignment(TextVAlignment a) { m_vAlignment = a; }
    TextVAlignment getTextVerticalAlignment() const { return m_vAlignment; }

    std::string getDescription() const override { return "Label"; }

protected:
    Text();
    Size getRendererSize() const override;

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 10;
    Size m_area;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
};

}  // namespace engine
