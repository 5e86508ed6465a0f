// junqi-desktop: the desktop host of the game library.
//
//   junqi-desktop [--config FILE] [--assets DIR]... [--writable DIR]
//                 [--script FILE] [--wait-seconds N] [--log FILE] [--verbose]
//                 [--in-process] [--timestamps] [--java-only]
//
// What a player would see is printed as it happens; commands are read from
// standard input, or from the script (type "help" for the list).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DesktopHost.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: junqi-desktop [--config FILE] [--assets DIR]... [--writable DIR]\n"
                 "                     [--script FILE] [--wait-seconds N] [--log FILE]\n"
                 "                     [--verbose] [--in-process] [--timestamps] [--java-only]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    options.configFile = JUNQI_HOST_CONFIG;
    options.jar = JUNQI_HOST_JAR;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--config" && hasValue) {
            options.configFile = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assets.push_back(argv[++i]);
        } else if (arg == "--writable" && hasValue) {
            options.writable = argv[++i];
        } else if (arg == "--script" && hasValue) {
            options.scriptFile = argv[++i];
        } else if (arg == "--log" && hasValue) {
            options.logFile = argv[++i];
        } else if (arg == "--wait-seconds" && hasValue) {
            options.waitSeconds = std::atoi(argv[++i]);
            if (options.waitSeconds <= 0 || options.waitSeconds > 3600) return usage();
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--in-process") {
            options.inProcess = true;
        } else if (arg == "--timestamps") {
            options.timestamps = true;
        } else if (arg == "--java-only") {
            options.javaOnly = true;
        } else {
            return usage();
        }
    }
    // The assets of this build come last, after any folder given first.
    options.assets.push_back(JUNQI_ASSETS_DIR);
    int code = runDesktopHost(options);
    // The network and host threads still run: the process ends here, without
    // the static clean-up racing them.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
