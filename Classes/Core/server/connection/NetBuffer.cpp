/*
 * Keeps the held bytes packed at the start of a fixed block, so the tail always begins at m_size.
 */
#include "NetBuffer.h"

#include <cassert>
#include <cstring>

NetBuffer::NetBuffer() : m_bytes(new char[kCapacity]()) {}

bool NetBuffer::append(const char* bytes, int length) {
    if (length < 0 || length > room()) return false;
    if (length > 0) std::memcpy(tail(), bytes, static_cast<size_t>(length));
    m_size += length;
    return true;
}

void NetBuffer::grow(int count) {
    assert(count >= 0 && count <= room());
    m_size += count;
}

void NetBuffer::consume(int count) {
    assert(count >= 0 && count <= m_size);
    int rest = m_size - count;
    if (rest > 0 && count > 0)
        std::memmove(m_bytes.get(), m_bytes.get() + count, static_cast<size_t>(rest));
    // Zeroes the vacated end: with 100 bytes held and 40 consumed, bytes 60 to 99 are cleared.
    // clear() relies on this to wipe everything held.
    std::memset(m_bytes.get() + rest, 0, static_cast<size_t>(m_size - rest));
    m_size = rest;
}

void NetBuffer::clear() {
    consume(m_size);
}
