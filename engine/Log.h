#pragma once

#include <functional>
#include <string>

namespace engine {

// The engine's printf-style log call. Each call is one line; by default it goes
// to standard error. Safe to call from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (tests read them); an empty sink restores the
// default. Answers the sink that was in place.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
