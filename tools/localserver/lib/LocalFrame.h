#pragma once

#include <cstdint>
#include <string>

namespace localserver {

// One game-server frame as the local server reads and writes it. The codec is
// the server's own, apart from the client's, so that each checks the other:
//
//   bytes 0-3   length, big-endian, header included (16 .. kMaxLength)
//   byte  4     kind (3: an error frame)
//   byte  5     flags (0x04: the body is gzip)
//   bytes 6-7   reserved
//   bytes 8-11  command id, big-endian
//   bytes 12-15 extra, big-endian, signed
//   then the body
struct LocalFrame {
    static constexpr size_t kHeaderSize = 16;
    static constexpr uint32_t kMaxLength = 61440;

    uint8_t kind = 0;
    uint8_t flags = 2;
    uint32_t cmdId = 0;
    int32_t extra = 0;
    std::string body;

    std::string encode() const;

    enum class Read { Frame, NeedMore, Bad };
    // Reads the whole frame that starts at *pos and moves *pos past it; the
    // buffer is left as it is, so a burst is read in one pass. Bad: the length
    // is impossible (the connection is to be closed).
    static Read take(const std::string& buffer, size_t* pos, LocalFrame* out);
};

}  // namespace localserver
