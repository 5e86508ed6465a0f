#pragma once

#include <functional>

// A thin wrapper of one socket descriptor (-1 when there is none). The
// descriptor is non-blocking from Connect on; writes never raise SIGPIPE.
// Not thread-safe: the connection that owns it serialises its use.
class ODSocket {
public:
    explicit ODSocket(int fd = -1) : m_fd(fd) {}
    ODSocket& operator=(int fd) {
        m_fd = fd;
        return *this;
    }
    operator int() const { return m_fd; }

    static int Init() { return 0; }
    static int Clean() { return 0; }

    // Opens a socket; the client always asks for an IPv4 stream socket.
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
    int m_fd;
};
