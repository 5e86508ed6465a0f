#pragma once

#include <memory>
#include <set>
#include <vector>

namespace engine {

class Touch;
class TouchDelegate;

// Targeted touch dispatch by priority.
//
// Handlers run from the lowest priority value up; among equal priorities the
// one registered last runs first (a pop-up added later sits above). When a
// touch begins, each handler in turn may claim it; a claiming handler that
// swallows ends the walk, so nothing below sees the touch. Moved, ended and
// cancelled reach only the handlers that claimed the touch, in the same order,
// and a swallowing claimer again ends the walk.
//
// Handlers added while a touch is being dispatched take part from the next
// touch event; handlers removed during it (also by themselves, or by being
// destroyed) are not called again. Registering a handler that is already
// registered only updates its priority and swallowing.
//
// Threads: main thread only.
class TouchDispatcher {
public:
    static TouchDispatcher& getInstance();

    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    // The handler's priority, or 0 when it is not registered.
    int getPriority(const TouchDelegate* delegate) const;

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

private:
    TouchDispatcher() = default;

    struct Handler {
        TouchDelegate* delegate;  // not owned
        int priority;
        bool swallows;
        unsigned long order;
        bool removed = false;
        std::set<int> claimed;
    };
    enum class Phase { Moved, Ended, Cancelled };

    Handler* find(const TouchDelegate* delegate) const;
    std::vector<Handler*> sortedSnapshot() const;
    void dispatchClaimed(Touch* touch, Phase phase);
    void compact();

    std::vector<std::unique_ptr<Handler>> m_handlers;
    unsigned long m_nextOrder = 1;
    int m_dispatching = 0;
};

}  // namespace engine
