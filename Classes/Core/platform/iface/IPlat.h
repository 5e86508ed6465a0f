#pragma once

#include <functional>
#include <string>

struct PlatUserInfo;

// What the host's callbacks reach of the bridge. onLoginBack, onPayBack and
// onEventBack run on host threads; onVerifyBack on the main thread (the
// verify client) or inside onLoginBack.
class IPlat {
public:
    virtual void onLoginBack(int code, std::string text) = 0;
    virtual void onPayBack(int code, std::string text) = 0;
    virtual std::string onEventBack(int code, std::string text) = 0;
    virtual void onVerifyBack(int id, const PlatUserInfo* user) = 0;

protected:
    ~IPlat() = default;
};

// g_pIPlat: the one bridge of the process that host callbacks reach. It is not
// a bare pointer because callbacks arrive on host threads while the main
// thread may destroy the bridge: every callback runs under the gate's lock,
// and taking the bridge out waits for the callbacks in progress, so a late
// callback finds no bridge instead of a destroyed one.
//
// Threads: any. The lock is recursive, so a callback may start another.
namespace g_pIPlat {
// The bridge's constructor; a second bridge replaces the first.
void attach(IPlat* plat);
// Takes plat out if it is the one attached; returns once no callback into it
// runs any more.
void detach(IPlat* plat);
// Runs call with the attached bridge under the lock; false (call not run)
// when there is none.
bool with(const std::function<void(IPlat&)>& call);
bool isSet();
}  // namespace g_pIPlat
