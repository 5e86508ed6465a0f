#pragma once

#include "PlatformHost.h"

// The host reached over JNI: the five calls of JniBridge.h.
class JniPlatformHost : public PlatformHost {
public:
    static JniPlatformHost* instance();

    void login(bool flag) override;
    void logout(bool flag) override;
    void autoLogin() override;
    void pay(const std::string& json) override;
    std::string action(int id, const std::string& text) override;
};
