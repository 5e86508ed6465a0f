#include "Scheduler.h"

#include <algorithm>

#include "Node.h"

namespace engine {
namespace {

// Frame steps are floats; without a little slack 60 steps of 1/60 s could fall
// a hair short of a 1.0 s interval.
constexpr double kSlack = 1e-5;

}  // namespace

Scheduler& Scheduler::getInstance() {
    // Never destroyed: static objects may still unschedule themselves at exit.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!selector || !target) return;
    if (interval < 0) interval = 0;
    if (Timer* timer = findTimer(selector, target)) {
        timer->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->selector = selector;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay < 0 ? 0 : delay;
    timer->useDelay = delay > 0;
    timer->paused = paused;
    m_timers.push_back(std::move(timer));
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* timer = findTimer(selector, target)) timer->removed = true;
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(selector, target) != nullptr;
}

float Scheduler::getInterval(SEL_SCHEDULE selector, const Ref* target) const {
    const Timer* timer = findTimer(selector, target);
    return timer ? timer->interval : -1.0f;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target || findUpdate(target)) return;
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    // Stable: equal priorities keep the order of scheduling.
    auto pos = std::upper_bound(
        m_updates.begin(), m_updates.end(), priority,
        [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(const Ref* target) {
    if (UpdateEntry* entry = findUpdate(target)) entry->removed = true;
    if (!m_updating) compact();
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    return findUpdate(target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (auto& timer : m_timers)
        if (timer->target == target) timer->removed = true;
    for (auto& entry : m_updates)
        if (entry->target == target) entry->removed = true;
    if (!m_updating) compact();
}

void Scheduler::pauseTarget(const Ref* target) {
    for (auto& timer : m_timers)
        if (timer->target == target) timer->paused = true;
    for (auto& entry : m_updates)
        if (entry->target == target) entry->paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    for (auto& timer : m_timers)
        if (timer->target == target) timer->paused = false;
    for (auto& entry : m_updates)
        if (entry->target == target) entry->paused = false;
}

void Scheduler::update(float dt) {
    // Nested runs are not expected; a second entry would only see the lists as
    // they are.
    bool outer = !m_updating;
    m_updating = true;

    // Entries are owned by the lists, so an entry stays valid while its
    // callback runs even if the callback unschedules it or frees its target.
    // The run walks the entries that were there when it began: an update
    // scheduled meanwhile is inserted by priority, possibly ahead of the walk,
    // and a timer scheduled by an update starts next frame like any other.
    std::vector<UpdateEntry*> updates;
    updates.reserve(m_updates.size());
    for (auto& entry : m_updates) updates.push_back(entry.get());
    size_t timerCount = m_timers.size();

    for (UpdateEntry* entry : updates) {
        if (entry->removed || entry->paused) continue;
        entry->target->update(dt);
    }

    for (size_t i = 0; i < timerCount && i < m_timers.size(); ++i) {
        Timer* timer = m_timers[i].get();
        if (timer->removed || timer->paused) continue;
        timer->elapsed += dt;
        double due = timer->useDelay ? timer->delay : timer->interval;
        if (timer->elapsed + kSlack < due) continue;
        float passed = static_cast<float>(timer->elapsed);
        timer->elapsed = 0;
        timer->useDelay = false;
        bool last = timer->repeat != kRepeatForever && timer->timesExecuted >= timer->repeat;
        ++timer->timesExecuted;
        if (last) timer->removed = true;
        Ref* target = timer->target;
        SEL_SCHEDULE selector = timer->selector;
        (target->*selector)(passed);
    }

    if (outer) {
        m_updating = false;
        compact();
    }
}

Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, const Ref* target) const {
    for (auto& timer : m_timers)
        if (!timer->removed && timer->target == target && timer->selector == selector)
            return timer.get();
    return nullptr;
}

Scheduler::UpdateEntry* Scheduler::findUpdate(const Ref* target) const {
    for (auto& entry : m_updates)
        if (!entry->removed && entry->target == target) return entry.get();
    return nullptr;
}

void Scheduler::compact() {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [](const std::unique_ptr<Timer>& t) { return t->removed; }),
                   m_timers.end());
    m_updates.erase(
        std::remove_if(m_updates.begin(), m_updates.end(),
                       [](const std::unique_ptr<UpdateEntry>& e) { return e->removed; }),
        m_updates.end());
}

}  // namespace engine
