#include "HostCallbacks.h"

#include <exception>

#include "IPlat.h"
#include "Log.h"

namespace HostCallbacks {
namespace {

// Nothing may be thrown back into the host (a Java VM would not survive it).
template <class Call>
void guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::log("host callback %s failed: %s", what, e.what());
    } catch (...) {
        engine::log("host callback %s failed", what);
    }
}

void deliverLogin(int code, const std::string& text) {
    guarded("login", [&] {
        if (!g_pIPlat::with([&](IPlat& plat) { plat.onLoginBack(code, text); }))
            engine::log("g_pPlat is null");
    });
}

}  // namespace

void loginBack(int code, const std::string* text) {
    engine::log("on login back enter");
    if (!text) {
        engine::log("login back the jloginBack is null");
        return;
    }
    deliverLogin(code, *text);
}

void loginBackUnreadable(int code) {
    engine::log("on login back enter");
    engine::log("login back text unreadable: taken as an empty answer");
    deliverLogin(code, std::string());
}

void payBack(int code, const std::string* text) {
    engine::log("JNI onpayBack");
    if (!text) {
        engine::log("pay back the jloginBack is null");
        return;
    }
    guarded("pay", [&] {
        if (!g_pIPlat::with([&](IPlat& plat) { plat.onPayBack(code, *text); }))
            engine::log("g_pPlat is null");
    });
}

std::string event(int code, const std::string* text) {
    if (!text) {
        engine::log("login back the jloginBack is null");
        return "";
    }
    std::string answer;
    guarded("event", [&] {
        g_pIPlat::with([&](IPlat& plat) { answer = plat.onEventBack(code, *text); });
    });
    return answer;
}

}  // namespace HostCallbacks
