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

// Formats into line[0, line.size()) the way vsnprintf would, when every
// conversion is a bare %d, %i, %u, %s, %c or %% and the line fits: most lines
// are made of those, and one pass by hand costs a fraction of the C library's
// formatting. False otherwise (a flag, a width, a length, another conversion,
// a longer line): the caller formats with vsnprintf from its own copy of the
// arguments.
bool formatPlain(std::string& line, const char* format, va_list args) {
    char* const begin = &line[0];
    char* out = begin;
    char* const end = begin + line.size();
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f != '%') {
            if (out == end) return false;
            *out++ = *f;
            continue;
        }
        switch (*++f) {
            case 'd':
            case 'i': {
                std::to_chars_result r = std::to_chars(out, end, va_arg(args, int));
                if (r.ec != std::errc()) return false;
                out = r.ptr;
                break;
            }
            case 'u': {
                std::to_chars_result r = std::to_chars(out, end, va_arg(args, unsigned));
                if (r.ec != std::errc()) return false;
                out = r.ptr;
                break;
            }
            case 's': {
                const char* text = va_arg(args, const char*);
                if (text == nullptr) text = "(null)";
                for (; *text != '\0'; ++text) {
                    if (out == end) return false;
                    *out++ = *text;
                }
                break;
            }
            case 'c':
                if (out == end) return false;
                *out++ = static_cast<char>(va_arg(args, int));
                break;
            case '%':
                if (out == end) return false;
                *out++ = '%';
                break;
            default:
                return false;
        }
    }
    line.resize(static_cast<size_t>(out - begin));
    return true;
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
    if (line.capacity() < kLineGuess) line.reserve(kLineGuess);
    line.resize(line.capacity());
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    if (!formatPlain(line, format, args)) formatPrintf(line, format, again);
    va_end(again);
    va_end(args);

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
