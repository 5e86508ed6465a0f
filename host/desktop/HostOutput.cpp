#include "HostOutput.h"

void HostOutput::stampFrom(std::chrono::steady_clock::time_point origin) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stamped = true;
    m_origin = origin;
}

void HostOutput::line(const std::string& text) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stamped) {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - m_origin)
                          .count();
            std::fprintf(m_stream, "+%lldms ", static_cast<long long>(ms));
        }
        std::fputs(text.c_str(), m_stream);
        std::fputc('\n', m_stream);
        std::fflush(m_stream);
        m_lines.push_back(text);
    }
    m_changed.notify_all();
}

bool HostOutput::waitFor(const std::string& text, std::chrono::milliseconds limit, size_t* cursor) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto found = [&] {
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
