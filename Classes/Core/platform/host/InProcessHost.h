#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "HostConfig.h"
#include "PlatformHost.h"

// A host application in the process, for tests and for a desktop host without
// a Java VM. It answers the host actions from its configuration, performs
// login and purchases by calling back (HostCallbacks) at once on the calling
// thread, and records every call it receives.
//
// Threads: calls from any thread; the record and the configuration are
// guarded by one lock, which is not held while calling back.
class InProcessHost : public PlatformHost {
public:
    struct Call {
        std::string kind;  // "login", "logout", "autoLogin", "pay", "action"
        int id = 0;        // the action id; the flag (0 / 1) of login and logout
        std::string text;
    };

    explicit InProcessHost(HostConfig config = HostConfig());

    void login(bool flag) override;
    void logout(bool flag) override;
    void autoLogin() override;
    void pay(const std::string& json) override;
    std::string action(int id, const std::string& text) override;

    void setConfig(HostConfig config);
    HostConfig config();
    // A fixed answer to one action, in place of the configured one.
    void setAnswer(int id, std::string answer);
    std::vector<Call> calls();
    // The actions received, in order ("id" or "id:text" for a non-empty text).
    std::vector<std::string> actionLog();
    void clearCalls();

    // The login answer of the configured user (also the answer to action 27).
    static std::string loginJson(const HostConfig& config);

private:
    void record(Call call);
    void deliverLogin();
    std::string answerFor(int id, const std::string& text, const HostConfig& config);
    void purchase(const std::string& json, const HostConfig& config);

    std::mutex m_mutex;
    HostConfig m_config;                      // guarded by m_mutex
    std::map<int, std::string> m_answers;     // guarded by m_mutex
    std::vector<Call> m_calls;                // guarded by m_mutex
};
