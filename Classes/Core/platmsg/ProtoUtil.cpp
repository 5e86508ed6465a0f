#include "ProtoUtil.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/wire_format_lite.h>
#include <zlib.h>

#include <climits>
#include <memory>
#include <vector>

#include "BodyBounds.h"

namespace platmsg {

namespace {

// zlib's window bits plus 16: accept the gzip wrapper and nothing else.
constexpr int kGzipOnlyWindowBits = MAX_WBITS + 16;

// Inflates a whole gzip body into `out`: one gzip member or several in a row
// (concatenated members are valid gzip), all together at most `maxInflated`
// bytes, the last one ending exactly at the end of the input. The protobuf gzip
// stream is not used here: it reports input that ends inside the stream as a
// clean end, so a truncated body would parse as whatever came before the cut.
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
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            break;  // bad data, or Z_BUF_ERROR: the input ended inside a member
        }
        const std::size_t produced = sizeof chunk - zs.avail_out;
        if (produced > maxInflated - out.size()) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.append(chunk, produced);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0) {
                break;
            }
            // Another member follows; whatever is not one is a data error.
            if (inflateReset(&zs) != Z_OK) {
                rc = Z_STREAM_ERROR;
                break;
            }
        }
    }
    const bool ok = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!ok) {
        out.clear();
    }
    return ok;
}

// Merges all of `data` as whole fields; false when anything is left over or
// malformed. The bounded merge requires the parse to end exactly at the limit,
// so a zero or end-group tag that stops it early is a failure.
bool mergeWhole(google::protobuf::MessageLite& msg, const char* data, int size) {
    google::protobuf::io::ArrayInputStream in(data, size);
    return msg.MergePartialFromBoundedZeroCopyStream(&in, size);
}

// The end offsets of the well-formed top-level fields at the start of `data`,
// up to the first zero tag, end-group tag or malformed field.
std::vector<int> wholeFieldEnds(const char* data, int size) {
    using google::protobuf::internal::WireFormatLite;
    std::vector<int> ends;
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(data), size);
    while (in.CurrentPosition() < size) {
        const uint32_t tag = in.ReadTag();
        if (tag == 0 || WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_END_GROUP ||
            !WireFormatLite::SkipField(&in, tag)) {
            break;
        }
        ends.push_back(in.CurrentPosition());
    }
    return ends;
}

// The longest run of leading top-level fields that merges cleanly, nested
// contents included. Merging is field by field, so whether a run merges is
// monotonic in its length and a binary search finds the end.
int mergeablePrefix(const google::protobuf::MessageLite& like, const char* data, int size) {
    const std::vector<int> ends = wholeFieldEnds(data, size);
    std::unique_ptr<google::protobuf::MessageLite> probe(like.New());
    std::size_t good = 0;  // number of fields known to merge
    std::size_t bad = ends.size() + 1;
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        probe->Clear();
        if (mergeWhole(*probe, data, ends[mid - 1])) {
            good = mid;
        } else {
            bad = mid;
        }
    }
    return good == 0 ? 0 : ends[good - 1];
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
    // The runtime's merge can leave a cut-off last field in the message, filled
    // from past the end of the data. Merging into a scratch message first keeps
    // the target to whole fields only.
    std::unique_ptr<google::protobuf::MessageLite> delta(msg.New());
    const bool whole = mergeWhole(*delta, data.data(), size);
    if (!whole) {
        delta->Clear();
        const int keep = mergeablePrefix(msg, data.data(), size);
        if (!mergeWhole(*delta, data.data(), keep)) {
            delta->Clear();
        }
    }
    msg.CheckTypeAndMergeFrom(*delta);
    return whole;
}

bool parseGzipBody(google::protobuf::MessageLite& msg, const void* data, std::size_t size,
                   std::size_t maxInflated, std::size_t* inflatedSize) {
    std::string inflated;
    if (!inflateGzip(data, size, maxInflated, inflated) ||
        inflated.size() > static_cast<std::size_t>(INT_MAX)) {
        msg.Clear();
        return false;
    }
    if (inflatedSize) *inflatedSize = inflated.size();
    return parsePlainBody(msg, inflated.data(), inflated.size());
}

bool parsePlainBody(google::protobuf::MessageLite& msg, const void* data, std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX) || !withinListBounds(msg, data, size)) {
        msg.Clear();
        return false;
    }
    return msg.ParseFromArray(data, static_cast<int>(size));
}

std::string serializeRequest(const google::protobuf::MessageLite& msg) {
    return msg.SerializePartialAsString();
}

}  // namespace platmsg
