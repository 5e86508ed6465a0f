#pragma once

class IGameEvent;

// An event source that screens listen to. The three convenience forms of
// fireEvent go through the void* form, so overriding that one changes all.
class IGameEventProducer {
public:
    virtual int fireEvent(int arg, int eventId) = 0;
    virtual int fireEvent(int arg, int eventId, void* data) = 0;
    virtual int fireEvent(int arg, int eventId, int value) = 0;
    virtual int fireEvent(int arg, int eventId, bool flag) = 0;
    virtual void addListener(IGameEvent* listener) = 0;
    virtual int removeListener(IGameEvent* listener) = 0;

protected:
    ~IGameEventProducer() = default;
};
