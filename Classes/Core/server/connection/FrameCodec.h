#pragma once

#include <string>

#include "MsgHead.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The frame codec: cuts whole frames out of received bytes, decodes bodies into
// protocol messages and builds the frames we send. No socket, no lock, no
// listener: every outcome is a value.
namespace FrameCodec {

// What the bytes at the read position hold.
enum class CutStatus {
    Incomplete,  // fewer than 16 bytes, or the frame's body has not all arrived
    Whole,       // one whole frame
    BadLength,   // a header whose length is below 16 or above 61440
};

struct Frame {
    CutStatus status = CutStatus::Incomplete;
    MsgHead head;
    const char* body = nullptr;  // points into the bytes given to cut()
    int bodyLength = 0;
    int frameLength = 0;
};

Frame cut(const char* bytes, int size);

enum class BodyResult { Parsed, Malformed };

// Parses a received body into `message` (its old content replaced): plain, or
// inflated first when the header's gzip flag is set. Any malformed, truncated,
// oversized or incomplete body is Malformed, and so is one with a list longer
// than its entry bound (ListBounds.h). `parsedBytes`, when given, gets the
// size of what was parsed (the inflated size of a gzip body).
BodyResult parseBody(const MsgHead& head, const char* body, int bodyLength,
                     google::protobuf::MessageLite& message, std::size_t* parsedBytes = nullptr);

// One frame as the client sends it: kind 1, reserved 0, length 16 + body.
std::string encode(int extra, int cmdId, char flags, const char* body, int bodyLength);

}  // namespace FrameCodec
