/*
 * Turns a frame into its bytes and back. encode writes the header field by field and appends the
 * body. take reads one frame and moves the caller's position only once that frame is whole, so a
 * call answered with NeedMore can be repeated after more bytes arrive.
 */
#include "LocalFrame.h"

namespace localserver {
namespace {

void putBig(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

uint32_t getBig(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

}  // namespace

std::string LocalFrame::encode() const {
    std::string out;
    out.reserve(kHeaderSize + body.size());
    putBig(out, static_cast<uint32_t>(kHeaderSize + body.size()));
    out.push_back(static_cast<char>(kind));
    out.push_back(static_cast<char>(flags));
    out.push_back(0);
    out.push_back(0);
    putBig(out, cmdId);
    putBig(out, static_cast<uint32_t>(extra));
    return out + body;
}

LocalFrame::Read LocalFrame::take(const std::string& buffer, size_t* pos, LocalFrame* out) {
    size_t at = *pos;
    if (buffer.size() - at < kHeaderSize) return Read::NeedMore;
    uint32_t length = getBig(buffer, at);
    // Judged from the header alone, before waiting for the body, so an impossible length is
    // refused at once. A length of exactly 16 is a frame with an empty body; 20 leaves 4 body
    // bytes.
    if (length < kHeaderSize || length > kMaxLength) return Read::Bad;
    if (buffer.size() - at < length) return Read::NeedMore;
    out->kind = static_cast<uint8_t>(buffer[at + 4]);
    out->flags = static_cast<uint8_t>(buffer[at + 5]);
    out->cmdId = getBig(buffer, at + 8);
    out->extra = static_cast<int32_t>(getBig(buffer, at + 12));
    out->body.assign(buffer, at + kHeaderSize, length - kHeaderSize);
    *pos = at + length;
    return Read::Frame;
}

}  // namespace localserver
