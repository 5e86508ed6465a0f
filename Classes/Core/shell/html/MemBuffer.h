#pragma once

namespace tervo {

// A growable byte buffer. The bytes between the data size and the capacity
// are always zero, so the data is followed by a zero byte whenever there is
// room (require(1) makes sure of it). Growth that would not fit 32 bits fails:
// the append then adds nothing.
class MemBuffer {
public:
    // -1 (all bits set) reserves 256 bytes, 0 nothing, any other value that many.
    explicit MemBuffer(unsigned initialSize = 0);
    MemBuffer(const MemBuffer& other);
    MemBuffer& operator=(const MemBuffer& other);
    virtual ~MemBuffer();

    // Room for n more bytes; the address of the end of the data, or null when
    // the room cannot be had. An empty buffer reserves exactly n; a non-empty
    // one doubles its capacity until n bytes are free.
    void* require(unsigned n);
    // Each answers the offset at which its bytes start (the size when nothing
    // was added).
    unsigned appendData(const void* data, unsigned n);
    unsigned appendPointer(const void* p);
    unsigned appendChar(char c);
    // n = -1: up to the NUL; a 0 byte follows when zero.
    unsigned appendText(const char* text, unsigned n = static_cast<unsigned>(-1), bool zero = true);
    unsigned appendZeroBytes(int n);
    // Moves the bytes from the offset on by n and puts n bytes there (zeros
    // for null data). An offset past the end appends.
    void insertData(unsigned offset, const void* data, unsigned n);
    void deleteData(unsigned offset, unsigned n);
    void resetDataSize(unsigned n = 0);
    void clean();
    void shrink();
    // Hands the data (malloc'ed) to the caller, null when empty, and leaves the
    // buffer empty.
    void* detach(bool shrinkFirst = false);
    void exchange(MemBuffer& other);

    bool loadFromFile(const char* path, bool append = false, bool zero = true,
                      unsigned* count = nullptr);
    bool saveToFile(const char* path, const void* head = nullptr, unsigned headLength = 0) const;

    void* getData() const { return m_pData; }
    unsigned getDataSize() const { return m_nDataSize; }
    unsigned getBufferSize() const { return m_nBufferSize; }

private:
    bool reserveTotal(unsigned long long total);

    unsigned char* m_pData = nullptr;
    unsigned m_nDataSize = 0;
    unsigned m_nBufferSize = 0;
};

}  // namespace tervo
