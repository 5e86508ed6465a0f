/*
 * Keeps a list of text lines behind one mutex: derived classes append through add(), and tests
 * read, count or clear the lines.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

// The lines a recording listener writes, in order. Safe from any thread.
class EventLog {
public:
    // Returns a copy, so the caller can walk it without the lock while other threads keep adding.
    std::vector<std::string> events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // Counts lines equal to the whole text, not lines containing it.
    size_t count(const std::string& event) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t n = 0;
        for (const auto& e : m_events) n += e == event ? 1 : 0;
        return n;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

protected:
    void add(std::string event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(std::move(event));
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
};
