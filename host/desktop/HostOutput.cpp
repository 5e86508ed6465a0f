/*
 * Prints lines to a stream and keeps each one's plain text for waitFor. Kept lines carry no stamp
 * and are not removed, so a cursor stays a valid index.
 */
#include "HostOutput.h"

#include <cstdlib>
#include <cstring>

#include <unistd.h>

HostOutput::HostOutput(std::FILE* stream) : m_stream(stream) {
    const char* term = std::getenv("TERM");
    // NO_COLOR counts as soon as it is set, even to nothing.
    m_colour = ::isatty(::fileno(stream)) == 1 && !std::getenv("NO_COLOR") &&
               !(term && std::strcmp(term, "dumb") == 0);
}

void HostOutput::stampFrom(std::chrono::steady_clock::time_point origin) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stamped = true;
    m_origin = origin;
}

void HostOutput::line(const std::string& text) {
    block({text}, {text});
}

void HostOutput::block(const std::vector<std::string>& plain, const std::vector<std::string>& shown) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taken once, so all lines of a block bear the same stamp.
        long long ms = m_stamped ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - m_origin)
                                       .count()
                                 : 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (m_stamped) std::fprintf(m_stream, "+%lldms ", ms);
            const std::string& text = i < shown.size() ? shown[i] : plain[i];
            std::fputs(text.c_str(), m_stream);
            std::fputc('\n', m_stream);
            m_lines.push_back(plain[i]);
        }
        std::fflush(m_stream);
    }
    // Several threads may wait for different texts, so all are woken to look.
    m_changed.notify_all();
}

bool HostOutput::waitFor(const std::string& text, std::chrono::milliseconds limit, size_t* cursor) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = [&] {
        // Moving the cursor past the match keeps one line from satisfying two waits; without a
        // match it stays put.
        for (size_t i = *cursor; i < m_lines.size(); ++i) {
            if (m_lines[i].find(text) != std::string::npos) {
                *cursor = i + 1;
                return true;
            }
        }
        return false;
    };
    return m_changed.wait_for(lock, limit, found);
}

size_t HostOutput::count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines.size();
}
