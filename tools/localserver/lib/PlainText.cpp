#include "PlainText.h"

#include <cstdint>

namespace localserver {
namespace {

// The length of the sequence a lead byte begins and the bits it carries; 0
// for a byte no sequence begins with.
size_t sequenceLength(unsigned char lead, uint32_t* bits) {
    struct Form {
        unsigned char mask, value;
        size_t length;
    };
    static const Form kForms[] = {
        {0x80, 0x00, 1}, {0xe0, 0xc0, 2}, {0xf0, 0xe0, 3}, {0xf8, 0xf0, 4}};
    for (const Form& f : kForms) {
        if ((lead & f.mask) != f.value) continue;
        *bits = lead & static_cast<unsigned char>(~f.mask);
        return f.length;
    }
    return 0;
}

bool controlCharacter(uint32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

}  // namespace

bool plainText(const std::string& text) {
    // The smallest code point each length may carry: below it is an overlong form.
    static const uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < text.size();) {
        uint32_t c = 0;
        size_t length = sequenceLength(static_cast<unsigned char>(text[i]), &c);
        if (length == 0 || length > text.size() - i) return false;
        for (size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            c = c << 6 | (next & 0x3f);
        }
        if (c < kShortest[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) ||
            controlCharacter(c))
            return false;
        i += length;
    }
    return true;
}

}  // namespace localserver
