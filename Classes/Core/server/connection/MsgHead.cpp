/*
 * Converts the frame header between its fields and 16 wire bytes, shifting byte by byte so the
 * result does not depend on the machine's byte order. Neither direction checks the values: the
 * range of length is left to the caller.
 */
#include "MsgHead.h"

namespace {

void put32(char* out, uint32_t v) {
    out[0] = static_cast<char>(v >> 24);
    out[1] = static_cast<char>(v >> 16);
    out[2] = static_cast<char>(v >> 8);
    out[3] = static_cast<char>(v);
}

uint32_t get32(const char* in) {
    // Unsigned bytes, since a signed char would spread its sign: 61440 arrives as 00 00 F0 00, and
    // F0 must count as 240, not -16.
    const auto* b = reinterpret_cast<const unsigned char*>(in);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

}  // namespace

bool MsgHead::encodeHead(char* out) const {
    if (out == nullptr) return false;
    put32(out, length);
    out[4] = static_cast<char>(kind);
    out[5] = static_cast<char>(flags);
    out[6] = static_cast<char>(reserved[0]);
    out[7] = static_cast<char>(reserved[1]);
    put32(out + 8, static_cast<uint32_t>(cmdId));
    put32(out + 12, static_cast<uint32_t>(extra));
    return true;
}

bool MsgHead::decodeHead(const char* in) {
    if (in == nullptr) return false;
    length = get32(in);
    kind = static_cast<uint8_t>(in[4]);
    flags = static_cast<uint8_t>(in[5]);
    reserved[0] = static_cast<uint8_t>(in[6]);
    reserved[1] = static_cast<uint8_t>(in[7]);
    cmdId = static_cast<int32_t>(get32(in + 8));
    extra = static_cast<int32_t>(get32(in + 12));
    return true;
}
