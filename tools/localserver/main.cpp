// junqi-localserver: every server the client talks to, on 127.0.0.1.
//
//   junqi-localserver [--data FOLDER] [--game-port N] [--http-port N]
//                     [--placement-seconds N] [--move-seconds N] [--time-out-limit N] [--quiet]
//
// Port 0 takes a free port. The games' placement clock (62 s), move clock
// (21 s) and time-outs that lose a game (5) can be set. Once both servers listen it prints one line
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

bool secondsOf(const char* text, std::chrono::milliseconds* out) {
    int seconds = 0;
    if (!numberOf(text, 1, 3600, &seconds)) return false;
    *out = std::chrono::seconds(seconds);
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: junqi-localserver [--data FOLDER] [--game-port N] [--http-port N] "
                 "[--placement-seconds N] [--move-seconds N] [--time-out-limit N] [--quiet]\n");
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
        } else if (arg == "--placement-seconds" && hasValue) {
            if (!secondsOf(argv[++i], &options.game.placementTime)) return usage();
        } else if (arg == "--move-seconds" && hasValue) {
            if (!secondsOf(argv[++i], &options.game.moveTime)) return usage();
        } else if (arg == "--time-out-limit" && hasValue) {
            if (!numberOf(argv[++i], 1, 1000, &options.game.timeOutLimit)) return usage();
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
