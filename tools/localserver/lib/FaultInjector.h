#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace localserver {

// The game server misbehaving on purpose, so that a client can be tried
// against what a real network and a real server do now and then. Off unless
// a rate is set. For every frame the server writes it draws at most one
// fault, each with its own rate (a chance per frame, 0 to 1):
//   drop          the connection is closed once what was written before goes out
//   stall         nothing is read from or written to the connection for
//                 stallMillis (30 s: longer than the client's heartbeat allows)
//   split         the frame goes out in two to four writes some 10-150 ms apart
//   merge         the frame waits 200 ms, so the frames after it go in the same write
//   delay         the frame, and everything after it, waits 0.5-3 s
//   error         an error frame for the same command goes out before it
// and for every login (refuse-login) the login is refused. The draws come
// from one generator seeded with `seed`, so a run can be replayed with the
// seed its log names (the timing of the clients aside).
//
// Threads: the frame server's serving thread only.
class FaultInjector {
public:
    struct Options {
        unsigned seed = 1;
        double drop = 0;
        double stall = 0;
        double split = 0;
        double merge = 0;
        double delay = 0;
        double error = 0;
        double refuseLogin = 0;
        int stallMillis = 30000;
        bool on() const;
    };

    // "drop=0.01,split=0.2,...": each name once at most, rates 0 to 1, their
    // sum at most 1 for the per-frame ones. False with the reason.
    static bool parse(const std::string& list, Options* options, std::string* error);
    // The rates as parse reads them, for the log.
    static std::string describe(const Options& options);

    explicit FaultInjector(const Options& options);

    // What happens to one frame of `bytes` bytes (header included).
    struct Write {
        enum Kind { None, Drop, Stall, Split, Merge, Delay, Error } kind = None;
        int millis = 0;  // Stall, Merge, Delay: how long
        // Split: where the pieces begin (offsets in the frame, ascending, the
        // first above 0) and how long each waits after the one before.
        std::vector<size_t> cuts;
        std::vector<int> gaps;
    };
    Write onWrite(size_t bytes);
    bool refuseLogin();

    static const char* name(Write::Kind kind);

private:
    Options m_options;
    std::mt19937 m_random;
};

}  // namespace localserver
