/*
 * Computes text sizes by arithmetic on code points and the font size. measureInBox chooses between
 * the text's own size, the box as given and a wrapped height, while measure walks the UTF-8 string
 * once, adding up charWidth and counting lines.
 */
#include "TextMetrics.h"

#include <algorithm>

#include "Utf8.h"

namespace engine {

float TextMetrics::charWidth(uint32_t codepoint, float fontSize) {
    if (codepoint == '\n' || codepoint == '\r') return 0;
    return codepoint < 0x300 ? fontSize * 0.5f : fontSize;
}

float TextMetrics::lineWidth(const std::string& text, float fontSize) {
    float width = 0;
    for (size_t pos = 0; pos < text.size();) width += charWidth(Utf8::next(text, &pos), fontSize);
    return width;
}

Size TextMetrics::measure(const std::string& text, float fontSize, float wrapWidth) {
    if (text.empty()) return Size::ZERO;
    int lines = 1;
    float widest = 0, current = 0;
    bool lineHasChar = false;
    for (size_t pos = 0; pos < text.size();) {
        uint32_t cp = Utf8::next(text, &pos);
        if (cp == '\n') {
            widest = std::max(widest, current);
            current = 0;
            lineHasChar = false;
            ++lines;
            continue;
        }
        float w = charWidth(cp, fontSize);
        // lineHasChar keeps a character on a fresh line even when it alone is wider than the wrap
        // width. At font size 10 and wrap width 12, "abc" reaches 10 after b; c would make 15, so
        // it starts line two and the result is 10 x 20.
        if (wrapWidth > 0 && lineHasChar && current + w > wrapWidth) {
            widest = std::max(widest, current);
            current = 0;
            ++lines;
        }
        current += w;
        lineHasChar = true;
    }
    widest = std::max(widest, current);
    return Size(widest, lines * lineHeight(fontSize));
}

Size TextMetrics::measureInBox(const std::string& text, float fontSize, const Size& box) {
    if (box.width <= 0) return measure(text, fontSize);
    if (box.height > 0) return box;
    return Size(box.width, measure(text, fontSize, box.width).height);
}

}  // namespace engine
