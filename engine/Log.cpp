#include "Log.h"

#include <atomic>
#include <chrono>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
namespace {

// Lines up to kStackLine bytes (nearly all) are formatted on the caller's
// stack; a longer one goes to a buffer of its thread, which is given back when
// it grew past kLineKept.
constexpr size_t kStackLine = 255;
constexpr size_t kLineKept = 16 * 1024;

std::atomic<bool> g_enabled{true};

// The lock the sink is called under. A line holds it for little more than
// its copy, and a mutex's lock and unlock between threads cost a line as much
// as its formatting: this one is taken with one exchange and given back with
// a plain store. A waiter spins a little, then gives up its time slice, then
// sleeps in short naps (a sink writing to a full pipe can hold it long).
class SinkLock {
public:
    void lock() {
        int waited = 0;
        while (m_held.exchange(true, std::memory_order_acquire)) {
            while (m_held.load(std::memory_order_relaxed)) pause(&waited);
        }
    }
    void unlock() { m_held.store(false, std::memory_order_release); }

private:
    static constexpr int kSpins = 100;
    static constexpr int kYields = 100;

    static void pause(int* waited) {
        if (*waited < kSpins) {
            ++*waited;
        } else if (*waited < kSpins + kYields) {
            ++*waited;
            std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

    std::atomic<bool> m_held{false};
};

// Constant-initialised, so a line logged by another file's static
// initialiser finds the lock ready.
SinkLock g_sinkLock;

// Guarded by g_sinkLock: the sink in place (it lives in sinkHolder()), or
// null for standard error.
LogSink* g_sink = nullptr;

LogSink& sinkHolder() {
    static LogSink sink;
    return sink;
}

// Where a line is formatted: what fits goes to [out, end), and `length`
// counts every byte of the line, as vsnprintf answers it, so a line too long
// for the stack is formatted once more into a buffer of exactly its size.
struct LineWriter {
    char* out;
    char* end;
    size_t length = 0;

    void put(const char* text, size_t n) {
        const size_t room = static_cast<size_t>(end - out);
        const size_t part = n < room ? n : room;
        std::memcpy(out, text, part);
        out += part;
        length += n;
    }

    template <typename Int>
    void putNumber(Int value) {
        constexpr size_t kMaxChars = std::numeric_limits<Int>::digits10 + 2;
        if (static_cast<size_t>(end - out) >= kMaxChars) {
            char* const start = out;
            out = std::to_chars(out, end, value).ptr;
            length += static_cast<size_t>(out - start);
        } else {
            char digits[kMaxChars];
            const char* last = std::to_chars(digits, digits + kMaxChars, value).ptr;
            put(digits, static_cast<size_t>(last - digits));
        }
    }
};

// Formats the line the way vsnprintf would when every conversion is a bare
// %d, %i, %u, %s, %c or %%: most lines are made of those, and copying the
// literal runs and texts whole costs a fraction of the C library's
// formatting. False at the first other conversion (a flag, a width, a
// length, %x, %f...): the caller formats with vsnprintf, from the first
// argument again.
bool formatPlain(LineWriter& w, const char* format, va_list args) {
    for (const char* f = format;;) {
        const char* mark = strchrnul(f, '%');
        w.put(f, static_cast<size_t>(mark - f));
        if (*mark == '\0') return true;
        switch (mark[1]) {
            case 'd':
            case 'i':
                w.putNumber(va_arg(args, int));
                break;
            case 'u':
                w.putNumber(va_arg(args, unsigned));
                break;
            case 's': {
                const char* text = va_arg(args, const char*);
                if (text == nullptr) text = "(null)";
                w.put(text, std::strlen(text));
                break;
            }
            case 'c': {
                const char c = static_cast<char>(va_arg(args, int));
                w.put(&c, 1);
                break;
            }
            case '%':
                w.put("%", 1);
                break;
            default:
                return false;
        }
        f = mark + 2;
        if (*f == '\0') return true;  // most lines end in a conversion
    }
}

// The line in [line, line + length), with line[length] free for the default
// sink's line break.
void emit(char* line, size_t length) {
    std::lock_guard<SinkLock> guard(g_sinkLock);
    if (g_sink != nullptr) {
        (*g_sink)(std::string_view(line, length));
    } else {
        line[length] = '\n';  // one write: a line stays whole next to other writers
        std::fwrite(line, 1, length + 1, stderr);
    }
}

}  // namespace

void log(const char* format, ...) {
    if (!g_enabled.load(std::memory_order_relaxed)) return;

    char stack[kStackLine + 1];
    va_list args;
    va_start(args, format);
    LineWriter first{stack, stack + kStackLine};
    const bool plain = formatPlain(first, format, args);
    va_end(args);
    size_t length = first.length;
    if (!plain) {
        va_start(args, format);
        const int n = std::vsnprintf(stack, sizeof stack, format, args);
        va_end(args);
        length = n < 0 ? 0 : static_cast<size_t>(n);
    }
    if (length <= kStackLine) {
        emit(stack, length);
        return;
    }

    // A long line: formatted again, into its thread's buffer (the arguments
    // walked again from the start). A sink never logs, so the buffer is never
    // formatted into while a sink reads it.
    thread_local std::string t_long;
    t_long.resize(length + 1);
    va_start(args, format);
    if (plain) {
        LineWriter again{&t_long[0], &t_long[0] + length};
        formatPlain(again, format, args);
    } else {
        std::vsnprintf(&t_long[0], length + 1, format, args);
    }
    va_end(args);
    emit(&t_long[0], length);
    if (t_long.capacity() > kLineKept) std::string().swap(t_long);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<SinkLock> guard(g_sinkLock);
    LogSink previous = std::move(sinkHolder());
    sinkHolder() = std::move(sink);
    g_sink = sinkHolder() ? &sinkHolder() : nullptr;
    return previous;
}

void underLogLock(const std::function<void()>& step) {
    std::lock_guard<SinkLock> guard(g_sinkLock);
    step();
}

void setLogEnabled(bool enabled) {
    g_enabled.store(enabled, std::memory_order_relaxed);
}

bool isLogEnabled() {
    return g_enabled.load(std::memory_order_relaxed);
}

}  // namespace engine
