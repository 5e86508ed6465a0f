#pragma once

#include <memory>
#include <vector>

#include "Ref.h"

namespace engine {

class Node;

// Timers and per-frame updates, advanced by the director once a frame.
//
// Order within a frame: first every per-frame update (lower priority first,
// then in the order they were scheduled), then every timer in the order it was
// first scheduled. A timer or update scheduled while the scheduler runs starts
// on the next frame; one unscheduled while it runs (also from inside its own
// callback) is not called again. Nothing here retains its targets: a node
// unschedules itself when it is cleaned up or destroyed, and other targets must
// unschedule before they go.
//
// A timer with interval 0 fires every frame; one with interval i fires on the
// first frame at which the time since it last fired (or since it was
// scheduled) reaches i, and is handed that time. A one-shot timer waits for its
// delay (0 = the next frame) and fires once.
//
// Usable from static initialisation (the global client state schedules itself
// when the library loads). Threads: main thread only.
class Scheduler {
public:
    static const unsigned kRepeatForever = 0xfffffffeu;

    static Scheduler& getInstance();

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Scheduling a (target, selector) pair that is already scheduled only
    // updates its interval. repeat = number of extra firings (0 = once).
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    // The interval of a scheduled pair, or -1 when it is not scheduled.
    float getInterval(SEL_SCHEDULE selector, const Ref* target) const;

    // target->update(dt) every frame.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(const Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    // Removes the target's timers and its update.
    void unscheduleAllForTarget(const Ref* target);

    // A paused target's timers and update stand still (nodes off stage).
    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);

    void update(float dt);

private:
    Scheduler() = default;

    struct Timer {
        Ref* target;
        SEL_SCHEDULE selector;
        float interval;
        unsigned repeat;
        float delay;
        bool useDelay;
        bool paused;
        bool removed = false;
        double elapsed = 0;
        unsigned timesExecuted = 0;
    };
    struct UpdateEntry {
        Node* target;
        int priority;
        bool paused;
        bool removed = false;
    };

    Timer* findTimer(SEL_SCHEDULE selector, const Ref* target) const;
    UpdateEntry* findUpdate(const Ref* target) const;
    void compact();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<UpdateEntry>> m_updates;
    bool m_updating = false;
};

}  // namespace engine
