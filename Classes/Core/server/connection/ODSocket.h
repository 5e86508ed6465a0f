#pragma once

#include <functional>

// One socket descriptor (-1 when there is none), owned: the object closes it
// when it goes, and moving it hands the descriptor over. The descriptor is
// non-blocking from Connect on; writes never raise SIGPIPE. Not thread-safe:
// the connection that owns it serialises its use.
class ODSocket {
public:
    ODSocket() = default;
    // Takes ownership of `fd`.
    explicit ODSocket(int fd) : m_fd(fd) {}
    ~ODSocket() { Close(); }
    ODSocket(ODSocket&& other) noexcept : m_fd(other.release()) {}
    ODSocket& operator=(ODSocket&& other) noexcept;
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // The descriptor, still owned by this object.
    int fd() const { return m_fd; }
    // Gives the descriptor up to the caller; the object holds none after.
    int release();

    static int Init() { return 0; }
    static int Clean() { return 0; }

    // Opens a socket (closing the one held); the client always asks for an
    // IPv4 stream socket.
    bool Create(int family, int type, int protocol);

    // Connects to a dotted address or a host name (first IPv4 address), waiting
    // at most `timeLimit` whole seconds. `keepWaiting`, when given, is asked
    // every few milliseconds and a false answer abandons the attempt.
    bool Connect(const char* host, unsigned short port, int timeLimit,
                 const std::function<bool()>& keepWaiting = {});

    // Writes all bytes: answers `length`, 0 without a descriptor, or -1 when a
    // write fails (the bytes written before it go to `written`).
    int Send(const char* data, int length, int flags, int* written = nullptr);

    // One read of what is waiting: the count read, 0 when there is nothing (or
    // no descriptor, or no room), -1 when the peer closed or the read failed.
    int Recv(char* data, int capacity, int flags);

    void Close();

private:
    int m_fd = -1;
};
