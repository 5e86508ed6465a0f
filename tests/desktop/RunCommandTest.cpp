// The README's run and join commands (tools/run-desktop.sh and
// tools/join-desktop.sh) as a player meets them when one already runs: a
// second run or join says so and stops, and the first's server, files and
// game go on untouched; a lock left by an ended run blocks nobody. The
// scripts run the programs of this build from a build folder of the test's
// own (JUNQI_BUILD_DIR, JUNQI_SKIP_BUILD=1): they neither build nor install.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopRun.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::has;
using desktop_test::kHostWaitSeconds;
using desktop_test::kLimitMillis;
using testing_support::sourceDir;
using testing_support::TempDir;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The build folder the scripts are pointed at: the programs of this build
// where the scripts look for them, and room for the files of a run.
std::string makeBuildFolder(const TempDir& dir) {
    namespace fs = std::filesystem;
    const std::string build = dir.file("build");
    fs::create_directories(build + "/host");
    fs::create_directories(build + "/tools/localserver");
    fs::create_symlink(JUNQI_DESKTOP_BIN, build + "/host/junqi-desktop");
    fs::create_symlink(JUNQI_LOCALSERVER_BIN, build + "/tools/localserver/junqi-localserver");
    return build;
}

std::unique_ptr<ChildProcess> startScript(const TempDir& dir, const std::string& build,
                                          const std::string& name, const std::string& script,
                                          const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"/usr/bin/env", "JUNQI_BUILD_DIR=" + build,
                                     "JUNQI_SKIP_BUILD=1", "/bin/bash",
                                     sourceDir() + "tools/" + script};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<ChildProcess>(argv, dir.file(name + ".err"));
}

// A host's script as a named pipe the test writes commands into as the test
// goes on. The test holds it open for reading and writing, so the host's
// open never waits and what is written waits for the host in the pipe.
class CommandPipe {
public:
    explicit CommandPipe(const std::string& path) : m_path(path) {
        if (::mkfifo(path.c_str(), 0600) == 0) m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~CommandPipe() {
        if (m_fd >= 0) ::close(m_fd);
    }
    CommandPipe(const CommandPipe&) = delete;
    CommandPipe& operator=(const CommandPipe&) = delete;

    bool open() const { return m_fd >= 0; }
    const std::string& path() const { return m_path; }
    void send(const std::string& commands) const {
        if (m_fd >= 0) (void)!::write(m_fd, commands.data(), commands.size());
    }

private:
    std::string m_path;
    int m_fd = -1;
};

// Ends a run the way a player does, also when a test fails half-way: its
// host reads quit, and the run stops the server and the opponent itself.
struct QuitAtEnd {
    const CommandPipe& pipe;
    ChildProcess& run;
    ~QuitAtEnd() {
        pipe.send("quit\n");
        run.finish(kLimitMillis);
    }
};

// A program of the build folder running now: its process id and arguments.
struct Program {
    int pid;
    std::vector<std::string> args;
};

// The processes started as that program (their first argument is its path).
std::vector<Program> runningPrograms(const std::string& path) {
    std::vector<Program> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string cmdline = readFile(entry.path().string() + "/cmdline");
        std::vector<std::string> args;
        for (size_t at = 0; at < cmdline.size();) {
            size_t end = cmdline.find('\0', at);
            if (end == std::string::npos) end = cmdline.size();
            args.push_back(cmdline.substr(at, end - at));
            at = end + 1;
        }
        if (!args.empty() && args[0] == path) found.push_back({std::stoi(name), args});
    }
    return found;
}

// The files a process holds open, by their paths.
std::vector<std::string> openFiles(int pid) {
    std::vector<std::string> files;
    std::error_code ec;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(fds, ec)) {
        std::error_code linkError;
        std::filesystem::path target = std::filesystem::read_symlink(entry.path(), linkError);
        if (!linkError) files.push_back(target.string());
    }
    return files;
}

bool contains(const std::vector<std::string>& args, const std::vector<std::string>& run) {
    return std::search(args.begin(), args.end(), run.begin(), run.end()) != args.end();
}

// What identifies a file: a second run that removed and made it again, or
// wrote it anew, changes it.
struct FileMark {
    ino_t inode = 0;
    mode_t mode = 0;
    bool exists = false;
};

FileMark markOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {st.st_ino, st.st_mode & S_IFMT, true};
}

bool sameFile(const FileMark& a, const FileMark& b) {
    return a.exists && b.exists && a.inode == b.inode && a.mode == b.mode;
}

TEST(RunCommand, ASecondRunOrJoinWhileAGameRunsSaysSoAndLeavesTheFirstAlone) {
    TempDir dir;
    const std::string build = makeBuildFolder(dir);
    CommandPipe commands(dir.file("first.commands"));
    ASSERT_TRUE(commands.open());
    // The clock options go to the server, the rest to the host.
    auto first = startScript(dir, build, "first", "run-desktop.sh",
                             {"--move-seconds", "40", "--script", commands.path(), "--placement-seconds",
                              "300", "--time-out-limit", "7", "--wait-seconds",
                              std::to_string(kHostWaitSeconds)});
    QuitAtEnd quit{commands, *first};
    ASSERT_TRUE(first->waitForLine("the automatic opponent (Rival", kLimitMillis))
        << first->output() << first->errors();
    // Its login went through its server: the login reward is offered.
    ASSERT_TRUE(first->waitForLine("pop-up: ContinueLogin", kLimitMillis))
        << first->output() << first->errors();

    const std::string server = build + "/tools/localserver/junqi-localserver";
    const std::string host = build + "/host/junqi-desktop";
    std::vector<Program> servers = runningPrograms(server);
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_TRUE(contains(servers[0].args, {"--placement-seconds", "300"}));
    EXPECT_TRUE(contains(servers[0].args, {"--move-seconds", "40"}));
    EXPECT_TRUE(contains(servers[0].args, {"--time-out-limit", "7"}));
    std::vector<Program> hosts = runningPrograms(host);
    ASSERT_EQ(hosts.size(), 2u);  // the opponent and the player's host
    for (const Program& p : hosts) EXPECT_FALSE(contains(p.args, {"--move-seconds"}));
    // A run killed outright leaves its programs behind; none of them holds
    // a lock, or they would block every later run.
    hosts.push_back(servers[0]);
    for (const Program& p : hosts)
        for (const std::string& file : openFiles(p.pid))
            EXPECT_EQ(file.find(".lock"), std::string::npos) << p.args[0] << " holds " << file;

    const std::string ready = readFile(build + "/localserver.ready");
    ASSERT_NE(ready.find("local server ready: game 127.0.0.1:"), std::string::npos) << ready;
    const std::string serverLog = readFile(build + "/localserver.log");
    ASSERT_FALSE(serverLog.empty());
    const std::vector<std::string> kept = {"localserver.ready", "localserver.log", "desktop-data",
                                           "desktop-data/desktop.log", "desktop-opponent",
                                           "desktop-opponent/commands",
                                           "desktop-opponent/output.txt"};
    std::vector<FileMark> marks;
    for (const std::string& name : kept) marks.push_back(markOf(build + "/" + name));
    EXPECT_EQ(marks[5].mode, static_cast<mode_t>(S_IFIFO));

    struct Second {
        const char* script;
        std::vector<std::string> args;
        const char* says;
    };
    const std::vector<Second> seconds = {
        {"run-desktop.sh", {"--alone"}, "run-desktop: another run-desktop.sh runs already"},
        {"run-desktop.sh", {"--move-seconds", "60"}, "run-desktop: another run-desktop.sh runs already"},
        {"join-desktop.sh", {}, "join-desktop: the second player (Rival) plays already"},
    };
    for (const Second& s : seconds) {
        SCOPED_TRACE(s.script + (s.args.empty() ? "" : " " + s.args[0]));
        auto second = startScript(dir, build, "second", s.script, s.args);
        EXPECT_EQ(second->finish(kLimitMillis), 1) << second->output() << second->errors();
        EXPECT_TRUE(has(*second, s.says)) << second->output();
        EXPECT_FALSE(has(*second, "local server ready")) << second->output();
    }

    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_TRUE(sameFile(markOf(build + "/" + kept[i]), marks[i])) << kept[i];
    EXPECT_FALSE(markOf(build + "/desktop-data-2").exists);
    EXPECT_EQ(readFile(build + "/localserver.ready"), ready);
    EXPECT_EQ(readFile(build + "/localserver.log").rfind(serverLog, 0), 0u);
    ASSERT_EQ(runningPrograms(server).size(), 1u);
    EXPECT_EQ(runningPrograms(server)[0].pid, servers[0].pid);

    // The first game goes on: its server answers the rankings.
    commands.send("tap m_btnClose\nwait gone: pop-up: ContinueLogin\n"
                  "tap m_btnRank\nwait pop-up LobbyRank, 2 rows:\nquit\n");
    EXPECT_EQ(first->finish(kLimitMillis), 0) << first->output() << first->errors();
    EXPECT_TRUE(has(*first, "pop-up LobbyRank, 2 rows:")) << first->output();
    // Ended, it has stopped all it started and taken its ready file away.
    EXPECT_TRUE(testing_support::waitFor(
        [&] { return runningPrograms(server).empty() && runningPrograms(host).empty(); },
        kLimitMillis));
    EXPECT_FALSE(markOf(build + "/localserver.ready").exists);
}

// A run killed outright leaves its lock files and its ready file behind; the
// next run takes them over, and beside a run with --alone a second person
// joins. While that person plays on, a run with its own automatic opponent
// (the same second player) says so and stops.
TEST(RunCommand, ARunAfterAKilledOneStartsAndASecondPersonJoinsARunAlone) {
    TempDir dir;
    const std::string build = makeBuildFolder(dir);
    dir.write("build/run-desktop.lock", "");
    dir.write("build/join-desktop.lock", "");
    dir.write("build/localserver.ready", "local server ready: game 127.0.0.1:1 http 127.0.0.1:1\n");
    CommandPipe aloneCommands(dir.file("alone.commands"));
    CommandPipe joinCommands(dir.file("join.commands"));
    ASSERT_TRUE(aloneCommands.open() && joinCommands.open());
    auto alone = startScript(dir, build, "alone", "run-desktop.sh",
                             {"--alone", "--script", aloneCommands.path()});
    QuitAtEnd quitAlone{aloneCommands, *alone};
    std::string readyLine;
    ASSERT_TRUE(alone->waitForLine("local server ready: ", kLimitMillis, &readyLine))
        << alone->output() << alone->errors();
    ASSERT_TRUE(alone->waitForLine("a second player joins", kLimitMillis)) << alone->output();
    std::string ready = readFile(build + "/localserver.ready");
    ASSERT_FALSE(ready.empty());
    ready.pop_back();  // its newline
    EXPECT_EQ(readyLine.rfind(ready, 0), 0u) << ready << "\n" << readyLine;

    auto join = startScript(dir, build, "join", "join-desktop.sh",
                            {"--script", joinCommands.path(), "--wait-seconds",
                             std::to_string(kHostWaitSeconds)});
    QuitAtEnd quitJoin{joinCommands, *join};
    EXPECT_TRUE(join->waitForLine("joining the local server (" + ready + ")", kLimitMillis))
        << join->output() << join->errors();
    EXPECT_TRUE(join->waitForLine("rooms: 1 2", kLimitMillis)) << join->output() << join->errors();

    aloneCommands.send("quit\n");
    EXPECT_EQ(alone->finish(kLimitMillis), 0) << alone->output() << alone->errors();
    EXPECT_TRUE(has(*alone, "host: quit")) << alone->output();
    auto withOpponent = startScript(dir, build, "opponent", "run-desktop.sh", {});
    EXPECT_EQ(withOpponent->finish(kLimitMillis), 1) << withOpponent->output() << withOpponent->errors();
    EXPECT_TRUE(has(*withOpponent, "run-desktop: the second player (Rival) plays already"))
        << withOpponent->output();
    EXPECT_FALSE(markOf(build + "/desktop-opponent").exists);

    joinCommands.send("quit\n");
    EXPECT_EQ(join->finish(kLimitMillis), 0) << join->output() << join->errors();
}

}  // namespace
