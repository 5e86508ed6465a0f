#include "Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Most lines fit; a longer one is formatted a second time into a buffer of
// its exact size.
constexpr size_t kLineGuess = 255;

std::atomic<bool> g_enabled{true};

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void log(const char* format, ...) {
    if (!g_enabled.load(std::memory_order_relaxed)) return;

    std::string line(kLineGuess, '\0');
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // The size given includes the terminating zero, which lands on line[size()].
    int n = std::vsnprintf(&line[0], line.size() + 1, format, args);
    va_end(args);
    if (n < 0) {
        line.clear();
    } else if (static_cast<size_t>(n) <= kLineGuess) {
        line.resize(static_cast<size_t>(n));
    } else {
        line.resize(static_cast<size_t>(n));
        std::vsnprintf(&line[0], line.size() + 1, format, again);
    }
    va_end(again);

    std::lock_guard<std::mutex> guard(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    } else {
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> guard(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setLogEnabled(bool enabled) {
    g_enabled.store(enabled, std::memory_order_relaxed);
}

bool isLogEnabled() {
    return g_enabled.load(std::memory_order_relaxed);
}

}  // namespace engine
