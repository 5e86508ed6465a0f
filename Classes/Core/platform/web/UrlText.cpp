/*
 * Makes strings fit for a request address and for a log line. The functions keep no state and
 * return new strings; the helpers in the unnamed namespace decide which bytes stay and which names
 * count as secret.
 */
#include "UrlText.h"

#include <cctype>

namespace UrlText {
namespace {

bool keptAsIs(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == ',' ||
           c == '|';
}

// The size test comes first because the subtraction would wrap round for a text shorter than the
// tail.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isSecretName(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return endsWith(name, "sign") || endsWith(name, "key") || endsWith(name, "token");
}

}  // namespace

std::string encode(const std::string& value) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 127: 0xE4 gives "%E4".
    for (unsigned char c : value) {
        if (keptAsIs(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string cut(const std::string& text, size_t limit) {
    return text.size() > limit ? text.substr(0, limit) : text;
}

std::string forLog(const std::string& url) {
    size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string out = url.substr(0, query + 1);
    size_t start = query + 1;
    // A '?' after the first also ends a pair, and separators are copied as found:
    // "a?uid=7&Sign=ab" becomes "a?uid=7&Sign=***".
    while (start <= url.size()) {
        size_t end = url.find_first_of("&?", start);
        if (end == std::string::npos) end = url.size();
        std::string pair = url.substr(start, end - start);
        size_t eq = pair.find('=');
        if (eq != std::string::npos && isSecretName(pair.substr(0, eq)))
            pair = pair.substr(0, eq + 1) + "***";
        out += pair;
        if (end == url.size()) break;
        out += url[end];
        start = end + 1;
    }
    return out;
}

}  // namespace UrlText
