#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The engine's printf-style log call. Each call is one line; by default it goes
// to standard error. Safe to call from any thread.
//
// The text is formatted only when a line is taken (isLogEnabled()), once: a
// line of plain conversions (%d %i %u %s %c %%) that fits a buffer on the
// caller's stack is formatted there by hand, any other into a buffer of the
// calling thread kept for its next long lines (no allocation per line). The
// sink receives those bytes themselves; while logging is off a call costs one
// atomic load and formats nothing.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (tests read them); an empty sink restores the
// default. Answers the sink that was in place. A sink receives each line
// without its line break; the bytes live only during the call, so a sink that
// keeps a line copies it. Sinks are called one at a time, under the log's
// lock, and never log themselves (the lock is not recursive).
using LogSink = std::function<void(std::string_view line)>;
LogSink setLogSink(LogSink sink);

// Runs `step` under the lock the sink is called under, so that it never
// overlaps a line: a sink that keeps lines in a buffer writes them out this
// way from another thread. `step` must not log.
void underLogLock(const std::function<void()>& step);

// Whether log lines are taken at all (on at start). Off, every log() call is
// dropped before its text is formatted; callers that build costly arguments
// may ask first. Any thread.
void setLogEnabled(bool enabled);
bool isLogEnabled();

}  // namespace engine
