#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Log.h"

namespace engine {

// The log kept in a file, as a program without a terminal keeps it: while
// open it is the log's sink, and each line goes to the file with a line
// break after it. Closing restores the sink that was in place before.
//
// Lines are gathered in a buffer, so a line costs no system call: the buffer
// goes to the file when it is full, on flush() (a frame loop calls it once a
// frame, so no line waits longer than a frame) and on close(). A file that
// cannot be written loses the lines; nothing else notices.
//
// Threads: open() and close() on one thread (start and end of the program or
// of a test); lines come from any thread, one at a time (the log calls its
// sink under its own lock, so once close() has restored the previous sink no
// line is being written); flush() from any thread while the file is open: it
// writes under the same lock.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates or empties the file and makes it the sink; false when it cannot
    // be written (the sink is then left as it was).
    bool open(const std::string& path);
    void flush();
    void close();

private:
    static constexpr std::size_t kBufferBytes = 64 * 1024;
    // Under the log's lock.
    void take(std::string_view line);
    void append(const char* data, std::size_t length);
    void writeOut();

    int m_fd = -1;
    // kBufferBytes, of which m_used hold lines not yet written; allocated by
    // open(), so a line costs only its copy.
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
    LogSink m_previous;
};

}  // namespace engine
