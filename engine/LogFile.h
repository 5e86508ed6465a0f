#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "Log.h"

namespace engine {

// The log kept in a file, as a program without a terminal keeps it: while
// open it is the log's sink, and each line goes to the file with a line
// break after it. Closing restores the sink that was in place before.
//
// A line costs its copy into a buffer, never a system call on the thread that
// logs (but for the first line after a quiet spell, which wakes the writer):
// the file's own writer thread writes the buffer out, whole, every
// `writeEvery` (so no line waits longer than that), when the buffer fills up,
// on flush() and on close(). A full buffer is swapped for the writer's empty
// one; only when the writer is still busy with that one does a line wait. A
// file that cannot be written loses the lines; nothing else notices.
//
// Threads: open() and close() on one thread (start and end of the program or
// of a test); lines come from any thread, one at a time (the log calls its
// sink under its own lock, so once close() has restored the previous sink no
// line is being written); flush() from any thread while the file is open.
// Lock order: the log's lock, then m_mutex.
class LogFile {
public:
    static constexpr std::chrono::milliseconds kWriteEvery{50};

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates or empties the file, starts its writer and makes it the sink;
    // false when the file cannot be written or the writer cannot start (the
    // sink is then left as it was).
    bool open(const std::string& path, std::chrono::milliseconds writeEvery = kWriteEvery);
    // Returns once every line logged before the call is in the file.
    void flush();
    void close();

private:
    using Buffer = std::unique_ptr<char[]>;
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    // Under the log's lock.
    void take(std::string_view line);
    void append(const char* data, std::size_t length);
    void handOffFull();
    // The writer: its loop, and the oldest unwritten lines (false when
    // there are none).
    void run(std::chrono::milliseconds writeEvery);
    bool next(Buffer* buffer, std::size_t* used);
    void write(const char* data, std::size_t length);

    int m_fd = -1;
    std::thread m_writer;

    // Under the log's lock: the buffer lines are copied into.
    Buffer m_filling;
    std::size_t m_used = 0;

    // The other buffer is in one of three places: waiting to be written
    // (m_full), in the writer's hands, or empty and free (m_free).
    std::mutex m_mutex;
    std::condition_variable m_wake;  // to the writer: lines to write, or stop
    std::condition_variable m_room;  // from the writer: m_free is back
    std::condition_variable m_done;  // from the writer: m_flushed moved on
    Buffer m_full;
    std::size_t m_fullUsed = 0;
    Buffer m_free;
    std::uint64_t m_flushWanted = 0;
    std::uint64_t m_flushed = 0;
    bool m_stop = false;
    // The writer sleeps until a line comes; read by every line, so atomic.
    std::atomic<bool> m_sleeping{false};

    LogSink m_previous;
};

}  // namespace engine
