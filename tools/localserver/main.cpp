// junqi-localserver: every server the client talks to, on 127.0.0.1.
//
//   junqi-localserver [--data FOLDER] [--game-port N] [--http-port N]
//                     [--idle-seconds S] [--frame-seconds S] [--request-seconds S]
//                     [--placement-seconds N] [--move-seconds N] [--time-out-limit N]
//                     [--faults LIST] [--fault-seed N] [--quiet]
//
// Port 0 takes a free port. The time limits (seconds, fractions allowed):
// a game client that sends no whole frame and takes no answer (30), a frame
// begun and not finished (10), a whole HTTP request (5). The games' placement
// clock (62 s), move clock (21 s) and time-outs that lose a game (5) can be
// set. --faults turns on the fault mode of the game server (off by default):
// LIST is NAME=RATE,... with the names of FaultInjector (drop, stall, split,
// merge, delay, error, refuse-login); --fault-seed (1) seeds its draws, so a
// run can be replayed. Once both servers listen it prints one line
//   local server ready: game 127.0.0.1:<port> http 127.0.0.1:<port>
// and then serves until SIGINT, SIGTERM or SIGHUP.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LocalServer.h"

namespace {

constexpr int kDefaultGamePort = 9000;
constexpr int kDefaultHttpPort = 8080;

bool numberOf(const char* text, long low, long high, int* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

bool portOf(const char* text, int* out) {
    return numberOf(text, 0, 65535, out);
}

// Seconds as whole milliseconds, from 1 ms to a day.
bool millisOf(const char* text, int* out) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (!text[0] || *end || !(v >= 0.001 && v <= 86400)) return false;
    *out = static_cast<int>(v * 1000 + 0.5);
    return true;
}

bool secondsOf(const char* text, std::chrono::milliseconds* out) {
    int seconds = 0;
    if (!numberOf(text, 1, 3600, &seconds)) return false;
    *out = std::chrono::seconds(seconds);
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: junqi-localserver [--data FOLDER] [--game-port N] [--http-port N]\n"
                 "                         [--idle-seconds S] [--frame-seconds S] "
                 "[--request-seconds S]\n"
                 "                         [--placement-seconds N] [--move-seconds N] "
                 "[--time-out-limit N]\n"
                 "                         [--faults NAME=RATE,...] [--fault-seed N] [--quiet]\n"
                 "  fault names: drop, stall, split, merge, delay, error, refuse-login "
                 "(rates 0 to 1)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    localserver::LocalServer::Options options;
    options.dataFolder = JUNQI_LOCALSERVER_DATA;
    options.gamePort = kDefaultGamePort;
    options.httpPort = kDefaultHttpPort;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--game-port" && hasValue) {
            if (!portOf(argv[++i], &options.gamePort)) return usage();
        } else if (arg == "--http-port" && hasValue) {
            if (!portOf(argv[++i], &options.httpPort)) return usage();
        } else if (arg == "--idle-seconds" && hasValue) {
            if (!millisOf(argv[++i], &options.frameLimits.idleMillis)) return usage();
        } else if (arg == "--frame-seconds" && hasValue) {
            if (!millisOf(argv[++i], &options.frameLimits.partialFrameMillis)) return usage();
        } else if (arg == "--request-seconds" && hasValue) {
            if (!millisOf(argv[++i], &options.httpLimits.requestMillis)) return usage();
        } else if (arg == "--placement-seconds" && hasValue) {
            if (!secondsOf(argv[++i], &options.game.placementTime)) return usage();
        } else if (arg == "--move-seconds" && hasValue) {
            if (!secondsOf(argv[++i], &options.game.moveTime)) return usage();
        } else if (arg == "--time-out-limit" && hasValue) {
            if (!numberOf(argv[++i], 1, 1000, &options.game.timeOutLimit)) return usage();
        } else if (arg == "--faults" && hasValue) {
            std::string why;
            if (!localserver::FaultInjector::parse(argv[++i], &options.faults, &why)) {
                std::fprintf(stderr, "junqi-localserver: %s\n", why.c_str());
                return usage();
            }
        } else if (arg == "--fault-seed" && hasValue) {
            int seed = 0;
            if (!numberOf(argv[++i], 0, 2147483647, &seed)) return usage();
            options.faults.seed = static_cast<unsigned>(seed);
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return usage();
        }
    }
    if (!quiet)
        options.log = [](const std::string& line) { std::fprintf(stderr, "[server] %s\n", line.c_str()); };

    // The serving threads inherit the mask; only sigwait below takes these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, s);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    localserver::LocalServer server;
    std::string error;
    if (!server.start(options, &error)) {
        std::fprintf(stderr, "junqi-localserver: %s\n", error.c_str());
        return 1;
    }
    std::printf("local server ready: game 127.0.0.1:%d http 127.0.0.1:%d\n", server.gamePort(),
                server.httpPort());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
