/*
 * Checks MD5 through two entry points: the one-shot CMD5Encrypt::EncryptData and the incremental
 * CMD5 object, fed by MD5Update and closed by MD5Final. Known digests pin the one-shot form, whose
 * result then serves as the reference for the incremental one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CMD5.h"
#include "CMD5Encrypt.h"

namespace {

// No length is passed, so the text ends at its first NUL; inputs must not contain one.
std::string md5(const std::string& text) {
    return CMD5Encrypt::EncryptData(reinterpret_cast<const unsigned char*>(text.c_str()));
}

// Writes the high half of each byte first, in lower case as in the tables: 0xd4 becomes "d4".
std::string hex(const unsigned char digest[16]) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        out += kDigits[digest[i] >> 4];
        out += kDigits[digest[i] & 15];
    }
    return out;
}

struct Vector {
    std::string text;
    const char* digest;
};

// RFC 1321 appendix A.5, then lengths around the padding boundary (56 bytes
// is where the length no longer fits the last block).
const std::vector<Vector> kVectors = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    {std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"},
};

TEST(MD5Test, EncryptDataGivesTheKnownDigests) {
    for (const auto& v : kVectors) EXPECT_EQ(md5(v.text), v.digest) << v.text.size() << " bytes";
}

TEST(MD5Test, NullTextHashesAsEmpty) {
    EXPECT_EQ(CMD5Encrypt::EncryptData(nullptr), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(MD5Test, PiecewiseUpdatesAndReuseAfterFinal) {
    // Bytes 1..255 repeated: every byte value but NUL, over several blocks.
    std::string data;
    // Gives 5 * 255 = 1275 bytes: 19 full blocks of 64 and 59 left over, which is past the 56-byte
    // boundary, so the padding spills into one more block.
    for (int round = 0; round < 5; ++round)
        for (int b = 1; b < 256; ++b) data += static_cast<char>(b);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const std::string whole = md5(data);
    EXPECT_EQ(whole, "50bba610968e30ae2d525c87cff3aa25");

    CMD5 ctx;  // one object for every split: MD5Final leaves it ready again
    // The steps lie below, at and just above 56 and 64, and 200 covers several blocks in one call.
    for (unsigned step : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 200u}) {
        for (unsigned pos = 0; pos < data.size(); pos += step) {
            // The last piece is cut to what remains: with step 200 the piece at 1200 has 75 bytes.
            unsigned n = std::min<unsigned>(step, static_cast<unsigned>(data.size()) - pos);
            ctx.MD5Update(bytes + pos, n);
        }
        unsigned char digest[16];
        ctx.MD5Final(digest);
        EXPECT_EQ(hex(digest), whole) << "pieces of " << step;
    }
}

}  // namespace
