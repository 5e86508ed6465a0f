#include "NetWakeup.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

NetWakeup::NetWakeup() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

NetWakeup::~NetWakeup() {
    if (m_fd != -1) ::close(m_fd);
}

void NetWakeup::wake() const {
    if (m_fd == -1) return;
    uint64_t one = 1;
    // A full counter (never reached in practice) already wakes the thread.
    ssize_t rc = ::write(m_fd, &one, sizeof one);
    (void)rc;
}

void NetWakeup::drain() const {
    if (m_fd == -1) return;
    uint64_t count;
    ssize_t rc = ::read(m_fd, &count, sizeof count);
    (void)rc;
}
