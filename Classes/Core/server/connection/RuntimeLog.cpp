/*
 * Installs a process-wide handler that passes the protocol runtime's lines to the engine log.
 * Thread-local state set by FrameScope limits them, so a scope on one thread never silences
 * another.
 */
#include "RuntimeLog.h"

#include <google/protobuf/stubs/logging.h>

#include <mutex>
#include <string>

#include "Log.h"

namespace {

// Per thread: inside a frame's scope, and how many runtime lines it gave.
thread_local bool t_inFrame = false;
thread_local int t_linesThisFrame = 0;

void forward(google::protobuf::LogLevel level, const char*, int, const std::string& message) {
    // Outside a scope nothing is counted or dropped; fatal lines pass even after the first.
    if (t_inFrame && ++t_linesThisFrame > 1 && level != google::protobuf::LOGLEVEL_FATAL) return;
    engine::log("protocol runtime: %s", message.c_str());
}

}  // namespace

void RuntimeLog::install() {
    static std::once_flag once;
    std::call_once(once, [] { google::protobuf::SetLogHandler(&forward); });
}

RuntimeLog::FrameScope::FrameScope() {
    t_inFrame = true;
    t_linesThisFrame = 0;
}

RuntimeLog::FrameScope::~FrameScope() {
    t_inFrame = false;
}
