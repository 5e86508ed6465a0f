#pragma once

#include <atomic>
#include <string>

#include "PlatformHost.h"

class HostOutput;

// The host as the bridge sees it: every call goes on to the real host (the
// Java class over JNI, or the in-process host), and what a phone would show
// of it is printed: toasts (action 4) with their text, purchases asked for,
// and the request to end the program (action 6), which stops the host.
//
// Threads: the bridge calls on the main thread; exitRequested from any.
class DesktopPlatformHost : public PlatformHost {
public:
    DesktopPlatformHost(PlatformHost* host, HostOutput* output);  // neither owned

    void login(bool flag) override;
    void logout(bool flag) override;
    void autoLogin() override;
    void pay(const std::string& json) override;
    std::string action(int id, const std::string& text) override;

    bool exitRequested() const { return m_exitRequested; }

private:
    PlatformHost* m_host;  // not owned
    HostOutput* m_output;  // not owned
    std::atomic<bool> m_exitRequested{false};
};
