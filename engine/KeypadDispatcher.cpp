/*
 * Delivers the back key to its delegates and lets them add or remove delegates while a dispatch
 * runs. Removal marks an entry, and compact erases marked entries once no dispatch is under way.
 */
#include "KeypadDispatcher.h"

#include <algorithm>

#include "KeypadDelegate.h"

namespace engine {

KeypadDispatcher& KeypadDispatcher::getInstance() {
    static KeypadDispatcher* dispatcher = new KeypadDispatcher();
    return *dispatcher;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    // An entry marked as removed does not count, so a delegate can register again within the same
    // dispatch.
    if (!delegate || isRegistered(delegate)) return;
    m_entries.push_back(std::make_unique<Entry>(Entry{delegate}));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto& e : m_entries)
        if (e->delegate == delegate) e->removed = true;
    if (!m_dispatching) compact();
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto& e : m_entries) e->removed = true;
    if (!m_dispatching) compact();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    for (auto& e : m_entries)
        if (!e->removed && e->delegate == delegate) return true;
    return false;
}

void KeypadDispatcher::dispatchBack() {
    ++m_dispatching;
    // Each entry is its own allocation, so these pointers stay valid when a handler makes
    // m_entries grow.
    std::vector<Entry*> snapshot;
    for (auto& e : m_entries) snapshot.push_back(e.get());
    for (Entry* e : snapshot)
        if (!e->removed) e->delegate->keyBackClicked();
    // Only the outermost of nested dispatches may erase, as outer snapshots still point at the
    // entries.
    if (--m_dispatching == 0) compact();
}

void KeypadDispatcher::compact() {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const std::unique_ptr<Entry>& e) { return e->removed; }),
                    m_entries.end());
}

}  // namespace engine
