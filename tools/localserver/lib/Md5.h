#pragma once

#include <string>

namespace localserver {

// MD5 of a text as 32 lower-case hexadecimal digits: the digest the client
// signs its profile changes with and the host its payment notices. The
// server's own, apart from the client's, so that each checks the other.
std::string md5Hex(const std::string& text);

// Whether two texts are equal, in a time that does not depend on where they
// differ (for comparing signatures).
bool sameText(const std::string& a, const std::string& b);

}  // namespace localserver
