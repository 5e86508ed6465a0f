/*
 * Wraps a TCP descriptor for a client: Create opens it, Connect makes it non-blocking and waits
 * for the handshake, then Send and Recv move bytes. Because waiting is done with poll, a connect
 * can be abandoned midway and a read returns at once. Failures do not close the descriptor; that
 * is left to Close, Create, a move assignment or the destructor.
 */
#include "ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// How often a waiting connect looks at its abandon question.
constexpr int kConnectSliceMillis = 20;

// Tries the text as a dotted address first, which needs no name lookup. A lookup blocks in
// getaddrinfo, outside the time limit and the keepWaiting question of Connect.
bool resolve(const char* host, in_addr* out) {
    if (inet_pton(AF_INET, host, out) == 1) return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr) return false;
    *out = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

}  // namespace

ODSocket& ODSocket::operator=(ODSocket&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = other.release();
    }
    return *this;
}

int ODSocket::release() {
    int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool ODSocket::Create(int family, int type, int protocol) {
    Close();
    m_fd = ::socket(family, type, protocol);
    return m_fd != -1;
}

bool ODSocket::Connect(const char* host, unsigned short port, int timeLimit,
                       const std::function<bool()>& keepWaiting) {
    if (m_fd == -1 || host == nullptr) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (!resolve(host, &addr.sin_addr)) {
        std::printf("Init socket s_addr error!\n");
        return false;
    }

    int fl = fcntl(m_fd, F_GETFL, 0);
    if (fl == -1 || fcntl(m_fd, F_SETFL, fl | O_NONBLOCK) == -1) return false;

    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return true;
    if (errno != EINPROGRESS) return false;

    // The clock starts after the name is resolved and is steady, so a change of the system time
    // neither shortens nor stretches the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimit);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0) return false;
        if (keepWaiting && !keepWaiting()) return false;
        pollfd p{m_fd, POLLOUT, 0};
        int slice = static_cast<int>(left < kConnectSliceMillis ? left : kConnectSliceMillis);
        // With a question to ask, poll sleeps at most 20 ms at a time; without one it sleeps for
        // all the time left. With 7 ms left, both wait 7 ms.
        int rc = ::poll(&p, 1, keepWaiting ? slice : static_cast<int>(left));
        if (rc < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (rc > 0) break;
    }
    // A writable socket only means the attempt has ended; SO_ERROR tells whether it succeeded or
    // was refused.
    int error = 0;
    socklen_t len = sizeof error;
    if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) return false;
    return error == 0;
}

int ODSocket::Send(const char* data, int length, int flags, int* written) {
    if (written) *written = 0;
    if (m_fd == -1) return 0;
    int sent = 0;
    while (sent < length) {
        ssize_t n =
            ::send(m_fd, data + sent, static_cast<size_t>(length - sent), flags | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // The descriptor is non-blocking after Connect, so a full send buffer also ends here with
        // -1. The caller needs `written` to know where the unsent rest begins: 300 of 1000 bytes
        // accepted gives -1 and 300.
        if (n <= 0) {
            if (written) *written = sent;
            return -1;
        }
        sent += static_cast<int>(n);
    }
    if (written) *written = sent;
    return length;
}

int ODSocket::Recv(char* data, int capacity, int flags) {
    if (m_fd == -1 || capacity <= 0) return 0;
    pollfd p{m_fd, POLLIN, 0};
    int rc = ::poll(&p, 1, 0);
    if (rc <= 0) return 0;
    // A result of 0 from recv means the peer closed, and falls through to -1, because 0 already
    // stands for nothing to read.
    ssize_t n = ::recv(m_fd, data, static_cast<size_t>(capacity), flags);
    if (n > 0) return static_cast<int>(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    return -1;
}

void ODSocket::Close() {
    if (m_fd != -1) ::close(m_fd);
    m_fd = -1;
}
