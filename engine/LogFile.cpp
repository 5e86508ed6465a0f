#include "LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
    m_pending.reserve(kBufferBytes);
    m_previous = setLogSink([this](const std::string& line) { take(line); });
    return true;
}

void LogFile::take(const std::string& line) {
    m_pending.append(line);
    m_pending.push_back('\n');
    if (m_pending.size() >= kBufferBytes) writeOut();
}

void LogFile::writeOut() {
    const char* data = m_pending.data();
    std::size_t left = m_pending.size();
    while (left > 0) {
        ssize_t n = ::write(m_fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // lost: there is nowhere to report it
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    m_pending.clear();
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
