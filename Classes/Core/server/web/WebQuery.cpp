#include "WebQuery.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_' || c == '.' || c == '~';
}

bool isQueryCharacter(unsigned char c) {
    return isUnreserved(c) || (c != 0 && std::strchr("!$&'()*+,;=:@/?", c) != nullptr);
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void appendEscaped(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0f];
}

// Query members whose values must not reach a log line.
const char* const kSecretMembers[] = {"key", "sign", "token"};

bool isSecret(const std::string& name) {
    for (const char* secret : kSecretMembers)
        if (name == secret) return true;
    return false;
}

}  // namespace

std::string encodeQueryValue(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (isUnreserved(c))
            out += ch;
        else
            appendEscaped(out, c);
    }
    return out;
}

std::string encodeQueryText(const std::string& query) {
    std::string out;
    out.reserve(query.size());
    for (size_t i = 0; i < query.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(query[i]);
        bool escapeSequence =
            c == '%' && i + 2 < query.size() && isHex(query[i + 1]) && isHex(query[i + 2]);
        if (isQueryCharacter(c) || escapeSequence)
            out += query[i];
        else
            appendEscaped(out, c);
    }
    return out;
}

std::string formatCut(size_t limit, const char* format, ...) {
    std::vector<char> buffer(limit + 1);
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (n < 0) return std::string();
    return std::string(buffer.data(), std::min(static_cast<size_t>(n), limit));
}

std::string maskAddressForLog(const std::string& address) {
    size_t query = address.find('?');
    if (query == std::string::npos) return address;
    std::string out = address.substr(0, query + 1);
    size_t start = query + 1;
    while (start <= address.size()) {
        size_t end = address.find('&', start);
        if (end == std::string::npos) end = address.size();
        std::string member = address.substr(start, end - start);
        size_t eq = member.find('=');
        if (eq != std::string::npos && isSecret(member.substr(0, eq)))
            member = member.substr(0, eq + 1) + "***";
        out += member;
        if (end < address.size()) out += '&';
        start = end + 1;
    }
    return out;
}
