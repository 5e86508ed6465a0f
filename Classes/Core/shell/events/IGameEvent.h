#pragma once

// A listener of an event source (GameEventProducer). The meaning of arg and
// data belongs to each event id; data points to the producer's own storage
// and is valid only during the call, so a listener copies what it keeps.
//
// Listeners are never deleted through this interface, hence the protected,
// non-virtual destructor.
class IGameEvent {
public:
    virtual void onGameEvent(int arg, int eventId, void* data) = 0;

protected:
    ~IGameEvent() = default;
};
