/*
 * Answers the time from a replaceable clock guarded by a mutex, or else from the system.
 */
#include "Clock.h"

#include <sys/time.h>

#include <mutex>

namespace engine {
namespace {

std::mutex g_clockMutex;
std::function<int64_t()> g_clock;

}  // namespace

int64_t nowMillis() {
    {
        std::lock_guard<std::mutex> guard(g_clockMutex);
        // The replacement runs with the mutex held, so it must not call nowMillis or
        // setMillisClock.
        if (g_clock) return g_clock();
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

void setMillisClock(std::function<int64_t()> clock) {
    std::lock_guard<std::mutex> guard(g_clockMutex);
    g_clock = std::move(clock);
}

}  // namespace engine
