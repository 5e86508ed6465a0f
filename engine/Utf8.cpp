/*
 * Decodes and encodes UTF-8 one character at a time. Counting and cutting are built on next(), so
 * they agree on where a character ends, and a malformed byte counts as one character. Cutting
 * copies the bytes as they are: prefix() and suffix() with the same count join up to the original
 * text, malformed bytes included.
 */
#include "Utf8.h"

namespace engine {
namespace {

bool inRange(const std::string& text, size_t at, uint8_t low, uint8_t high) {
    if (at >= text.size()) return false;
    // char may be signed, in which case bytes from 0x80 up would compare as negative numbers.
    uint8_t b = static_cast<uint8_t>(text[at]);
    return b >= low && b <= high;
}

// Stops at the end of the text, so a count above its length gives text.size(), which substr()
// accepts.
size_t advanceBy(const std::string& text, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i) Utf8::next(text, &pos);
    return pos;
}

}  // namespace

// The second byte's range per lead is what rules out overlong forms (C0, C1,
// E0 80-9F, F0 80-8F), surrogates (ED A0-BF) and values above U+10FFFF
// (F4 90-BF, F5-FF).
uint32_t Utf8::next(const std::string& text, size_t* pos) {
    // E2 82 AC decodes as 0x2, then 0x82, then 0x20AC, six bits joining per continuation byte.
    // *pos moves one byte at first and past the whole sequence only on success, so a failure skips
    // just the lead byte.
    size_t at = *pos;
    uint8_t lead = static_cast<uint8_t>(text[at]);
    *pos = at + 1;
    if (lead < 0x80) return lead;
    int extra;
    uint8_t low = 0x80, high = 0xBF;
    uint32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        if (!inRange(text, at + i, i == 1 ? low : 0x80, i == 1 ? high : 0xBF)) return kReplacement;
        cp = (cp << 6) | (static_cast<uint8_t>(text[at + i]) & 0x3F);
    }
    *pos = at + 1 + extra;
    return cp;
}

void Utf8::append(std::string& out, uint32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // 0xE9 becomes C3 A9: the top bits 3 go into the lead, the low six bits 0x29 into the
        // second byte.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t Utf8::length(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) next(text, &pos);
    return count;
}

std::string Utf8::prefix(const std::string& text, size_t count) {
    return text.substr(0, advanceBy(text, count));
}

std::string Utf8::suffix(const std::string& text, size_t count) {
    return text.substr(advanceBy(text, count));
}

}  // namespace engine
