/*
 * Starts the local server and the desktop program for tests, with their files in a temporary
 * directory. The order matters: the server's constructor learns the ports from the ready line,
 * writeAssets puts the HTTP port into a copy of the config, and startHost is then given that
 * folder.
 */
#include "DesktopRun.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace desktop_test {

using testing_support::sourceDir;
using testing_support::TempDir;

const char* const kPlayerConfig =
    "userId=10001\nkey=host-login-key\nnickName=Player\nchannel=desktop\n"
    "appVersion=1.0.0\ngameVersion=1\n";
// Differs from the player's in userId, key and nickName, so two hosts can run as separate users.
const char* const kRivalConfig =
    "userId=10002\nkey=host-login-key-2\nnickName=Rival\nchannel=desktop\n"
    "appVersion=1.0.0\ngameVersion=1\n";

// Each tap or back follows a wait for the state it needs. The last wait stops after the slash, so
// the replay may have any number of steps.
const char* const kResultToReplay =
    "wait result: \n"
    "tap m_btnClose\n"
    "wait gone: result: \n"
    "back\n"
    "wait screen: lobby (layer 0\n"
    "tap m_btnFuPang\n"
    "wait pop-up PlayBackLayer, 1 row:\n"
    "tap m_pBtnClick\n"
    "wait replay: step 0/\n";

namespace {

// The port written after marker in the server's ready line; 0 without one.
int portAfter(const std::string& line, const std::string& marker) {
    size_t at = line.find(marker);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + marker.size());
}

std::vector<std::string> serverArgs(const std::vector<std::string>& options) {
    // Port 0 lets the system choose a free port, so the real numbers must come from the ready
    // line.
    std::vector<std::string> args = {JUNQI_LOCALSERVER_BIN, "--game-port", "0", "--http-port", "0",
                                     "--data", sourceDir() + "tools/localserver/data"};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

}  // namespace

std::string readSource(const std::string& name) {
    std::string text;
    std::FILE* f = std::fopen((sourceDir() + name).c_str(), "rb");
    // A file that cannot be opened gives the same empty text as an empty one.
    if (!f) return text;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
    return text;
}

LocalServerProcess::LocalServerProcess(const TempDir& dir, const std::vector<std::string>& options)
    : m_process(serverArgs(options), dir.file("localserver.err")) {
    std::string ready;
    // Without a ready line in time the constructor returns normally and assigns no ports.
    if (!m_process.waitForLine("local server ready", kLimitMillis, &ready)) return;
    m_gamePort = portAfter(ready, "game 127.0.0.1:");
    m_httpPort = portAfter(ready, "http 127.0.0.1:");
}

void LocalServerProcess::writeAssets(const TempDir& dir, const std::string& folder) const {
    std::string config = readSource("assets/game_config.xml");
    const std::string shipped = "127.0.0.1:8080";
    const std::string ours = "127.0.0.1:" + std::to_string(m_httpPort);
    // The search resumes behind the inserted address. With port 8080 the new text equals the old,
    // and searching from the same place would never end.
    for (size_t at = config.find(shipped); at != std::string::npos;
         at = config.find(shipped, at + ours.size()))
        config.replace(at, shipped.size(), ours);
    ::mkdir(dir.file(folder).c_str(), 0755);
    dir.write(folder + "/game_config.xml", config);
}

std::unique_ptr<ChildProcess> startHost(const TempDir& dir, const std::string& name,
                                        const std::string& config, const std::string& script,
                                        const std::string& assets, int waitSeconds,
                                        const std::vector<std::string>& options) {
    // The files and the data folder are named after the host, so hosts sharing a directory need
    // different names.
    dir.write(name + ".conf", config);
    dir.write(name + ".script", script);
    ::mkdir(dir.file(name + "-data").c_str(), 0755);
    std::vector<std::string> argv = {JUNQI_DESKTOP_BIN, "--config", dir.file(name + ".conf"),
                                     "--assets", dir.file(assets), "--writable",
                                     dir.file(name + "-data"), "--script",
                                     dir.file(name + ".script"), "--wait-seconds",
                                     std::to_string(waitSeconds)};
    argv.insert(argv.end(), options.begin(), options.end());
    return std::make_unique<ChildProcess>(argv, dir.file(name + ".err"));
}

bool has(const ChildProcess& p, const std::string& text) {
    // Looks only at lines already read and takes nothing from the pipe, so a wait or finish has to
    // come first.
    return p.output().find(text) != std::string::npos;
}

}  // namespace desktop_test
