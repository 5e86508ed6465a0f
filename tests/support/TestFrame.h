#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// One game-server frame as the test server sees it. Written apart from the
// client's codec on purpose, so the two check each other: 16-byte header,
// big-endian length (header included), kind, flags, two reserved bytes,
// command id and a signed extra number, then the body.
struct TestFrame {
    static constexpr uint8_t kKindError = 3;
    static constexpr uint8_t kFlagGzip = 0x04;

    uint32_t length = 0;  // 0 on encode: 16 + body size
    uint8_t kind = 0;
    uint8_t flags = 2;
    uint8_t reserved[2] = {0, 0};
    uint32_t cmdId = 0;
    int32_t extra = 0;
    std::string body;

    std::string encode() const;
    // Reads the header of the first 16 bytes (and nothing else).
    static TestFrame decodeHeader(const char* bytes);

    // An ordinary answer, an error frame, a gzip answer.
    static std::string answer(uint32_t cmdId, const std::string& body, int32_t extra = 0);
    static std::string error(uint32_t cmdId, const std::string& body);
    static std::string gzipAnswer(uint32_t cmdId, const std::string& body);
};

// The body deflated as a gzip stream.
std::string gzip(const std::string& bytes);

}  // namespace testing_support
