/*
 * Walks touch handlers in priority order and remembers, per handler, the ids of the touches it
 * claimed. touchBegan offers a touch and records the claims; moves, ends and cancels go through
 * dispatchClaimed to the claimers. Handlers sit behind unique_ptr, so the raw pointers in a
 * snapshot stay valid when a callback adds to m_handlers. Removal sets a flag, and during a
 * dispatch the flagged entries stay allocated until the outermost one ends and compact erases
 * them.
 */
#include "TouchDispatcher.h"

#include <algorithm>

#include "Ref.h"
#include "Touch.h"
#include "TouchDelegate.h"

namespace engine {
namespace {

// Holds a handler that is an engine object while its callback runs: a layer
// that removes itself from the scene in its own handler (a pop-up closing on
// a touch) must not be freed under the code still running in it.
class KeepAlive {
public:
    // The cast yields null for a delegate that is not a Ref; such a handler gets no protection and
    // must outlive its own callback.
    explicit KeepAlive(TouchDelegate* delegate) : m_ref(dynamic_cast<Ref*>(delegate)) {
        if (m_ref) m_ref->retain();
    }
    ~KeepAlive() {
        if (m_ref) m_ref->release();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* m_ref;
};

}  // namespace

TouchDispatcher& TouchDispatcher::getInstance() {
    static TouchDispatcher* dispatcher = new TouchDispatcher();
    return *dispatcher;
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    // Flagged entries are skipped, so a delegate removed and added again during a dispatch gets a
    // new Handler with a new order and no claims.
    for (auto& h : m_handlers)
        if (!h->removed && h->delegate == delegate) return h.get();
    return nullptr;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) return;
    if (Handler* existing = find(delegate)) {
        existing->priority = priority;
        existing->swallows = swallowsTouches;
        return;
    }
    auto handler = std::make_unique<Handler>();
    handler->delegate = delegate;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    handler->order = m_nextOrder++;
    m_handlers.push_back(std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    for (auto& h : m_handlers)
        if (h->delegate == delegate) h->removed = true;
    // During a dispatch the walk still holds pointers to these entries, so erasing them waits
    // until it is over.
    if (!m_dispatching) compact();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& h : m_handlers) h->removed = true;
    if (!m_dispatching) compact();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (Handler* h = find(delegate)) h->priority = priority;
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return find(delegate) != nullptr;
}

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    Handler* h = find(delegate);
    return h ? h->priority : 0;
}

std::vector<TouchDispatcher::Handler*> TouchDispatcher::sortedSnapshot() const {
    std::vector<Handler*> handlers;
    for (auto& h : m_handlers)
        if (!h->removed) handlers.push_back(h.get());
    // With (priority, order) pairs (0, 1), (0, 2) and (-1, 3), the walk runs order 3, then 2, then
    // 1.
    std::sort(handlers.begin(), handlers.end(), [](const Handler* a, const Handler* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order > b->order;
    });
    return handlers;
}

void TouchDispatcher::touchBegan(Touch* touch) {
    ++m_dispatching;
    for (Handler* h : sortedSnapshot()) {
        if (h->removed) continue;
        // Drops a claim left by an earlier touch with the same id; otherwise a handler that
        // declines this touch could still receive its moves.
        h->claimed.erase(touch->getID());
        bool claimed;
        {
            // The inner block releases the delegate before h->removed is read below, because that
            // release may destroy it and its destructor may unregister it.
            KeepAlive alive(h->delegate);
            claimed = h->delegate->onTouchBegan(touch);
        }
        if (!claimed) continue;
        // A claimer that closed itself while claiming still swallows the touch.
        if (!h->removed) h->claimed.insert(touch->getID());
        if (h->swallows) break;
    }
    // A counter rather than a flag, since a callback may dispatch another touch; the inner
    // dispatch must not erase entries the outer walk still uses.
    if (--m_dispatching == 0) compact();
}

void TouchDispatcher::dispatchClaimed(Touch* touch, Phase phase) {
    ++m_dispatching;
    for (Handler* h : sortedSnapshot()) {
        if (h->removed || !h->claimed.count(touch->getID())) continue;
        // The claim ends before the callback, so a nested event for the same touch does not reach
        // this handler again.
        if (phase != Phase::Moved) h->claimed.erase(touch->getID());
        // Read before the callback, which may register the delegate again with another setting;
        // this event keeps the value it began with.
        bool swallows = h->swallows;
        KeepAlive alive(h->delegate);
        switch (phase) {
            case Phase::Moved:
                h->delegate->onTouchMoved(touch);
                break;
            case Phase::Ended:
                h->delegate->onTouchEnded(touch);
                break;
            case Phase::Cancelled:
                h->delegate->onTouchCancelled(touch);
                break;
        }
        if (swallows) break;
    }
    if (--m_dispatching == 0) compact();
}

void TouchDispatcher::touchMoved(Touch* touch) {
    dispatchClaimed(touch, Phase::Moved);
}

void TouchDispatcher::touchEnded(Touch* touch) {
    dispatchClaimed(touch, Phase::Ended);
}

void TouchDispatcher::touchCancelled(Touch* touch) {
    dispatchClaimed(touch, Phase::Cancelled);
}

void TouchDispatcher::compact() {
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [](const std::unique_ptr<Handler>& h) { return h->removed; }),
                     m_handlers.end());
}

}  // namespace engine
