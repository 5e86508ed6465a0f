/*
 * Turns frames into bytes and header bytes back into frames, independently of the host's byte
 * order. The static builders fill in a frame and pass it through encode, while decodeHeader leaves
 * the body to its caller, who knows how many bytes have arrived.
 */
#include "TestFrame.h"

#include <zlib.h>

#include <stdexcept>

namespace testing_support {
namespace {

void putBig(std::string& out, uint32_t v) {
    // The highest byte goes first: 0x00000115 is written as 00 00 01 15.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

uint32_t getBig(const char* in) {
    // Bytes are read as unsigned, because a signed char of 0x90 would be sign-extended and set all
    // the higher bits of the result.
    const auto* b = reinterpret_cast<const unsigned char*>(in);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | b[i];
    return v;
}

}  // namespace

std::string TestFrame::encode() const {
    std::string out;
    // A non-zero length is written as it stands, even if it disagrees with the body, so a test can
    // forge a bad header. Left at 0, a 5-byte body gives 21.
    putBig(out, length != 0 ? length : static_cast<uint32_t>(16 + body.size()));
    out.push_back(static_cast<char>(kind));
    out.push_back(static_cast<char>(flags));
    out.push_back(static_cast<char>(reserved[0]));
    out.push_back(static_cast<char>(reserved[1]));
    putBig(out, cmdId);
    putBig(out, static_cast<uint32_t>(extra));
    return out + body;
}

TestFrame TestFrame::decodeHeader(const char* bytes) {
    TestFrame f;
    f.length = getBig(bytes);
    f.kind = static_cast<uint8_t>(bytes[4]);
    f.flags = static_cast<uint8_t>(bytes[5]);
    f.reserved[0] = static_cast<uint8_t>(bytes[6]);
    f.reserved[1] = static_cast<uint8_t>(bytes[7]);
    f.cmdId = getBig(bytes + 8);
    f.extra = static_cast<int32_t>(getBig(bytes + 12));
    return f;
}

std::string TestFrame::answer(uint32_t cmdId, const std::string& body, int32_t extra) {
    TestFrame f;
    f.cmdId = cmdId;
    f.extra = extra;
    f.body = body;
    return f.encode();
}

std::string TestFrame::error(uint32_t cmdId, const std::string& body) {
    TestFrame f;
    f.kind = kKindError;
    f.cmdId = cmdId;
    f.body = body;
    return f.encode();
}

std::string TestFrame::gzipAnswer(uint32_t cmdId, const std::string& body) {
    TestFrame f;
    // Keeps the default flags value 2 and adds the gzip bit, giving 6.
    f.flags = 2 | kFlagGzip;
    f.cmdId = cmdId;
    f.body = gzip(body);
    return f.encode();
}

std::string gzip(const std::string& bytes) {
    z_stream z{};
    // Window bits of 15 plus 16 make zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // The bound is an upper limit for this stream, so a single deflate call with Z_FINISH can
    // complete without growing the buffer.
    std::string out(deflateBound(&z, bytes.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Checked after deflateEnd, so the zlib state is released on failure too.
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate");
    return out;
}

}  // namespace testing_support
