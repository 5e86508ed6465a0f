#include "GameEventProducer.h"

#include <algorithm>
#include <cstdint>

#include "IGameEvent.h"

int GameEventProducer::fireEvent(int arg, int eventId) {
    return fireEvent(arg, eventId, static_cast<void*>(nullptr));
}

int GameEventProducer::fireEvent(int arg, int eventId, void* data) {
    // Entries are read afresh by index: the list may grow (and move) under a
    // listener that adds one. Removal during a firing only nulls the slot, so
    // the first n slots stay in place until the outermost firing ends.
    const size_t n = m_listeners.size();
    ++m_firingDepth;
    for (size_t i = 0; i < n; ++i) {
        IGameEvent* listener = m_listeners[i];
        if (listener) listener->onGameEvent(arg, eventId, data);
    }
    if (--m_firingDepth == 0 && m_hasHoles) compact();
    return 0;
}

int GameEventProducer::fireEvent(int arg, int eventId, int value) {
    return fireEvent(arg, eventId, reinterpret_cast<void*>(static_cast<intptr_t>(value)));
}

int GameEventProducer::fireEvent(int arg, int eventId, bool flag) {
    return fireEvent(arg, eventId, flag ? 1 : 0);
}

void GameEventProducer::addListener(IGameEvent* listener) {
    if (!listener) return;
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return;
    m_listeners.push_back(listener);
}

int GameEventProducer::removeListener(IGameEvent* listener) {
    if (!listener) return 0;
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) return 0;
    if (m_firingDepth > 0) {
        *it = nullptr;
        m_hasHoles = true;
    } else {
        m_listeners.erase(it);
    }
    return 0;
}

void GameEventProducer::compact() {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), nullptr),
                      m_listeners.end());
    m_hasHoles = false;
}
