#pragma once

#include <cstdint>

// The 16-byte header in front of every game-server frame. Wire layout, integers
// big-endian:
//
//   0-3   length    total frame length, header included (16 = no body)
//   4     kind      1 on every frame we send; 3 received = error frame
//   5     flags     sent: 1 no body, 2 message body; received: 0x04 = gzip body
//   6-7   reserved  written as 0, never read
//   8-11  cmdId     command id
//   12-15 extra     signed number chosen by the sender
//
// `length` is read unsigned: a value with the top bit set is simply too long.
struct MsgHead {
    static constexpr int kSize = 16;
    // The largest frame either side may hold, header included: the size of the
    // connection's send and receive buffers.
    static constexpr int kMaxFrame = 61440;

    static constexpr uint8_t kKindClient = 1;
    static constexpr uint8_t kKindError = 3;
    static constexpr uint8_t kFlagNoBody = 1;
    static constexpr uint8_t kFlagBody = 2;
    static constexpr uint8_t kFlagGzip = 0x04;

    uint32_t length = 0;
    uint8_t kind = 0;
    uint8_t flags = 0;
    uint8_t reserved[2] = {0, 0};
    int32_t cmdId = 0;
    int32_t extra = 0;

    // Writes the 16 wire bytes; false (nothing written) when `out` is null.
    bool encodeHead(char* out) const;
    // Reads 16 wire bytes; false when `in` is null.
    bool decodeHead(const char* in);

    bool isError() const { return kind == kKindError; }
    bool isGzip() const { return (flags & kFlagGzip) != 0; }
};
