// The host program as a newcomer meets it: its help, its answers to a bad
// option or a bad configuration line (named, with a non-zero exit code), and
// its screen lines kept apart from the library's log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TestEnv.h"

namespace {

using desktop_test::ChildProcess;
using testing_support::TempDir;

// Generous: the program may run under a sanitizer on a loaded machine. The
// waits end as soon as the program does.
constexpr int kLimitMillis = 120000;

struct HostRun {
    int code;
    std::string out;
    std::string err;
};

HostRun runHost(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), JUNQI_DESKTOP_BIN);
    ChildProcess host(args, dir.file("host.err"));
    int code = host.finish(kLimitMillis);
    return {code, host.output(), host.errors()};
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HostProgram, HelpDescribesEveryOption) {
    TempDir dir;
    HostRun run = runHost(dir, {"--help"});
    EXPECT_EQ(run.code, 0) << run.err;
    for (const char* option : {"--config FILE", "--assets DIR", "--writable DIR", "--script FILE",
                               "--wait-seconds N", "--log FILE", "--verbose", "--in-process",
                               "--timestamps", "--auto SEED", "--auto-pause MS", "--auto-games N", "--java-only", "--help"})
        EXPECT_NE(run.out.find(std::string("  ") + option + " "), std::string::npos)
            << option << "\n" << run.out;
    EXPECT_NE(run.out.find("exit codes:"), std::string::npos) << run.out;
}

TEST(HostProgram, ABadOptionIsNamedAndEndsTheHost) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "junqi-desktop: unknown option --bogus (--help lists the options)"},
        {{"--in-process", "extra"}, "junqi-desktop: unknown option extra"},
        {{"--config"}, "junqi-desktop: --config needs FILE"},
        {{"--wait-seconds", "0"}, "junqi-desktop: --wait-seconds takes 1 to 3600, not 0"},
        {{"--wait-seconds", "12x"}, "junqi-desktop: --wait-seconds takes 1 to 3600, not 12x"},
        {{"--auto", "-1"}, "junqi-desktop: --auto takes a seed 0 to 2147483647, not -1"},
        {{"--auto"}, "junqi-desktop: --auto needs SEED"},
        {{"--auto-pause", "10001"}, "junqi-desktop: --auto-pause takes 0 to 10000, not 10001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first[0]);
        TempDir dir;
        HostRun run = runHost(dir, c.first);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.second), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Both hosts read the configuration alike: a bad number names its line, an
// oversized file and a folder are refused, and the host exits before the game
// starts.
TEST(HostProgram, ABadConfigurationIsNamedAndEndsTheHost) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"userId=10001\n# the platform\nplatType=three\n", " line 3: platType is no number: three"},
        {"thirdIntExtra=4294967296\n", " line 1: thirdIntExtra is no number: 4294967296"},
        {"key=" + std::string(70 * 1024, 'k') + "\n", " is larger than 64 KiB"},
    };
    for (bool inProcess : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((inProcess ? "in-process: " : "Java: ") + c.second);
            TempDir dir;
            dir.write("host.conf", c.first);
            std::vector<std::string> args = {"--config", dir.file("host.conf"), "--writable",
                                             dir.path()};
            if (inProcess) args.push_back("--in-process");
            HostRun run = runHost(dir, args);
            EXPECT_EQ(run.code, 1) << run.out;
            EXPECT_NE(run.err.find("junqi-desktop: the host configuration " +
                                   dir.file("host.conf") + c.second),
                      std::string::npos)
                << run.err;
            EXPECT_EQ(run.out.find("host: started"), std::string::npos) << run.out;
        }
        SCOPED_TRACE(inProcess ? "in-process: a folder" : "Java: a folder");
        TempDir dir;
        std::vector<std::string> args = {"--config", dir.path(), "--writable", dir.path()};
        if (inProcess) args.push_back("--in-process");
        HostRun run = runHost(dir, args);
        EXPECT_EQ(run.code, 1) << run.out;
        EXPECT_NE(run.err.find("junqi-desktop: the host configuration " + dir.path() +
                               " cannot be read"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("host: started"), std::string::npos) << run.out;
    }
}

// The lines the library logs while it loads and runs go to the log file;
// standard output holds only what a player would see.
TEST(HostProgram, TheLibrarysLogLinesGoToTheLogFile) {
    TempDir dir;
    dir.write("quit.script", "wait screen: loading\nquit\n");
    HostRun run = runHost(dir, {"--writable", dir.path(), "--script", dir.file("quit.script")});
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("host: started (Java host)"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("The Game Enter"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("The Game Enter"), std::string::npos) << run.err;
    std::string log = readFile(dir.file("desktop.log"));
    EXPECT_EQ(log.rfind("------The Game Enter!!\n", 0), 0u) << log.substr(0, 200);
    EXPECT_NE(log.find("\nEnter Game\n"), std::string::npos);
}

}  // namespace
