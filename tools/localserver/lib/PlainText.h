#pragma once

#include <string>

namespace localserver {

// Whether the bytes are text the server keeps or passes on to other players:
// well-formed UTF-8 (each code point in its shortest form, no surrogate
// halves, nothing above U+10FFFF) without control characters (C0, DEL, C1).
bool plainText(const std::string& text);

}  // namespace localserver
