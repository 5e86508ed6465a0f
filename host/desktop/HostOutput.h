#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

// What the desktop host shows in the terminal: one line per thing a player
// would notice, printed and flushed at once, and kept so that a script can
// wait for a line instead of sleeping.
//
// Threads: any; one lock guards the lines and the stream.
class HostOutput {
public:
    explicit HostOutput(std::FILE* stream) : m_stream(stream) {}
    // From now on each line starts with the milliseconds since the origin.
    void stampFrom(std::chrono::steady_clock::time_point origin);
    HostOutput(const HostOutput&) = delete;
    HostOutput& operator=(const HostOutput&) = delete;

    void line(const std::string& text);

    // Waits until a line at or after *cursor contains the text; then *cursor
    // is just past that line. False when the limit passes first.
    bool waitFor(const std::string& text, std::chrono::milliseconds limit, size_t* cursor);
    size_t count() const;

private:
    std::FILE* m_stream;
    bool m_stamped = false;  // guarded by m_mutex, with the origin
    std::chrono::steady_clock::time_point m_origin;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_lines;  // guarded by m_mutex
};
