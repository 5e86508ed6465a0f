#pragma once

#include <cstdint>
#include <string>

#include "Geometry.h"

namespace engine {

// Deterministic text measures, so that layout can be tested without fonts.
// The font name plays no part. Every character below U+0300 (ASCII and Latin,
// the blank included) is half the font size wide; every other character (CJK
// and the rest) is as wide as the font size. A line is as high as the font
// size; "\n" starts a new line.
class TextMetrics {
public:
    static float charWidth(uint32_t codepoint, float fontSize);
    static float lineHeight(float fontSize) { return fontSize; }
    // The width of one line (line breaks count as nothing).
    static float lineWidth(const std::string& text, float fontSize);
    // The size of the text. With a wrap width above 0, lines longer than it
    // are broken between characters (at least one character per line). An
    // empty text measures 0 x 0.
    static Size measure(const std::string& text, float fontSize, float wrapWidth = 0);
    // The size of a text set in a box: the text's own size without a box
    // width; else the box, the text wrapping in it (a box height of 0 grows
    // with the text).
    static Size measureInBox(const std::string& text, float fontSize, const Size& box);
};

}  // namespace engine
