#pragma once

#include <cstdint>

// The MD5 message digest of RFC 1321, laid out like that document's reference
// implementation. MD5Final leaves the object ready for a new message.
class CMD5 {
public:
    CMD5();

    void MD5Init();
    void MD5Update(const unsigned char* input, unsigned int length);
    void MD5Final(unsigned char digest[16]);

    static void MD5Transform(uint32_t state[4], const unsigned char block[64]);
    // Little-endian packing between bytes and 32-bit words; length in bytes.
    static void Encode(unsigned char* output, const uint32_t* input, unsigned int length);
    static void Decode(uint32_t* output, const unsigned char* input, unsigned int length);
    static void MD5_memcpy(unsigned char* output, const unsigned char* input, unsigned int length);
    static void MD5_memset(unsigned char* output, int value, unsigned int length);

private:
    uint32_t m_state[4];
    uint32_t m_count[2];  // bits hashed, low word first
    unsigned char m_buffer[64];
    unsigned char m_padding[64];
};
