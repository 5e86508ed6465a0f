#pragma once

#include <cstddef>
#include <string>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// Runtime helpers around the protocol messages, used by every sender and
// receiver of game-server bodies. They keep no state and may be called from any
// thread, each call on its own message.
namespace platmsg {

// Merges the fields of `data` into `msg` without the required-field check,
// clearing `msg` first when `clear` is true. True only when every byte of `data`
// was consumed as whole fields; false on malformed or truncated data (a cut
// varint, a length past the end) and on data that stops early at a zero tag or an
// end-group tag, at any depth. On failure the whole top-level fields ahead of
// the fault are still merged; the faulty field and everything after it are not.
// With `clear` false, singular fields present in `data` replace the held ones,
// sub-messages merge and repeated fields append.
bool parsePartialFromString(google::protobuf::MessageLite& msg, const std::string& data,
                            bool clear);

// The most a gzip body may inflate to. A larger one is refused rather than
// grown into memory.
constexpr std::size_t kMaxInflatedBodySize = 4 * 1024 * 1024;

// The body of a frame flagged as compressed: `data` must be complete gzip data,
// one member or several concatenated (gzip format only; zlib or raw deflate data
// is refused), inflating to at most `maxInflated` bytes in all, with nothing
// after the end of the last member. The
// inflated bytes then go through the entry bounds and the full parse, as
// parsePlainBody (required fields checked at every depth, every byte consumed). False on any failure, so a bad, truncated,
// zlib-format or oversized body is a decode error even for a message whose fields
// are all optional; `msg` then holds nothing to rely on. `inflatedSize`, when
// given, receives the count of inflated bytes that were parsed.
bool parseGzipBody(google::protobuf::MessageLite& msg, const void* data, std::size_t size,
                   std::size_t maxInflated = kMaxInflatedBodySize,
                   std::size_t* inflatedSize = nullptr);

// The body of a plain frame: the full parse, once the lists of the bytes are
// within their entry bounds (BodyBounds.h); false, with `msg` cleared, when
// they are not or the parse fails.
bool parsePlainBody(google::protobuf::MessageLite& msg, const void* data, std::size_t size);

// The body of a request. Every field that was set goes out, in field-number
// order; an unset required field is simply absent (the runtime's checked
// serialisation would abort the process instead). Same bytes as the checked form
// when every required field is set.
std::string serializeRequest(const google::protobuf::MessageLite& msg);

}  // namespace platmsg
