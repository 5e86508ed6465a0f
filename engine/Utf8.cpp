#include "Utf8.h"

namespace engine {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool continuation(const std::string& text, size_t at) {
    return at < text.size() && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80;
}

size_t advanceBy(const std::string& text, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i) Utf8::next(text, &pos);
    return pos;
}

}  // namespace

uint32_t Utf8::next(const std::string& text, size_t* pos) {
    size_t at = *pos;
    uint8_t lead = static_cast<uint8_t>(text[at]);
    int extra;
    uint32_t cp;
    if (lead < 0x80) {
        *pos = at + 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        *pos = at + 1;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        if (!continuation(text, at + i)) {
            *pos = at + 1;
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<uint8_t>(text[at + i]) & 0x3F);
    }
    *pos = at + 1 + extra;
    return cp;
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
