#pragma once

#include <poll.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace localserver {

// A listening TCP socket on 127.0.0.1, the one thread that serves it, and the
// pipe that wakes that thread to stop. The serving thread sleeps in poll;
// its poll set starts with the stop pipe and the listening socket. The
// backlog is the system's largest, so that a flood of connects does not push
// a well-behaved client's connect into the kernel's retry back-off while the
// thread works through the queue.
//
// Threads: start/stop from the owner's thread; poll and acceptOne on the
// serving thread only.
class LoopbackListener {
public:
    using Clock = std::chrono::steady_clock;
    // Where a poll set's own descriptors begin.
    static constexpr size_t kFirstOwn = 2;

    LoopbackListener() = default;
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Listens on the port (0: a free one) and runs serve on the serving
    // thread, which is to return once poll answers false. False (with the
    // reason in *error, naming the server as what) when the port cannot be had.
    bool start(int port, const char* what, std::function<void()> serve, std::string* error);
    // Ends the serving thread, waits for it and closes the socket.
    void stop();
    int port() const { return m_port; }

    // A fresh poll set: the stop pipe and the listening socket.
    void beginPollSet(std::vector<pollfd>& fds) const;
    // Sleeps until a descriptor is ready or the deadline has passed
    // (Clock::time_point::max(): none). False when the thread is to end.
    bool poll(std::vector<pollfd>& fds, Clock::time_point deadline) const;
    // After poll: whether connections wait to be accepted.
    static bool connecting(const std::vector<pollfd>& fds) { return fds[1].revents & POLLIN; }
    // The next waiting connection, non-blocking, or -1 when none waits.
    // remotePort (may be null) gets the peer's port.
    int acceptOne(int* remotePort) const;

private:
    void close();

    int m_fd = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace localserver
