#pragma once

#include <string>

// The five calls of the game into the host application. The JNI bridge
// implements them against the host's Java class; InProcessHost answers them in
// the process (tests, and a desktop host without a Java VM).
//
// Threads: called on the main thread; each blocks until the host returns.
class PlatformHost {
public:
    virtual ~PlatformHost() = default;
    virtual void login(bool flag) = 0;
    virtual void logout(bool flag) = 0;
    virtual void autoLogin() = 0;
    virtual void pay(const std::string& json) = 0;
    // The host's answer; "" when it has none.
    virtual std::string action(int id, const std::string& text) = 0;
};
