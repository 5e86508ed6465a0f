/*
 * Translates between raw connection bytes and framed messages in three independent steps: cut()
 * finds one frame and points into the caller's bytes, parseBody() decodes a body according to the
 * header's gzip flag, and encode() builds an outgoing frame in a new string. A body pointer from
 * cut() is valid only as long as those bytes stay put.
 */
#include "FrameCodec.h"

#include <google/protobuf/message_lite.h>

#include "ProtoUtil.h"

namespace FrameCodec {

Frame cut(const char* bytes, int size) {
    Frame frame;
    if (bytes == nullptr || size < MsgHead::kSize) return frame;
    frame.head.decodeHead(bytes);
    uint32_t length = frame.head.length;
    // Checked before asking whether the frame has fully arrived: a length of 70000 would otherwise
    // count as incomplete and be waited for without end.
    if (length < static_cast<uint32_t>(MsgHead::kSize) ||
        length > static_cast<uint32_t>(MsgHead::kMaxFrame)) {
        frame.status = CutStatus::BadLength;
        return frame;
    }
    if (length > static_cast<uint32_t>(size)) return frame;
    frame.status = CutStatus::Whole;
    frame.frameLength = static_cast<int>(length);
    frame.body = bytes + MsgHead::kSize;
    frame.bodyLength = frame.frameLength - MsgHead::kSize;
    return frame;
}

BodyResult parseBody(const MsgHead& head, const char* body, int bodyLength,
                     google::protobuf::MessageLite& message, std::size_t* parsedBytes) {
    if (bodyLength < 0) return BodyResult::Malformed;
    // Goes in as the body size; a gzip parse may overwrite it with the inflated size.
    std::size_t parsed = static_cast<std::size_t>(bodyLength);
    bool ok = head.isGzip() ? platmsg::parseGzipBody(message, body, parsed,
                                                     platmsg::kMaxInflatedBodySize, &parsed)
                            : platmsg::parsePlainBody(message, body, parsed);
    if (parsedBytes) *parsedBytes = parsed;
    return ok ? BodyResult::Parsed : BodyResult::Malformed;
}

std::string encode(int extra, int cmdId, char flags, const char* body, int bodyLength) {
    // A null body gives a bare header with length 16.
    if (body == nullptr || bodyLength < 0) bodyLength = 0;
    MsgHead head;
    head.length = static_cast<uint32_t>(MsgHead::kSize + bodyLength);
    head.kind = MsgHead::kKindClient;
    head.flags = static_cast<uint8_t>(flags);
    head.cmdId = cmdId;
    head.extra = extra;
    std::string frame(static_cast<size_t>(MsgHead::kSize), '\0');
    head.encodeHead(&frame[0]);
    if (bodyLength > 0) frame.append(body, static_cast<size_t>(bodyLength));
    return frame;
}

}  // namespace FrameCodec
