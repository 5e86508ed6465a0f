#pragma once

#include <string>

// Texts of web addresses.
namespace UrlText {

// A query value percent-encoded: letters, digits, "-._~" and the separators
// the addresses use inside a value ("," and "|") stay as they are, so a
// well-formed value is unchanged; every other byte becomes "%XX".
std::string encode(const std::string& value);

// The first limit bytes of text.
std::string cut(const std::string& text, size_t limit);

// The address for a log line: the values of query pairs that carry a secret
// (sign, key, token and names ending in them) replaced by "***".
std::string forLog(const std::string& url);

}  // namespace UrlText
