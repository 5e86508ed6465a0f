// junqi-desktop: the desktop host of the game library (--help lists the
// options). What a player would see is printed as it happens; commands are
// read from standard input, or from the script (type "help" for the list).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DesktopHost.h"
#include "EarlyLog.h"

namespace {

// Built before the library's own static objects (a lower priority number
// runs first), so the lines they log wait for the host's log file.
struct HoldEarlyLog {
    HoldEarlyLog() { EarlyLog::hold(); }
};
// 101 is the lowest priority number open to programs, as those up to 100 are reserved for the
// implementation. Objects without a priority are built later.
HoldEarlyLog g_holdEarlyLog __attribute__((init_priority(101)));

constexpr int kExitUsage = 2;
// The limits below are also written out in the help texts and in the error messages of main, so a
// changed limit has to be changed there too.
constexpr int kMaxWaitSeconds = 3600;
constexpr int kMaxAutoPauseMillis = 10000;
constexpr int kMaxAutoGames = 10000;

// Ties a row of kOptions to its case in main. A new option needs an entry in all three places.
enum class Opt { Config, Assets, Writable, Script, WaitSeconds, Log, Verbose, InProcess,
                 Timestamps, Auto, AutoPause, AutoGames, JavaOnly, Help };

// value does two jobs: the help prints it as the placeholder after the name, and when it is not
// null main takes the next argument as the option's value.
struct Option {
    Opt id;
    const char* name;
    const char* value;  // null: the option takes none
    const char* help;
};

// The help lists the options in this order.
const Option kOptions[] = {
    {Opt::Config, "--config", "FILE",
     "the host's \"key=value\" file: the user, the device, the versions (default: host/desktop.conf)"},
    {Opt::Assets, "--assets", "DIR",
     "a folder searched for assets before the build's own; may be given more than once"},
    {Opt::Writable, "--writable", "DIR",
     "the writable folder: settings, downloads and the log (default: ~/.local/share/junqi/)"},
    {Opt::Script, "--script", "FILE", "read the commands from FILE instead of standard input"},
    {Opt::WaitSeconds, "--wait-seconds", "N",
     "how long one \"wait TEXT\" of a script waits, 1 to 3600 (default: 30); past it the host exits with code 3"},
    {Opt::Log, "--log", "FILE", "the library's log file (default: desktop.log in the writable folder)"},
    {Opt::Verbose, "--verbose", nullptr,
     "the library's log lines go to standard error instead of the log file"},
    {Opt::InProcess, "--in-process", nullptr,
     "answer the bridge with the in-process host instead of the Java class in a Java VM"},
    {Opt::Timestamps, "--timestamps", nullptr,
     "each printed line starts with the milliseconds since start-up (\"+123ms \")"},
    {Opt::Auto, "--auto", "SEED",
     "the automatic player plays this side: quick start, start, placement, legal moves of a "
     "seeded choice, ready again after a result; commands still work"},
    {Opt::AutoPause, "--auto-pause", "MS",
     "the automatic player's pause between two touches, 0 to 10000 ms (default: 500)"},
    {Opt::AutoGames, "--auto-games", "N",
     "the automatic player stops after N games, 1 to 10000 (default: it plays on)"},
    {Opt::JavaOnly, "--java-only", nullptr,
     "only start the Java VM with the host class and idle until a signal (for measurements)"},
    {Opt::Help, "--help", nullptr, "print this text and exit"},
};

// "  NAME  text" with the text wrapped in its column to 80 characters.
void printWrapped(const std::string& name, const std::string& text) {
    // The text column starts after two spaces, the name padded to 20 and one space: 2 + 20 + 1 =
    // 23, which leaves 57 characters for text. These numbers must match the format string in
    // flush.
    constexpr size_t kColumn = 23;
    constexpr size_t kWidth = 80 - kColumn;
    std::string line;
    bool first = true;
    // Only the first line carries the name. Later ones print an empty name padded to the same
    // width, so the text stays in its column.
    auto flush = [&] {
        std::printf("  %-20s %s\n", first ? name.c_str() : "", line.c_str());
        first = false;
        line.clear();
    };
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        // The 1 is the joining space: a line of 50 takes a word of 6 (57), but a word of 7 starts
        // a new line. The test for an empty line lets a word longer than the column stand alone
        // without a blank line before it.
        if (!line.empty() && line.size() + 1 + word.size() > kWidth) flush();
        line += (line.empty() ? "" : " ") + word;
        // Steps over the space. After the last word this is one past the end of the text, which
        // ends the loop.
        at = end + 1;
    }
    // The loop prints a line only when the next word does not fit, so the last line is still
    // waiting here.
    flush();
}

void printHelp() {
    std::printf("usage: junqi-desktop [OPTION]...\n"
                "Runs the game library as the phone's host would, prints what a player would\n"
                "see, one line each, and takes commands from standard input (\"help\" lists them).\n\n"
                "options:\n");
    for (const Option& o : kOptions) {
        std::string name = std::string(o.name) + (o.value ? std::string(" ") + o.value : "");
        printWrapped(name, o.help);
    }
    std::printf("\nexit codes: 0 after quit, 1 when the host cannot start, 2 for a bad option,\n"
                "3 when a script wait ran out of time\n");
}

// Returns the exit code so that main can report and leave in one statement. The message goes to
// standard error, apart from the game's printed lines.
int badOption(const std::string& why) {
    std::fprintf(stderr, "junqi-desktop: %s (--help lists the options)\n", why.c_str());
    return kExitUsage;
}

// The whole argument must equal a name, so "--log=FILE" is not found. The result points into the
// static table and stays valid.
const Option* findOption(const std::string& name) {
    for (const Option& o : kOptions)
        if (name == o.name) return &o;
    return nullptr;
}

// Both bounds are included, and out is written only on success, so a refused value leaves the
// default in place.
bool wholeNumber(const char* text, int low, int high, int* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // An empty text has no digits, and a non-zero *end means something follows the number: "30s"
    // stops at the "s" and is refused.
    if (!*text || *end || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    // Set before the arguments are read, so --config replaces this default. The jar has no option
    // and keeps the build's value.
    options.configFile = JUNQI_HOST_CONFIG;
    options.jar = JUNQI_HOST_JAR;
    // Arguments are handled from left to right and the first bad one ends the run. For a repeated
    // option the last value counts, except for --assets, which collects its folders in order.
    for (int i = 1; i < argc; ++i) {
        const Option* option = findOption(argv[i]);
        if (!option) return badOption(std::string("unknown option ") + argv[i]);
        const char* value = nullptr;
        if (option->value) {
            // The next argument is the value even if it starts with dashes. Taking it moves i on,
            // so it is not read as an option afterwards.
            if (i + 1 >= argc) return badOption(std::string(option->name) + " needs " + option->value);
            value = argv[++i];
        }
        switch (option->id) {
            case Opt::Config: options.configFile = value; break;
            case Opt::Assets: options.assets.push_back(value); break;
            case Opt::Writable: options.writable = value; break;
            case Opt::Script: options.scriptFile = value; break;
            case Opt::Log: options.logFile = value; break;
            case Opt::WaitSeconds:
                if (!wholeNumber(value, 1, kMaxWaitSeconds, &options.waitSeconds))
                    return badOption(std::string("--wait-seconds takes 1 to 3600, not ") + value);
                break;
            // Seed 0 is allowed, so the seed cannot also say whether the automatic player is on;
            // autoPlay does that.
            case Opt::Auto: {
                int seed = 0;
                if (!wholeNumber(value, 0, 2147483647, &seed))
                    return badOption(std::string("--auto takes a seed 0 to 2147483647, not ") + value);
                options.autoPlay = true;
                options.autoSeed = static_cast<unsigned>(seed);
                break;
            }
            case Opt::AutoPause:
                if (!wholeNumber(value, 0, kMaxAutoPauseMillis, &options.autoPauseMillis))
                    return badOption(std::string("--auto-pause takes 0 to 10000, not ") + value);
                break;
            case Opt::AutoGames:
                if (!wholeNumber(value, 1, kMaxAutoGames, &options.autoGames))
                    return badOption(std::string("--auto-games takes 1 to 10000, not ") + value);
                break;
            case Opt::Verbose: options.verbose = true; break;
            case Opt::InProcess: options.inProcess = true; break;
            case Opt::Timestamps: options.timestamps = true; break;
            case Opt::JavaOnly: options.javaOnly = true; break;
            // Leaves at once with code 0, before any host is started. An unknown option further
            // left has already ended the run with code 2.
            case Opt::Help: printHelp(); return 0;
        }
    }
    // The assets of this build come last, after any folder given first.
    options.assets.push_back(JUNQI_ASSETS_DIR);
    int code = runDesktopHost(options);
    // The network and host threads still run: the process ends here, without
    // the static clean-up racing them.
    std::fflush(stdout);
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not write out buffered output, so both
    // streams are flushed before it.
    std::_Exit(code);
}
