#include "ProtoUtil.h"

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message_lite.h>
#include <zlib.h>

#include <climits>

namespace platmsg {

namespace {

// zlib's window bits plus 16: accept the gzip wrapper and nothing else.
constexpr int kGzipOnlyWindowBits = MAX_WBITS + 16;

// Inflates one whole gzip stream into `out`. The protobuf gzip stream is not
// used here: it reports input that ends inside the stream as a clean end, so a
// truncated body would parse as whatever came before the cut.
bool inflateGzip(const void* data, std::size_t size, std::size_t maxInflated, std::string& out) {
    out.clear();
    if (size == 0 || size > UINT_MAX) {
        return false;
    }
    z_stream zs{};
    if (inflateInit2(&zs, kGzipOnlyWindowBits) != Z_OK) {
        return false;
    }
    zs.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    zs.avail_in = static_cast<uInt>(size);

    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            break;  // bad data, or Z_BUF_ERROR: the input ended inside the stream
        }
        const std::size_t produced = sizeof chunk - zs.avail_out;
        if (produced > maxInflated - out.size()) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, produced);
    }
    // Bytes after the end of the stream are not part of the body.
    const bool ok = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!ok) {
        out.clear();
    }
    return ok;
}

}  // namespace

bool parsePartialFromString(google::protobuf::MessageLite& msg, const std::string& data,
                            bool clear) {
    if (clear) {
        msg.Clear();
    }
    if (data.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    const int size = static_cast<int>(data.size());
    // The bounded merge requires the parse to end exactly at the limit, so a
    // zero or end-group tag that stops it early is a failure.
    google::protobuf::io::ArrayInputStream in(data.data(), size);
    return msg.MergePartialFromBoundedZeroCopyStream(&in, size);
}

bool parseGzipBody(google::protobuf::MessageLite& msg, const void* data, std::size_t size,
                   std::size_t maxInflated) {
    std::string inflated;
    if (!inflateGzip(data, size, maxInflated, inflated) ||
        inflated.size() > static_cast<std::size_t>(INT_MAX)) {
        msg.Clear();
        return false;
    }
    return msg.ParseFromArray(inflated.data(), static_cast<int>(inflated.size()));
}

std::string serializeRequest(const google::protobuf::MessageLite& msg) {
    return msg.SerializePartialAsString();
}

}  // namespace platmsg
