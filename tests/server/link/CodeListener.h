#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "IGameServerEvent.h"

// Keeps the codes of the error frames a link reports, in order, and counts
// connects and losses; cheap to ask while thousands of frames go by. Safe
// from any thread.
class CodeListener : public IGameServerEvent {
public:
    void onConnect(int, bool ok) override {
        if (ok) ++connects;
    }
    void onNetClose(int) override { ++closes; }
    void onError(int, int code, std::string) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_codes.push_back(code);
    }
    size_t seen() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_codes.size();
    }
    std::vector<int> codes() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_codes;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_codes.clear();
    }

    std::atomic<int> connects{0};
    std::atomic<int> closes{0};

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_codes;
};
