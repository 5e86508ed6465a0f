#include "LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

LogFile::~LogFile() {
    close();
}

bool LogFile::open(const std::string& path) {
    close();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    m_fd = fd;
    if (!m_buffer) m_buffer = std::make_unique<char[]>(kBufferBytes);
    m_used = 0;
    m_previous = setLogSink([this](std::string_view line) { take(line); });
    return true;
}

void LogFile::take(std::string_view line) {
    if (line.size() < kBufferBytes - m_used) {
        std::memcpy(m_buffer.get() + m_used, line.data(), line.size());
        m_used += line.size();
        m_buffer[m_used++] = '\n';
        if (m_used == kBufferBytes) writeOut();
        return;
    }
    append(line.data(), line.size());
    append("\n", 1);
}

// Fills the buffer and writes it out as often as the bytes need: a line
// longer than the buffer goes in full buffers, in order.
void LogFile::append(const char* data, std::size_t length) {
    while (length > 0) {
        const std::size_t room = kBufferBytes - m_used;
        const std::size_t part = length < room ? length : room;
        std::memcpy(m_buffer.get() + m_used, data, part);
        m_used += part;
        data += part;
        length -= part;
        if (m_used == kBufferBytes) writeOut();
    }
}

void LogFile::writeOut() {
    const char* data = m_buffer.get();
    std::size_t left = m_used;
    while (left > 0) {
        ssize_t n = ::write(m_fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // lost: there is nowhere to report it
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    m_used = 0;
}

void LogFile::flush() {
    if (m_fd < 0) return;
    underLogLock([this] { writeOut(); });
}

void LogFile::close() {
    if (m_fd < 0) return;
    setLogSink(std::move(m_previous));
    m_previous = nullptr;
    writeOut();
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace engine
