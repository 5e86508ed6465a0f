#pragma once

#include <string>
#include <vector>

// The log lines the library writes while the program loads (its static
// initialisers, such as the game object's "------The Game Enter!!"), before
// the host has opened its log: held, so that they go to the log with the rest
// instead of among the host's screen lines. At most kMaxLines are held; later
// ones are counted.
//
// Threads: hold() from a static initialiser; take() on the main thread before
// other threads log.
class EarlyLog {
public:
    static constexpr size_t kMaxLines = 256;

    // From now on log lines are held (the engine's log sink is replaced).
    static void hold();
    // The lines held so far, with a last line naming how many did not fit;
    // the engine's sink stays as it is until the caller sets another.
    static std::vector<std::string> take();
};
