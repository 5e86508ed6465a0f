/*
 * Collects log lines in a mutex-guarded buffer through a replaced log sink until the host takes
 * them out for replay.
 */
#include "EarlyLog.h"

#include <mutex>

#include "Log.h"

namespace {

struct Held {
    std::mutex mutex;
    std::vector<std::string> lines;  // guarded by mutex
    size_t dropped = 0;              // guarded by mutex
};

Held& held() {
    // Built on first use, so it is ready even when a static initialiser in another source file
    // logs first.
    static Held h;
    return h;
}

}  // namespace

void EarlyLog::hold() {
    engine::setLogSink([](std::string_view line) {
        Held& h = held();
        std::lock_guard<std::mutex> lock(h.mutex);
        if (h.lines.size() < kMaxLines)
            h.lines.emplace_back(line);
        else
            ++h.dropped;
    });
}

std::vector<std::string> EarlyLog::take() {
    Held& h = held();
    std::lock_guard<std::mutex> lock(h.mutex);
    std::vector<std::string> lines = std::move(h.lines);
    // A moved-from vector has no specified content, so it is emptied explicitly.
    h.lines.clear();
    if (h.dropped > 0)
        lines.push_back("(" + std::to_string(h.dropped) + " more lines logged while loading)");
    h.dropped = 0;
    return lines;
}
