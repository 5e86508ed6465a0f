#include "HostCallbacks.h"

#include "IPlat.h"
#include "Log.h"

namespace HostCallbacks {

void loginBack(int code, const std::string* text) {
    engine::log("on login back enter");
    if (!text) {
        engine::log("login back the jloginBack is null");
        return;
    }
    if (!g_pIPlat::with([&](IPlat& plat) { plat.onLoginBack(code, *text); }))
        engine::log("g_pPlat is null");
}

void payBack(int code, const std::string* text) {
    engine::log("JNI onpayBack");
    if (!text) {
        engine::log("pay back the jloginBack is null");
        return;
    }
    if (!g_pIPlat::with([&](IPlat& plat) { plat.onPayBack(code, *text); }))
        engine::log("g_pPlat is null");
}

std::string event(int code, const std::string* text) {
    if (!text) {
        engine::log("login back the jloginBack is null");
        return "";
    }
    std::string answer;
    g_pIPlat::with([&](IPlat& plat) { answer = plat.onEventBack(code, *text); });
    return answer;
}

}  // namespace HostCallbacks
