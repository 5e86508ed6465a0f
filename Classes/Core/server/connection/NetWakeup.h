#pragma once

// Wakes the network thread between its cycles: an event descriptor that any
// thread may signal and that the network thread watches beside its sockets.
// A request appended on the main thread or a connection that has just come up
// is served at once instead of on the next cycle.
//
// Threads: wake() from any thread; fd() and drain() on the network thread.
// Signals that come before the network thread looks are kept until drained;
// several of them wake it once.
class NetWakeup {
public:
    NetWakeup();
    ~NetWakeup();
    NetWakeup(const NetWakeup&) = delete;
    NetWakeup& operator=(const NetWakeup&) = delete;

    void wake() const;
    // Readable while a signal waits; -1 when the descriptor could not be made
    // (then nothing wakes the thread and it keeps its cycle).
    int fd() const { return m_fd; }
    void drain() const;

private:
    int m_fd;
};
