/*
 * Keeps one malloc'ed block with the data at its front. Whatever adds bytes goes through require,
 * which picks a capacity and lets reserveTotal grow and zero the block; only then is the data size
 * raised. Methods that shorten the data zero what they give up, since appendZeroBytes and a
 * growing resetDataSize count on finding zeros there. Growth may move the block, so addresses from
 * getData or require do not hold past it, while offsets do.
 */
#include "MemBuffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tervo {
namespace {

constexpr unsigned long long kMaxCapacity = 0xFFFFFFFFull;

}  // namespace

MemBuffer::MemBuffer(unsigned initialSize) {
    unsigned size = initialSize == static_cast<unsigned>(-1) ? 256u : initialSize;
    if (size > 0) reserveTotal(size);
}

MemBuffer::MemBuffer(const MemBuffer& other) {
    // The buffer is empty here, so require reserves exactly the data size: a copy of 5 bytes held
    // in 256 gets a capacity of 5, with no spare zero byte behind it.
    appendData(other.m_pData, other.m_nDataSize);
}

MemBuffer& MemBuffer::operator=(const MemBuffer& other) {
    if (this != &other) {
        resetDataSize(0);
        appendData(other.m_pData, other.m_nDataSize);
    }
    return *this;
}

MemBuffer::~MemBuffer() {
    clean();
}

bool MemBuffer::reserveTotal(unsigned long long total) {
    if (total <= m_nBufferSize) return true;
    if (total > kMaxCapacity) return false;
    // realloc leaves the old block alone when it fails, so m_pData is replaced only after the
    // check and the data survives.
    void* grown = std::realloc(m_pData, static_cast<size_t>(total));
    if (!grown) return false;
    m_pData = static_cast<unsigned char*>(grown);
    std::memset(m_pData + m_nBufferSize, 0, static_cast<size_t>(total - m_nBufferSize));
    m_nBufferSize = static_cast<unsigned>(total);
    return true;
}

void* MemBuffer::require(unsigned n) {
    unsigned long long needed = static_cast<unsigned long long>(m_nDataSize) + n;
    if (needed > m_nBufferSize) {
        unsigned long long capacity = m_nBufferSize;
        if (m_nDataSize == 0) {
            capacity = n;
        } else {
            do {
                // With 200 of 256 bytes used and n = 400, needed is 600 and the capacity goes to
                // 512, then 1024. Data in the buffer means a capacity above 0, so the doubling
                // gets there.
                capacity *= 2;
            } while (capacity < needed);
        }
        // Doubling may overshoot 32 bits although needed still fits; the cap then asks for the
        // largest block instead of failing.
        if (capacity > kMaxCapacity) capacity = kMaxCapacity;
        if (capacity < needed || !reserveTotal(capacity)) return nullptr;
    }
    return m_pData ? m_pData + m_nDataSize : nullptr;
}

unsigned MemBuffer::appendData(const void* data, unsigned n) {
    unsigned offset = m_nDataSize;
    if (!data || n == 0) return offset;
    void* end = require(n);
    if (!end) return offset;
    std::memcpy(end, data, n);
    m_nDataSize += n;
    return offset;
}

unsigned MemBuffer::appendPointer(const void* p) {
    return appendData(&p, sizeof(p));
}

unsigned MemBuffer::appendChar(char c) {
    return appendData(&c, 1);
}

unsigned MemBuffer::appendText(const char* text, unsigned n, bool zero) {
    unsigned offset = m_nDataSize;
    if (!text) return offset;
    if (n == static_cast<unsigned>(-1)) n = static_cast<unsigned>(std::strlen(text));
    appendData(text, n);
    if (zero) appendZeroBytes(1);
    return offset;
}

unsigned MemBuffer::appendZeroBytes(int n) {
    unsigned offset = m_nDataSize;
    if (n <= 0) return offset;
    // The room given by require is zero already.
    if (require(static_cast<unsigned>(n))) m_nDataSize += static_cast<unsigned>(n);
    return offset;
}

void MemBuffer::insertData(unsigned offset, const void* data, unsigned n) {
    if (n == 0) return;
    if (offset > m_nDataSize) offset = m_nDataSize;
    if (!require(n)) return;
    // The ranges overlap when the tail is longer than n, hence memmove. The addresses are taken
    // after require, which may have moved the block.
    std::memmove(m_pData + offset + n, m_pData + offset, m_nDataSize - offset);
    if (data)
        std::memcpy(m_pData + offset, data, n);
    else
        std::memset(m_pData + offset, 0, n);
    m_nDataSize += n;
}

void MemBuffer::deleteData(unsigned offset, unsigned n) {
    if (offset >= m_nDataSize || n == 0) return;
    if (n > m_nDataSize - offset) n = m_nDataSize - offset;
    std::memmove(m_pData + offset, m_pData + offset + n, m_nDataSize - offset - n);
    m_nDataSize -= n;
    // With 10 bytes, offset 2 and n = 3, bytes 5 to 9 move to 2 and the size becomes 7; the stale
    // bytes 7 to 9 are cleared here.
    std::memset(m_pData + m_nDataSize, 0, n);
}

void MemBuffer::resetDataSize(unsigned n) {
    if (n > m_nDataSize) {
        if (!require(n - m_nDataSize)) return;
    } else if (m_pData) {
        std::memset(m_pData + n, 0, m_nDataSize - n);
    }
    m_nDataSize = n;
}

void MemBuffer::clean() {
    std::free(m_pData);
    m_pData = nullptr;
    m_nDataSize = 0;
    m_nBufferSize = 0;
}

void MemBuffer::shrink() {
    // An empty buffer is brought to 256 bytes, which can also enlarge a smaller one.
    unsigned target = m_nDataSize == 0 ? 256u : m_nDataSize;
    if (!m_pData || target == m_nBufferSize) return;
    void* resized = std::realloc(m_pData, target);
    if (!resized) return;
    m_pData = static_cast<unsigned char*>(resized);
    if (target > m_nBufferSize) std::memset(m_pData + m_nBufferSize, 0, target - m_nBufferSize);
    m_nBufferSize = target;
}

void* MemBuffer::detach(bool shrinkFirst) {
    if (m_nDataSize == 0) {
        clean();
        return nullptr;
    }
    if (shrinkFirst) shrink();
    void* data = m_pData;
    m_pData = nullptr;
    m_nDataSize = 0;
    m_nBufferSize = 0;
    return data;
}

void MemBuffer::exchange(MemBuffer& other) {
    std::swap(m_pData, other.m_pData);
    std::swap(m_nDataSize, other.m_nDataSize);
    std::swap(m_nBufferSize, other.m_nBufferSize);
}

bool MemBuffer::loadFromFile(const char* path, bool append, bool zero, unsigned* count) {
    if (count) *count = 0;
    if (!path) return false;
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    // Old data goes only once the file is open, so a file that cannot be opened leaves the buffer
    // as it was.
    if (!append) resetDataSize(0);
    bool complete = false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long length = std::ftell(file);
        if (length >= 0 && static_cast<unsigned long long>(length) < kMaxCapacity &&
            std::fseek(file, 0, SEEK_SET) == 0) {
            unsigned wanted = static_cast<unsigned>(length);
            void* end = wanted > 0 ? require(wanted) : nullptr;
            size_t got = end ? std::fread(end, 1, wanted, file) : 0;
            // Only bytes really read count. An empty file is complete with 0 of 0; when require
            // finds no room, got stays 0 and the result is false.
            m_nDataSize += static_cast<unsigned>(got);
            if (count) *count = static_cast<unsigned>(got);
            complete = got == wanted;
        }
    }
    std::fclose(file);
    // The zero byte is added after a failed read too, and count leaves it out.
    if (zero) appendZeroBytes(1);
    return complete;
}

bool MemBuffer::saveToFile(const char* path, const void* head, unsigned headLength) const {
    if (!path) return false;
    FILE* file = std::fopen(path, "wb+");
    if (!file) return false;
    bool ok = true;
    if (head && headLength > 0) ok = std::fwrite(head, 1, headLength, file) == headLength;
    if (ok && m_nDataSize > 0) ok = std::fwrite(m_pData, 1, m_nDataSize, file) == m_nDataSize;
    // fclose stands first so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && ok;
}

}  // namespace tervo
