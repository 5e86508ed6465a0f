#pragma once

// Routes the protocol runtime's own log lines (it writes one to standard error
// for every body that lacks a required field) into the engine's log, so a
// server that keeps sending bad frames neither floods standard error nor
// bypasses the sink the program chose. Inside a FrameScope only the first
// runtime line passes: one received frame gives at most one line.
//
// Threads: install() may be called from any thread, any number of times; the
// handler is set once, before the first connection exists. A FrameScope
// belongs to the thread that opens it (the network thread, around one frame).
class RuntimeLog {
public:
    static void install();

    class FrameScope {
    public:
        FrameScope();
        ~FrameScope();
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;
    };
};
