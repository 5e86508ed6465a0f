/*
 * Checks the 16-byte frame header byte by byte and the cutting of frames from a received buffer.
 * Expected bytes are either written out by hand or produced by TestFrame, a second encoder, so a
 * mistake shared by encodeHead and decodeHead would still be noticed. The cutting table then
 * separates frames that need more bytes from frames whose length can never be valid.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrameCodec.h"
#include "MsgHead.h"
#include "TestFrame.h"

using testing_support::TestFrame;

namespace {

// Takes ints because a braced list of char would reject constants such as 0xFF as narrowing where
// char is signed.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

TEST(MsgHeadTest, HeartbeatRequestIsExactlyTheseBytes) {
    // Length 0x12 is 18, the header's 16 bytes plus 2 of body, and command 105 is 0x69. The body
    // length is passed separately because the body contains a zero byte.
    std::string frame = FrameCodec::encode(0, 105, MsgHead::kFlagBody, "\x08\x00", 2);
    EXPECT_EQ(frame, bytes({0x00, 0x00, 0x00, 0x12, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x69,
                            0x00, 0x00, 0x00, 0x00, 0x08, 0x00}));
}

TEST(MsgHeadTest, EncodesBigEndianAndDecodesWhatTheServerWrites) {
    MsgHead head;
    head.length = 0x01020304;
    head.kind = 3;
    head.flags = 0x06;
    head.reserved[0] = 0xAB;
    head.reserved[1] = 0xCD;
    // 200019 is 0x00030D53, so all but the top byte are non-zero and a wrong byte order shows; -2
    // becomes FF FF FF FE.
    head.cmdId = 200019;
    head.extra = -2;
    char wire[16];
    ASSERT_TRUE(head.encodeHead(wire));
    EXPECT_EQ(std::string(wire, 16), bytes({1, 2, 3, 4, 3, 6, 0xAB, 0xCD, 0x00, 0x03, 0x0D, 0x53,
                                            0xFF, 0xFF, 0xFF, 0xFE}));

    TestFrame sent;
    sent.kind = 7;
    sent.flags = 0x04;
    sent.reserved[0] = 9;
    sent.cmdId = 100071;
    sent.extra = -123456;
    sent.body = "xyz";
    MsgHead got;
    ASSERT_TRUE(got.decodeHead(sent.encode().data()));
    // No length was set on the frame; its encoder counted 16 header bytes and the 3 of "xyz".
    EXPECT_EQ(got.length, 19u);
    EXPECT_EQ(got.kind, 7);
    EXPECT_EQ(got.flags, 0x04);
    EXPECT_EQ(got.reserved[0], 9);
    EXPECT_EQ(got.cmdId, 100071);
    EXPECT_EQ(got.extra, -123456);
    EXPECT_TRUE(got.isGzip());
    EXPECT_FALSE(got.isError());
}

TEST(MsgHeadTest, NullBuffersAreRefused) {
    MsgHead head;
    EXPECT_FALSE(head.encodeHead(nullptr));
    EXPECT_FALSE(head.decodeHead(nullptr));
}

TEST(FrameCodecTest, EncodeWithoutBodyIsSixteenBytes) {
    std::string frame = FrameCodec::encode(42, 101, MsgHead::kFlagNoBody, nullptr, 0);
    ASSERT_EQ(frame.size(), 16u);
    TestFrame f = TestFrame::decodeHeader(frame.data());
    EXPECT_EQ(f.length, 16u);
    EXPECT_EQ(f.kind, 1);
    EXPECT_EQ(f.flags, 1);
    EXPECT_EQ(f.cmdId, 101u);
    EXPECT_EQ(f.extra, 42);
}

// The length field and the bytes present are chosen independently. withLength(20, 8) builds a
// 16-byte header that claims 20 and keeps only its first 8 bytes.
std::string withLength(uint32_t length, size_t totalBytes) {
    TestFrame f;
    f.length = length;
    f.cmdId = 100;
    f.body = std::string(totalBytes > 16 ? totalBytes - 16 : 0, 'b');
    std::string wire = f.encode();
    return wire.substr(0, totalBytes);
}

struct CutCase {
    const char* name;
    std::string bytes;
    FrameCodec::CutStatus status;
    // Stays 0 unless the status is Whole.
    int frameLength;
};

TEST(FrameCodecTest, CutTellsWholeFramesFromPartialAndImpossibleOnes) {
    using S = FrameCodec::CutStatus;
    // Valid lengths run from 16 to 61440. An impossible length is reported as soon as the header
    // is there, without waiting for a body: 61441 with only 16 bytes present is BadLength, not
    // Incomplete.
    const CutCase cases[] = {
        {"nothing", "", S::Incomplete, 0},
        {"half a header", withLength(20, 8), S::Incomplete, 0},
        {"header without its body", withLength(20, 16), S::Incomplete, 0},
        {"body one byte short", withLength(20, 19), S::Incomplete, 0},
        {"whole frame", withLength(20, 20), S::Whole, 20},
        {"header-only frame", withLength(16, 16), S::Whole, 16},
        {"frame and more behind it", withLength(20, 20) + "tail", S::Whole, 20},
        {"largest frame", withLength(61440, 61440), S::Whole, 61440},
        {"length 15", withLength(15, 16), S::BadLength, 0},
        {"length 0", std::string(16, '\0'), S::BadLength, 0},
        {"one over the buffer", withLength(61441, 16), S::BadLength, 0},
        {"top bit set", withLength(0x80000010u, 16), S::BadLength, 0},
    };
    for (const CutCase& c : cases) {
        FrameCodec::Frame frame = FrameCodec::cut(c.bytes.data(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(frame.status, c.status) << c.name;
        EXPECT_EQ(frame.frameLength, c.frameLength) << c.name;
        if (frame.status == S::Whole) {
            // The body points into the caller's buffer and is no copy, so it is valid only as long
            // as those bytes are.
            EXPECT_EQ(frame.body, c.bytes.data() + 16) << c.name;
            EXPECT_EQ(frame.bodyLength, c.frameLength - 16) << c.name;
        }
    }
}

}  // namespace
