#include "ActionManager.h"

#include <utility>

#include "Action.h"
#include "Node.h"

namespace engine {

ActionManager& ActionManager::getInstance() {
    // Never destroyed, like the scheduler.
    static ActionManager* manager = new ActionManager();
    return *manager;
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    for (auto& entry : m_entries)
        if (entry->target == target) return entry.get();
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = findEntry(target);
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        fresh->paused = paused;
        target->retain();
        entry = fresh.get();
        m_entries.push_back(std::move(fresh));
    }
    action->retain();
    entry->actions.push_back(Slot{action});
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Slot& slot) {
    if (slot.removed) return;
    slot.removed = true;
    slot.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (auto& entry : m_entries)
        for (auto& slot : entry->actions)
            if (slot.action == action && !slot.removed) markRemoved(slot);
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) markRemoved(entry->actions[i]);
    if (!m_updating) compact();
}

void ActionManager::removeAllActions() {
    for (size_t e = 0; e < m_entries.size(); ++e)
        for (size_t i = 0; i < m_entries[e]->actions.size(); ++i)
            markRemoved(m_entries[e]->actions[i]);
    if (!m_updating) compact();
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = findEntry(target);
    if (!entry) return 0;
    size_t n = 0;
    for (const auto& slot : entry->actions)
        if (!slot.removed) ++n;
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    bool outer = !m_updating;
    m_updating = true;
    // The actions there when the step began: one started meanwhile, also on a
    // target stepped later in this frame, begins on the next frame. Lists only
    // grow while stepping, so the entries and indexes stay valid.
    std::vector<std::pair<Entry*, size_t>> running;
    running.reserve(m_entries.size());
    for (auto& entry : m_entries) running.emplace_back(entry.get(), entry->actions.size());
    for (auto& [entry, actionCount] : running) {
        for (size_t i = 0; i < actionCount; ++i) {
            // Re-read through the index: a step may start actions and grow the list.
            if (entry->paused || entry->actions[i].removed) continue;
            Action* action = entry->actions[i].action;
            action->step(dt);
            if (action->isDone()) markRemoved(entry->actions[i]);
        }
    }
    if (outer) {
        m_updating = false;
        compact();
    }
}

void ActionManager::compact() {
    // Releases come last: they may free nodes whose destructors call back in.
    std::vector<Ref*> toRelease;
    for (auto& entry : m_entries) {
        auto& actions = entry->actions;
        for (size_t i = 0; i < actions.size();) {
            if (actions[i].removed) {
                toRelease.push_back(actions[i].action);
                actions.erase(actions.begin() + i);
            } else {
                ++i;
            }
        }
    }
    for (size_t e = 0; e < m_entries.size();) {
        if (m_entries[e]->actions.empty()) {
            toRelease.push_back(m_entries[e]->target);
            m_entries.erase(m_entries.begin() + e);
        } else {
            ++e;
        }
    }
    for (Ref* object : toRelease) object->release();
}

}  // namespace engine
