#pragma once

#include <string>

// The digest the web signatures use: MD5 of a NUL-terminated text as 32
// lower-case hexadecimal characters.
class CMD5Encrypt {
public:
    // The bytes before the NUL are hashed; a null text hashes as empty.
    static std::string EncryptData(const unsigned char* text);
};
