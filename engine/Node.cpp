/*
 * Implements the scene tree: ownership of children, their drawing order, coordinate conversion,
 * and the running state that ties a node to the scheduler and action manager. A parent holds one
 * reference to each child and keeps the list sorted by z-order, which visit() follows. Entering a
 * running tree resumes a node's timers and actions, exiting pauses them, and cleanup removes them.
 * Tree walks that call out to nodes work on a retained snapshot, because those calls may change
 * the child list.
 */
#include "Node.h"

#include <algorithm>
#include <cmath>

#include "ActionManager.h"
#include "Log.h"
#include "Scheduler.h"

namespace engine {
namespace {

unsigned long g_nextArrival = 1;

// Holds a reference to each node of a list while the list is walked, so a
// callback may remove (and free) siblings without pulling the walk's ground
// away.
class RetainedSnapshot {
public:
    explicit RetainedSnapshot(const std::vector<Node*>& nodes) : m_nodes(nodes) {
        for (Node* n : m_nodes) n->retain();
    }
    ~RetainedSnapshot() {
        for (Node* n : m_nodes) n->release();
    }
    const std::vector<Node*>& nodes() const { return m_nodes; }

private:
    // A copy, not a reference: inserting into or erasing from the live child list would invalidate
    // the iterators of a walk over it.
    std::vector<Node*> m_nodes;
};

}  // namespace

Node::Node() = default;

Node* Node::create() {
    auto* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

// Children are released without onExit() or cleanup(). Their parent pointer is cleared first,
// since a child that someone else retains outlives this node.
Node::~Node() {
    Scheduler::getInstance().unscheduleAllForTarget(this);
    ActionManager::getInstance().removeAllActionsFromTarget(this);
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child) {
    // A null child is passed on, so that the last overload logs it.
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : 0);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("addChild: null child ignored");
        return;
    }
    if (child->m_parent) {
        log("addChild: the child already has a parent");
        return;
    }
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, zOrder);
    // Entering comes last, when the child is already linked and in the list, so its onEnter() can
    // walk up to its parent. Under a parent that is not running, it waits for the parent's own
    // onEnter().
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = g_nextArrival++;
    // upper_bound places the child after siblings of equal z-order, so later arrivals draw on top.
    // Inserting z 0 into a list with z values 0, 0, 5 gives index 2.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), zOrder,
                                [](int z, const Node* n) { return z < n->m_zOrder; });
    m_children.insert(pos, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<size_t>(it - m_children.begin()), cleanup);
}

// The index must be the child's place in m_children. The list's reference is kept until the last
// step, because release() may free the child while onExit() and cleanup() still need it.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Take it out of the list first: its exit step may walk the tree.
    m_children.erase(m_children.begin() + index);
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may be the last one, so this node may be gone when the call returns.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// The list is read afresh on each pass, so children that an exit callback adds or removes are
// accounted for.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.back(), m_children.size() - 1, cleanup);
}

// The first match in drawing order wins when several children share a tag.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

// The child stays attached throughout: no enter or exit step runs and its reference carries over.
// Even with an unchanged z-order it moves behind its equals in the list, and so draws above them.
void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder) {
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
    else
        m_zOrder = zOrder;
}

// Scales about the anchor, rotates, then moves the anchor to m_position. Positive angles turn
// clockwise with y pointing up: at 90 degrees the offset (1, 0) becomes (0, -1).
Point Node::toParent(const Point& p) const {
    float qx = (p.x - m_anchorPoint.x * m_contentSize.width) * m_scaleX;
    float qy = (p.y - m_anchorPoint.y * m_contentSize.height) * m_scaleY;
    if (m_rotation != 0) {
        double rad = m_rotation * M_PI / 180.0;
        float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
        float rx = qx * c + qy * s;
        float ry = -qx * s + qy * c;
        qx = rx;
        qy = ry;
    }
    return {qx + m_position.x, qy + m_position.y};
}

// Undoes toParent() in reverse order: move, rotate back, then divide by the scale. At 90 degrees
// the offset (0, -1) returns to (1, 0).
Point Node::fromParent(const Point& p) const {
    float qx = p.x - m_position.x;
    float qy = p.y - m_position.y;
    if (m_rotation != 0) {
        double rad = m_rotation * M_PI / 180.0;
        float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
        float rx = qx * c - qy * s;
        float ry = qx * s + qy * c;
        qx = rx;
        qy = ry;
    }
    // A node scaled to nothing covers no point; map everything to its anchor.
    qx = m_scaleX != 0 ? qx / m_scaleX : 0;
    qy = m_scaleY != 0 ? qy / m_scaleY : 0;
    return {qx + m_anchorPoint.x * m_contentSize.width,
            qy + m_anchorPoint.y * m_contentSize.height};
}

// The result is in the parent's space. All four corners are needed because rotation or a negative
// scale can make any of them the extreme: a 100 by 50 node at the origin, anchored at its corner
// and turned 90 degrees, gives x 0, y -100, width 50, height 100.
Rect Node::getBoundingBox() const {
    const Point corners[] = {toParent({0, 0}), toParent({m_contentSize.width, 0}),
                             toParent({0, m_contentSize.height}),
                             toParent({m_contentSize.width, m_contentSize.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    Point p = nodePoint;
    for (const Node* n = this; n; n = n->m_parent) p = n->toParent(p);
    return p;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    std::vector<const Node*> chain;
    // Collected from this node up to the root, then walked backwards, because world coordinates
    // must be undone from the root down.
    for (const Node* n = this; n; n = n->m_parent) chain.push_back(n);
    Point p = worldPoint;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->fromParent(p);
    return p;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

void Node::onEnter() {
    // Set before anything else, so a child added during the walk below enters at once through
    // addChild().
    m_running = true;
    Scheduler::getInstance().resumeTarget(this);
    ActionManager::getInstance().resumeTarget(this);
    RetainedSnapshot children(m_children);
    // An earlier sibling's onEnter() may have removed this child or already started it; the checks
    // stop it from entering outside this parent or twice.
    for (Node* child : children.nodes())
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

// Timers and actions are only paused here, so a node removed without cleanup can carry on when it
// is added again.
void Node::onExit() {
    m_running = false;
    Scheduler::getInstance().pauseTarget(this);
    ActionManager::getInstance().pauseTarget(this);
    RetainedSnapshot children(m_children);
    for (Node* child : children.nodes())
        if (child->m_parent == this && child->m_running) child->onExit();
}

// Works through the whole subtree and does not touch the running flags or the parent links.
void Node::cleanup() {
    ActionManager::getInstance().removeAllActionsFromTarget(this);
    Scheduler::getInstance().unscheduleAllForTarget(this);
    RetainedSnapshot children(m_children);
    for (Node* child : children.nodes()) child->cleanup();
}

void Node::visit() {
    // Hiding a node skips its whole subtree.
    if (!m_visible) return;
    // The node draws before its children, so even a child with a negative z-order appears above
    // it.
    draw();
    RetainedSnapshot children(m_children);
    for (Node* child : children.nodes())
        if (child->m_parent == this) child->visit();
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    // The last argument starts the update paused while the node is not running; onEnter() resumes
    // it. The other scheduling calls and runAction() do the same.
    Scheduler::getInstance().scheduleUpdate(this, 0, !m_running);
}

void Node::unscheduleUpdate() {
    Scheduler::getInstance().unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    Scheduler::getInstance().schedule(selector, this, interval, !m_running);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    Scheduler::getInstance().schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    Scheduler::getInstance().schedule(selector, this, 0.0f, 0, delay, !m_running);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    Scheduler::getInstance().unschedule(selector, this);
}

void Node::unscheduleAllSelectors() {
    Scheduler::getInstance().unscheduleAllForTarget(this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return Scheduler::getInstance().isScheduled(selector, this);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionManager::getInstance().addAction(action, this, !m_running);
    // Handed back so that the caller can later pass it to stopAction().
    return action;
}

void Node::stopAllActions() {
    ActionManager::getInstance().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    ActionManager::getInstance().removeAction(action);
}

size_t Node::getNumberOfRunningActions() const {
    return ActionManager::getInstance().numberOfRunningActionsInTarget(this);
}

}  // namespace engine
