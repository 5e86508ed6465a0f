#pragma once

#include "TouchControl.h"

namespace engine {

enum class ScrollDirection { HORIZONTAL, VERTICAL, BOTH };

// A window of a given view size onto a larger inner container, dragged by
// touch along its direction. It takes touches on its own (priority 0 unless
// set, not swallowing, so what lies inside it still gets them) and clips its
// children. The offset is the container's position: a container taller than
// the view starts with its top at the top of the view and is kept from being
// dragged past its edges; a smaller one stays at the top (or the left).
class ScrollView : public TouchControl {
public:
    // A tap moves less than this many units; more is a drag.
    static constexpr float kTapSlop = 5;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return getSize(); }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection getDirection() const { return m_direction; }
    // The node that scrolls; the old one is removed.
    void setContainer(Node* container);
    Node* getContainer() const { return m_container; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setContentOffset(const Point& offset);
    const Point& getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // The current touch has moved the view.
    bool isDragging() const { return m_dragging; }

    bool clipsChildren() const override { return true; }
    std::string getDescription() const override { return "ScrollView"; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    ScrollView();
    // Called when a touch ends without having dragged the view.
    virtual void onTap(const Point&) {}
    Point clampOffset(const Point& offset) const;
    // The top (and left) of the content at the top of the view.
    void showTop();

private:
    Node* m_container = nullptr;  // a child of this view
    ScrollDirection m_direction = ScrollDirection::VERTICAL;
    int m_touchId = -1;
    bool m_dragging = false;
};

}  // namespace engine
