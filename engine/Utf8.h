#pragma once

#include <cstdint>
#include <string>

namespace engine {

// UTF-8 walking that never reads past the end of the text: a broken or cut-off
// sequence counts as one character (U+FFFD) of one byte.
class Utf8 {
public:
    // Decodes the character at *pos and moves *pos behind it. *pos must be
    // below text.size().
    static uint32_t next(const std::string& text, size_t* pos);
    static size_t length(const std::string& text);
    // The bytes of the first count characters.
    static std::string prefix(const std::string& text, size_t count);
    // Everything behind the first count characters.
    static std::string suffix(const std::string& text, size_t count);
};

}  // namespace engine
