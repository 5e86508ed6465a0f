#pragma once

#include <memory>

#include "MsgHead.h"

// One fixed buffer of a connection (send or receive): exactly MsgHead::kMaxFrame
// bytes, allocated once with the connection, and the count of bytes held at
// its start. Not thread-safe: the connection's lock guards it.
class NetBuffer {
public:
    static constexpr int kCapacity = MsgHead::kMaxFrame;

    NetBuffer();
    NetBuffer(const NetBuffer&) = delete;
    NetBuffer& operator=(const NetBuffer&) = delete;

    const char* data() const { return m_bytes.get(); }
    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // Appends all `length` bytes, or nothing when they would not fit.
    bool append(const char* bytes, int length);

    // The free tail, for a read straight into the buffer; grow() then counts
    // what was read.
    char* tail() { return m_bytes.get() + m_size; }
    int room() const { return kCapacity - m_size; }
    void grow(int count);

    // Drops the first `count` bytes and moves the rest to the start.
    void consume(int count);
    void clear();

private:
    std::unique_ptr<char[]> m_bytes;
    int m_size = 0;
};
