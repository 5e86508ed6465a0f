/*
 * Finds a picture's pixel size by reading header bytes only, without decoding any pixels.
 * readImageSize tries the PNG layout first, then walks the JPEG segments. Both readers check the
 * length before they read, and write *out only on success.
 */
#include "ImageHeader.h"

#include <cstdint>

namespace engine {
namespace {

// The caller checks that four bytes remain. Each char passes through uint8_t first, because a
// negative char would sign-extend and set the upper bits.
uint32_t be32(const std::string& b, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3]));
}

uint32_t be16(const std::string& b, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1]));
}

bool readPng(const std::string& b, Size* out) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b.compare(0, 8, kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0)
        return false;
    uint32_t w = be32(b, 16), h = be32(b, 20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    *out = Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

bool readJpeg(const std::string& b, Size* out) {
    if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8)
        return false;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<uint8_t>(b[at]) != 0xFF) return false;
        uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone without a length field, so only their own two bytes are
        // skipped.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
        uint32_t length = be16(b, at + 2);
        // The length counts its own two bytes, so a smaller value cannot be right.
        if (length < 2) return false;
        // C4, C8 and CC lie inside the frame range but do not start a frame.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Length, precision, height, width.
            if (at + 9 > b.size()) return false;
            uint32_t h = be16(b, at + 5), w = be16(b, at + 7);
            if (w == 0 || h == 0) return false;
            *out = Size(static_cast<float>(w), static_cast<float>(h));
            return true;
        }
        // A segment at 2 with length 16 puts the next marker at 20.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool readImageSize(const std::string& bytes, Size* out) {
    return readPng(bytes, out) || readJpeg(bytes, out);
}

}  // namespace engine
