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
    // Colour is used when the stream is a terminal (and neither NO_COLOR is
    // set nor TERM is "dumb"); a pipe or a file gets plain text.
    explicit HostOutput(std::FILE* stream);
    // From now on each line starts with the milliseconds since the origin.
    void stampFrom(std::chrono::steady_clock::time_point origin);
    HostOutput(const HostOutput&) = delete;
    HostOutput& operator=(const HostOutput&) = delete;

    void line(const std::string& text);
    // Lines printed together as "shown" (coloured or not) and kept for the
    // waits as "plain"; both have one entry per line.
    void block(const std::vector<std::string>& plain, const std::vector<std::string>& shown);
    bool colour() const { return m_colour; }

    // Waits until a line at or after *cursor contains the text; then *cursor
    // is just past that line. False when the limit passes first.
    bool waitFor(const std::string& text, std::chrono::milliseconds limit, size_t* cursor);
    size_t count() const;

private:
    std::FILE* m_stream;
    bool m_colour = false;
    bool m_stamped = false;  // guarded by m_mutex, with the origin
    std::chrono::steady_clock::time_point m_origin;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_lines;  // guarded by m_mutex
};
