#pragma once

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// The running actions of every node, advanced by the director once a frame
// (before the scheduler's updates and timers).
//
// Running an action retains it and its target until the action is done or
// removed, so a node that runs an action stays alive while it runs; removing a
// node with clean-up removes its actions. Actions run in the order they were
// started, targets in the order of their first action. An action started
// while the manager steps begins on the next frame; one removed while it steps
// (also by itself, through a call-function action) is not stepped again.
//
// Threads: main thread only.
class ActionManager {
public:
    static ActionManager& getInstance();

    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    ActionManager() = default;

    struct Slot {
        Action* action;  // retained
        bool removed = false;
    };
    struct Entry {
        Node* target;  // retained
        std::vector<Slot> actions;
        bool paused = false;
    };

    Entry* findEntry(const Node* target) const;
    void markRemoved(Slot& slot);
    void compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_updating = false;
};

}  // namespace engine
