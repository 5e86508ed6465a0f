#pragma once

#include "Ref.h"

namespace engine {

class Node;

// The base of every action a node can run. The action manager starts an
// action on its target when it is run, advances it once a frame by the frame's
// delta, and stops and drops it once it is done.
class Action : public Ref {
public:
    static const int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Moves the action on by dt seconds. Answers the part of dt left over when
    // the action finished during this step (0 or more), or a negative value
    // while it still runs. Sequences and repeats hand the left-over time to the
    // next action, so a timeline does not drift with the frame length.
    virtual float advance(float dt) = 0;
    void step(float dt) { advance(dt); }
    bool isDone() const { return m_done; }
    // Seconds; a negative value for actions that never end.
    virtual float getDuration() const { return 0; }

    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;  // not owned; the action manager keeps it alive
    bool m_done = false;

private:
    int m_tag = kInvalidTag;
};

}  // namespace engine
