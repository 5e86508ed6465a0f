#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TestEnv.h"

namespace desktop_test {

// Every wait is generous: the programs may run under a sanitizer on a
// loaded machine. The waits end as soon as the line is there.
constexpr int kLimitMillis = 120000;
constexpr int kHostWaitSeconds = 120;

// The two players of the local server's players file.
extern const char* const kPlayerConfig;
extern const char* const kRivalConfig;

// The end of a script whose automatic player has played its game: waits for
// the result, closes it, leaves the table and opens the replay the game
// wrote, at its first step ("replay: step 0/...").
extern const char* const kResultToReplay;

// A file of the source tree, whole; empty when it cannot be read.
std::string readSource(const std::string& name);

// The local server program on free ports of 127.0.0.1, with its own options
// after the ports.
class LocalServerProcess {
public:
    explicit LocalServerProcess(const testing_support::TempDir& dir,
                                const std::vector<std::string>& options = {});
    int httpPort() const { return m_httpPort; }
    int gamePort() const { return m_gamePort; }
    // Ends the server at once (SIGKILL), as a crash would.
    void kill() { m_process.kill(); }
    bool ready() const { return m_httpPort > 0 && m_gamePort > 0; }
    std::string errors() const { return m_process.errors(); }

    // An asset folder whose game_config.xml names this server's HTTP port.
    void writeAssets(const testing_support::TempDir& dir, const std::string& folder) const;

private:
    ChildProcess m_process;
    int m_gamePort = 0;
    int m_httpPort = 0;
};

// A desktop host in scripted mode with its own configuration, script,
// writable folder ("<name>-data") and standard error ("<name>.err"); extra
// options follow.
std::unique_ptr<ChildProcess> startHost(const testing_support::TempDir& dir, const std::string& name,
                                        const std::string& config, const std::string& script,
                                        const std::string& assets,
                                        int waitSeconds = kHostWaitSeconds,
                                        const std::vector<std::string>& options = {});

bool has(const ChildProcess& p, const std::string& text);

}  // namespace desktop_test
