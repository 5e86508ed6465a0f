#include "Log.h"

#include <atomic>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Most lines fit the buffer's first size; one longer than kLineKept leaves no
// larger buffer behind.
constexpr size_t kLineGuess = 255;
constexpr size_t kLineKept = 16 * 1024;

std::atomic<bool> g_enabled{true};

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

// Formats into out[0, capacity) the way vsnprintf would and answers the
// length, when every conversion is a bare %d, %i, %u, %s, %c or %% and the
// line fits: most lines are made of those, and one pass by hand costs a
// fraction of the C library's formatting. -1 otherwise (a flag, a width, a
// length, another conversion, a longer line): the caller formats with
// vsnprintf, from the first argument again.
int formatPlain(char* out, size_t capacity, const char* format, va_list args) {
    char* const begin = out;
    char* const end = out + capacity;
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f != '%') {
            if (out == end) return -1;
            *out++ = *f;
            continue;
        }
        switch (*++f) {
            case 'd':
            case 'i': {
                std::to_chars_result r = std::to_chars(out, end, va_arg(args, int));
                if (r.ec != std::errc()) return -1;
                out = r.ptr;
                break;
            }
            case 'u': {
                std::to_chars_result r = std::to_chars(out, end, va_arg(args, unsigned));
                if (r.ec != std::errc()) return -1;
                out = r.ptr;
                break;
            }
            case 's': {
                const char* text = va_arg(args, const char*);
                if (text == nullptr) text = "(null)";
                for (; *text != '\0'; ++text) {
                    if (out == end) return -1;
                    *out++ = *text;
                }
                break;
            }
            case 'c':
                if (out == end) return -1;
                *out++ = static_cast<char>(va_arg(args, int));
                break;
            case '%':
                if (out == end) return -1;
                *out++ = '%';
                break;
            default:
                return -1;
        }
    }
    return static_cast<int>(out - begin);
}

void formatPrintf(std::string& line, const char* format, va_list args) {
    va_list again;
    va_copy(again, args);
    line.resize(line.capacity());
    // The size given includes the terminating zero, which lands on line[size()].
    int n = std::vsnprintf(&line[0], line.size() + 1, format, args);
    if (n < 0) {
        line.clear();
    } else if (static_cast<size_t>(n) <= line.size()) {
        line.resize(static_cast<size_t>(n));
    } else {
        line.resize(static_cast<size_t>(n));
        std::vsnprintf(&line[0], line.size() + 1, format, again);
    }
    va_end(again);
}

}  // namespace

void log(const char* format, ...) {
    if (!g_enabled.load(std::memory_order_relaxed)) return;

    // One buffer per thread, kept from line to line: a line costs no
    // allocation, only its formatting. A sink never logs (the sink lock is
    // not recursive), so the buffer is never formatted into while a sink
    // reads it.
    thread_local std::string line;
    char plain[kLineGuess];
    va_list args;
    va_start(args, format);
    const int n = formatPlain(plain, sizeof plain, format, args);
    va_end(args);
    if (n >= 0) {
        line.assign(plain, static_cast<size_t>(n));
    } else {
        // The arguments again from the start (cheaper than a copy kept for
        // the rare line that needs them).
        if (line.capacity() < kLineGuess) line.reserve(kLineGuess);
        va_start(args, format);
        formatPrintf(line, format, args);
        va_end(args);
    }

    std::lock_guard<std::mutex> guard(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    } else {
        line.push_back('\n');  // one write: a line stays whole next to other writers
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (line.capacity() > kLineKept) std::string().swap(line);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> guard(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void underLogLock(const std::function<void()>& step) {
    std::lock_guard<std::mutex> guard(sinkMutex());
    step();
}

void setLogEnabled(bool enabled) {
    g_enabled.store(enabled, std::memory_order_relaxed);
}

bool isLogEnabled() {
    return g_enabled.load(std::memory_order_relaxed);
}

}  // namespace engine
