/*
 * Turns numbers and times into text and cuts or splits strings, keeping no state of its own
 * between calls. The clock functions all start from engine::nowMillis(), and the date and hour
 * helpers slice fixed positions out of time2str's text, so its format must not change alone. Both
 * display-width functions run on walkWidth, which takes character lengths from bytesOfWord and
 * tells a callback where a piece is full.
 */
#include "Utils.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Clock.h"

std::string int2string(int value) {
    return std::to_string(value);
}

int string2int(const std::string& text) {
    // atoi's result, without its undefined behaviour on out-of-range numbers.
    long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol itself saturates at the range of long, so where long is wider than int these two
    // tests finish the clamping: "3000000000" gives 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string llong2string(long long value) {
    return std::to_string(value);
}

std::string lowToUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

double random(double low, double high) {
    // lrand48 yields 0 to 2^31 - 1, so dividing by 2^31 keeps the fraction below 1.
    return low + (high - low) * static_cast<double>(lrand48()) / 2147483648.0;
}

std::string time2str(long seconds) {
    time_t t = static_cast<time_t>(seconds);
    struct tm local {};
    if (!localtime_r(&t, &local)) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

long gettime() {
    return static_cast<long>(engine::nowMillis() / 1000);
}

std::string getData() {
    std::string now = time2str(gettime());
    // The length test covers time2str's empty result; in getHourMinute, substr(11) on an empty
    // string would throw.
    return now.size() >= 10 ? now.substr(0, 10) : std::string();
}

std::string getHourMinute() {
    std::string now = time2str(gettime());
    return now.size() >= 16 ? now.substr(11, 5) : std::string();
}

long long getCurrentTime() {
    return engine::nowMillis();
}

int bytesOfWord(char lead) {
    unsigned char byte = static_cast<unsigned char>(lead);
    if ((byte & 0x80) == 0) return 1;
    // 0xE4 is 11100100 in binary and gives 3. The result is at least 1, so walkWidth always
    // advances.
    int ones = 0;
    while (ones < 8 && (byte & (0x80 >> ones))) ++ones;
    return ones;
}

namespace {

// Byte offsets of each character of text and whether the marker goes before
// it. A broken sequence at the end is cut to the bytes that are there.
template <typename Visit>
void walkWidth(const char* text, size_t length, unsigned width, Visit visit) {
    double piece = 0;
    size_t pos = 0;
    while (pos < length) {
        size_t n = static_cast<size_t>(bytesOfWord(text[pos]));
        if (n > length - pos) n = length - pos;
        // Widths grow in halves, so an uncut piece is at most width - 1 and even a wide character
        // still fits. With width 2, three one-byte characters or two longer ones fill a piece.
        bool cut = piece + 0.5 >= width;
        if (cut) piece = 0;
        if (!visit(pos, n, cut)) return;
        piece += n == 1 ? 0.5 : 1.0;
        pos += n;
    }
}

}  // namespace

void splitLongString(const char* src, char* dst, unsigned dstLength, unsigned width,
                     const char* marker) {
    if (!dst || dstLength == 0) return;
    std::memset(dst, 0, dstLength);
    if (!src) return;
    if (!marker) marker = "";
    const size_t markerLength = std::strlen(marker);
    size_t used = 0;  // dst[used] is always NUL, so at most dstLength - 1 bytes
    walkWidth(src, std::strlen(src), width, [&](size_t pos, size_t n, bool cut) {
        if (cut) {
            // Reaching dstLength already counts as too long, because the last byte stays NUL from
            // the memset.
            if (used + markerLength >= dstLength) return false;
            std::memcpy(dst + used, marker, markerLength);
            used += markerLength;
        }
        if (used + n >= dstLength) return false;
        std::memcpy(dst + used, src + pos, n);
        used += n;
        return true;
    });
}

void splitToVector(const std::string& src, std::vector<std::string>& out,
                   const std::string& pattern) {
    // An empty pattern would match at start forever without advancing.
    if (pattern.empty()) {
        out.push_back(src);
        return;
    }
    size_t start = 0;
    for (size_t found; (found = src.find(pattern, start)) != std::string::npos;) {
        out.push_back(src.substr(start, found - start));
        start = found + pattern.size();
    }
    out.push_back(src.substr(start));
}

std::string splitHeadString(const char* text, unsigned width, const char* suffix) {
    if (!text) return " ";
    // The cut is found directly rather than through a marker written into the
    // text, so a name that itself holds the marker is not cut wrongly.
    const size_t length = std::strlen(text);
    size_t cutAt = length;
    walkWidth(text, length, width, [&](size_t pos, size_t, bool cut) {
        // Stopping at the first cut keeps its offset: "abcdef" with width 2 is cut at 3, leaving
        // "abc" plus the suffix.
        if (cut) cutAt = pos;
        return !cut;
    });
    if (cutAt == length) return text;
    return std::string(text, cutAt) + (suffix ? suffix : "");
}

std::string int2Coin(int value) {
    if (value < 1000) return std::to_string(value);
    std::vector<int> groups;  // least significant first
    while (value >= 1000) {
        groups.push_back(value % 1000);
        value /= 1000;
    }
    std::string text = std::to_string(value);
    // Groups were collected from the right, so they are written in reverse, zero-padded: 1000005
    // gives "1,000,005".
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        char group[8];
        std::snprintf(group, sizeof group, ",%03d", *it);
        text += group;
    }
    return text;
}

std::string ltrim(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    // substr(npos) would throw here.
    if (first == std::string::npos) return text;
    return text.substr(first);
}

std::string rtrim(const std::string& text) {
    size_t last = text.find_last_not_of(' ');
    // Here npos + 1 would wrap to 0 and return an empty text instead of the unchanged one.
    if (last == std::string::npos) return text;
    return text.substr(0, last + 1);
}
