#pragma once

#include <vector>

#include "IGameEventProducer.h"

// The event source of the game manager, the platform bridge and the resource
// downloader. A fire calls every listener in the order of registration,
// synchronously, on the caller's thread.
//
// Listeners may add and remove listeners (themselves included) while being
// called: a listener added during a firing is first called by the next one; a
// listener removed during a firing is not called again, and its slot is
// compacted away once the outermost firing has ended. The producer does not
// own its listeners.
//
// Threads: no lock. All adds, removes and fires of one producer happen on one
// thread (the main thread in the program).
class GameEventProducer : public IGameEventProducer {
public:
    GameEventProducer() = default;
    ~GameEventProducer() = default;
    GameEventProducer(const GameEventProducer&) = delete;
    GameEventProducer& operator=(const GameEventProducer&) = delete;

    // Null data.
    int fireEvent(int arg, int eventId) override;
    int fireEvent(int arg, int eventId, void* data) override;
    // The value itself travels as the data word, not a pointer to it.
    int fireEvent(int arg, int eventId, int value) override;
    // Travels as the data word 0 or 1.
    int fireEvent(int arg, int eventId, bool flag) override;
    // A listener already registered is not added twice.
    void addListener(IGameEvent* listener) override;
    // Removes the listener, keeping the order of the others; an unknown one is
    // ignored.
    int removeListener(IGameEvent* listener) override;

private:
    void compact();

    std::vector<IGameEvent*> m_listeners;  // null marks a slot removed mid-firing
    int m_firingDepth = 0;
    bool m_hasHoles = false;
};
