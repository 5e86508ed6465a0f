#include "CMD5Encrypt.h"

#include <cstdio>
#include <cstring>

#include "CMD5.h"

std::string CMD5Encrypt::EncryptData(const unsigned char* text) {
    CMD5 md5;
    if (text)
        md5.MD5Update(text,
                      static_cast<unsigned int>(std::strlen(reinterpret_cast<const char*>(text))));
    unsigned char digest[16];
    md5.MD5Final(digest);
    char hex[33];
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return std::string(hex, 32);
}
