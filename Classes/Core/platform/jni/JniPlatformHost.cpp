/*
 * Forwards each host call unchanged, on the caller's thread, to its JniBridge function; the one
 * shared instance is a function-local static, so callers must not delete it.
 */
#include "JniPlatformHost.h"

#include "JniBridge.h"

JniPlatformHost* JniPlatformHost::instance() {
    static JniPlatformHost host;
    return &host;
}

void JniPlatformHost::login(bool flag) {
    loginJNI(flag);
}

void JniPlatformHost::logout(bool flag) {
    logoutJNI(flag);
}

void JniPlatformHost::autoLogin() {
    autoLoginJNI();
}

void JniPlatformHost::pay(const std::string& json) {
    payJNI(json);
}

std::string JniPlatformHost::action(int id, const std::string& text) {
    return actionJNI(id, text);
}
