#pragma once

#include <cstdint>
#include <string>

namespace engine {

// UTF-8 walking that never reads past the end of the text. Only well-formed
// UTF-8 decodes: an overlong form, a surrogate written in UTF-8, a value above
// U+10FFFF, a stray continuation byte or a cut-off sequence yields U+FFFD for
// its first byte, and the walk goes on at the next byte.
class Utf8 {
public:
    static constexpr uint32_t kReplacement = 0xFFFD;

    // Decodes the character at *pos and moves *pos behind it. *pos must be
    // below text.size().
    static uint32_t next(const std::string& text, size_t* pos);
    // Appends the character's UTF-8 form; a surrogate or a value above
    // U+10FFFF is appended as U+FFFD.
    static void append(std::string& out, uint32_t c);
    static size_t length(const std::string& text);
    // The bytes of the first count characters.
    static std::string prefix(const std::string& text, size_t count);
    // Everything behind the first count characters.
    static std::string suffix(const std::string& text, size_t count);
};

}  // namespace engine
