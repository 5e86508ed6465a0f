/*
 * Keeps the process's single bridge pointer behind one recursive mutex, which with holds for the
 * whole call, so detach blocks until it ends.
 */
#include "IPlat.h"

#include <mutex>

namespace g_pIPlat {
namespace {

std::recursive_mutex& gateMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
IPlat* g_attached = nullptr;  // guarded by gateMutex()

}  // namespace

void attach(IPlat* plat) {
    std::lock_guard<std::recursive_mutex> guard(gateMutex());
    g_attached = plat;
}

void detach(IPlat* plat) {
    std::lock_guard<std::recursive_mutex> guard(gateMutex());
    // The comparison matters after a replacement: destroying the older bridge must not remove the
    // newer one.
    if (g_attached == plat) g_attached = nullptr;
}

bool with(const std::function<void(IPlat&)>& call) {
    std::lock_guard<std::recursive_mutex> guard(gateMutex());
    if (!g_attached) return false;
    call(*g_attached);
    return true;
}

bool isSet() {
    std::lock_guard<std::recursive_mutex> guard(gateMutex());
    return g_attached != nullptr;
}

}  // namespace g_pIPlat
