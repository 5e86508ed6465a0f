#pragma once

#include <string>
#include <vector>

#include "Color3B.h"
#include "Geometry.h"
#include "Ref.h"

namespace engine {

class Action;

// An element of the scene tree: position, anchor, size, scale, rotation,
// visibility, colour and opacity, children ordered by z, and the node's own
// timers and actions.
//
// The position is where the anchor point (a fraction of the content size)
// sits in the parent; the default anchor is (0, 0). Rotation is in degrees,
// clockwise. Children are retained; they are kept sorted by z-order, equal
// z-orders in the order they were added. A node is "running" between onEnter
// and onExit (while it is in the running scene): its timers and actions are
// paused while it is not. Removing a child with clean-up drops its timers and
// actions (and those of its descendants). Overrides of onEnter / onExit must
// call the base.
//
// Threads: main thread only.
class Node : public Ref {
public:
    static const int kInvalidTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // The tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    virtual void reorderChild(Node* child, int zOrder);

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // Reorders the node in its parent.
    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }

    // Look and placement.
    virtual void setPosition(const Point& position) { m_position = position; }
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Point& anchor) { m_anchorPoint = anchor; }
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    virtual void setContentSize(const Size& size) { m_contentSize = size; }
    virtual const Size& getContentSize() const { return m_contentSize; }
    void setScale(float scale) {
        setScaleX(scale);
        setScaleY(scale);
    }
    virtual void setScaleX(float scale) { m_scaleX = scale; }
    virtual void setScaleY(float scale) { m_scaleY = scale; }
    // The x scale (meaningful when both are equal).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // The content rectangle in the parent's space (the smallest upright
    // rectangle around it when rotated).
    Rect getBoundingBox() const;
    // Between world (design) coordinates and this node's own space, whose
    // origin is the bottom-left corner of the content.
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // This node and every ancestor are visible.
    bool isVisibleInTree() const;

    // Life on stage.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Drops the node's timers and actions, and those of its descendants.
    virtual void cleanup();
    // Called once a frame by the director on the running scene's tree; visits
    // visible children in z-order.
    virtual void visit();
    virtual void draw() {}

    // Timers (paused while the node is not running).
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    bool isScheduled(SEL_SCHEDULE selector) const;

    // Actions (paused while the node is not running).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t getNumberOfRunningActions() const;

protected:
    Node();

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    // Parent-space position of a point of this node's own space.
    Point toParent(const Point& p) const;
    Point fromParent(const Point& p) const;

    Node* m_parent = nullptr;  // not owned; the parent owns this node
    std::vector<Node*> m_children;
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    unsigned long m_orderOfArrival = 0;
    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    Color3B m_color;
    uint8_t m_opacity = 255;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_running = false;
};

}  // namespace engine
