#include "LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

LogFile::~LogFile() {
    close();
}

bool LogFile::open(const std::string& path, std::chrono::milliseconds writeEvery) {
    close();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Both buffers are made once and kept across a close, so a line never
    // allocates.
    if (!m_filling) m_filling = std::make_unique<char[]>(kBufferBytes);
    if (!m_free) m_free = std::make_unique<char[]>(kBufferBytes);
    m_used = 0;
    m_stop = false;
    m_sleeping.store(false, std::memory_order_relaxed);
    m_fd = fd;
    try {
        m_writer = std::thread([this, writeEvery] { run(writeEvery); });
    } catch (const std::system_error&) {
        ::close(fd);
        m_fd = -1;
        return false;
    }
    m_previous = setLogSink([this](std::string_view line) { take(line); });
    return true;
}

void LogFile::take(std::string_view line) {
    if (line.size() < kBufferBytes - m_used) {
        std::memcpy(m_filling.get() + m_used, line.data(), line.size());
        m_used += line.size();
        m_filling[m_used++] = '\n';
        if (m_used == kBufferBytes) handOffFull();
    } else {
        append(line.data(), line.size());
        append("\n", 1);
    }
    if (m_sleeping.load(std::memory_order_relaxed)) {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_sleeping.store(false, std::memory_order_relaxed);
        }
        m_wake.notify_one();
    }
}

// Fills the buffer and hands it off as often as the bytes need: a line
// longer than the buffer goes in full buffers, in order.
void LogFile::append(const char* data, std::size_t length) {
    while (length > 0) {
        const std::size_t room = kBufferBytes - m_used;
        const std::size_t part = length < room ? length : room;
        std::memcpy(m_filling.get() + m_used, data, part);
        m_used += part;
        data += part;
        length -= part;
        if (m_used == kBufferBytes) handOffFull();
    }
}

void LogFile::handOffFull() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits only while the writer writes the other buffer (it holds no lock
    // then).
    m_room.wait(lock, [this] { return m_free || m_full; });
    if (m_full) {
        // The writer has not come for the last full buffer: it may be waiting
        // for the log's lock, which this thread holds, so it is written here.
        // The writer holds no buffer, so the lines stay in order.
        write(m_full.get(), m_fullUsed);
        m_free = std::move(m_full);
    }
    m_full = std::move(m_filling);
    m_fullUsed = m_used;
    m_filling = std::move(m_free);
    m_used = 0;
    m_wake.notify_one();
}

// A round every `writeEvery`, or at once for a full buffer, a flush or the
// stop: everything logged before the round began is written by its end.
// After a round that found nothing the writer sleeps until a line comes
// (take() wakes it), rather than waking every round for nothing.
void LogFile::run(std::chrono::milliseconds writeEvery) {
    const auto due = [this] { return m_stop || m_full || m_flushWanted != m_flushed; };
    std::unique_lock<std::mutex> lock(m_mutex);
    bool idle = false;
    for (;;) {
        if (idle) {
            m_sleeping.store(true, std::memory_order_relaxed);
            lock.unlock();
            // A line taken before this look is seen here; one taken after it
            // finds the writer asleep and wakes it.
            bool lines = false;
            underLogLock([&] { lines = m_used > 0; });
            lock.lock();
            if (!lines)
                m_wake.wait(lock, [&] { return due() || !m_sleeping.load(std::memory_order_relaxed); });
            m_sleeping.store(false, std::memory_order_relaxed);
        } else {
            m_wake.wait_for(lock, writeEvery, due);
        }
        const std::uint64_t wanted = m_flushWanted;
        const bool stop = m_stop;
        lock.unlock();
        Buffer buffer;
        std::size_t used = 0;
        bool wrote = false;
        while (next(&buffer, &used)) {
            write(buffer.get(), used);
            wrote = true;
            lock.lock();
            m_free = std::move(buffer);
            lock.unlock();
            m_room.notify_one();
        }
        lock.lock();
        m_flushed = wanted;
        m_done.notify_all();
        if (stop) return;
        idle = !wrote;
    }
}

// The writer holds no buffer here, so when none is full the other one is
// free to take the filling one's place. A full buffer is taken without the
// log's lock: a long line hands off several while it holds that lock.
bool LogFile::next(Buffer* buffer, std::size_t* used) {
    auto takeFull = [&] {
        if (!m_full) return false;
        *buffer = std::move(m_full);
        *used = m_fullUsed;
        return true;
    };
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (takeFull()) return true;
    }
    bool found = false;
    underLogLock([&] {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (takeFull()) {
            found = true;
        } else if (m_used > 0) {
            *buffer = std::move(m_filling);
            *used = m_used;
            m_filling = std::move(m_free);
            m_used = 0;
            found = true;
        }
    });
    return found;
}

void LogFile::write(const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(m_fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // lost: there is nowhere to report it
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

void LogFile::flush() {
    if (m_fd < 0) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t ticket = ++m_flushWanted;
    m_wake.notify_one();
    m_done.wait(lock, [this, ticket] { return m_flushed >= ticket; });
}

void LogFile::close() {
    if (m_fd < 0) return;
    setLogSink(std::move(m_previous));
    m_previous = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_writer.join();
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace engine
