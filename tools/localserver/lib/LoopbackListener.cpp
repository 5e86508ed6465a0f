/*
 * Owns the life of a loopback listening socket and of the thread that serves it. start opens the
 * socket, then the wake pipe, and launches the caller's serve function last; that function loops
 * over beginPollSet, poll and acceptOne. stop writes to the pipe, which makes poll answer false,
 * and joins the thread before it closes anything.
 */
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace localserver {

LoopbackListener::~LoopbackListener() {
    stop();
}

bool LoopbackListener::start(int port, const char* what, std::function<void()> serve,
                             std::string* error) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        *error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_fd, SOMAXCONN) != 0) {
        *error = std::string(what) + " port " + std::to_string(port) + ": " + std::strerror(errno);
        close();
        return false;
    }
    // With port 0 the kernel picks the port at bind, so the real number is read back here.
    socklen_t len = sizeof addr;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        close();
        return false;
    }
    // Launched last, so the thread finds the descriptors and m_port already set.
    m_thread = std::thread(std::move(serve));
    return true;
}

void LoopbackListener::stop() {
    if (m_thread.joinable()) {
        // poll does not read this byte, so the pipe stays readable and each later poll answers
        // false too.
        char stop = 's';
        (void)!::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    close();
}

void LoopbackListener::close() {
    // Setting each descriptor to -1 lets stop run twice, or after a failed start, without closing
    // a number that has since been reused.
    for (int* fd : {&m_fd, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void LoopbackListener::beginPollSet(std::vector<pollfd>& fds) const {
    fds.clear();
    fds.push_back({m_wake[0], POLLIN, 0});
    fds.push_back({m_fd, POLLIN, 0});
}

bool LoopbackListener::poll(std::vector<pollfd>& fds, Clock::time_point deadline) const {
    for (;;) {
        int timeout = -1;
        if (deadline != Clock::time_point::max()) {
            Clock::time_point now = Clock::now();
            // Rounded up, so that the deadline has passed when poll returns.
            auto wait = deadline <= now
                            ? 0
                            : std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)
                                      .count() +
                                  1;
            // A distant deadline is slept in pieces: with 90 s to go, poll returns after about 60
            // s with nothing ready, so a true answer does not prove that the deadline has passed.
            timeout = static_cast<int>(std::min<long long>(wait, 60000));
        }
        // Entry 0 must be the stop pipe, as beginPollSet places it; any event there means stop,
        // even when other descriptors are ready too.
        if (::poll(fds.data(), fds.size(), timeout) >= 0) return fds[0].revents == 0;
        if (errno != EINTR) return false;
    }
}

int LoopbackListener::acceptOne(int* remotePort) const {
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    for (;;) {
        int fd =
            ::accept4(m_fd, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && errno == EINTR) continue;
        if (fd >= 0 && remotePort) *remotePort = ntohs(peer.sin_port);
        return fd;
    }
}

}  // namespace localserver
