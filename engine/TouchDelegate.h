#pragma once

namespace engine {

class Touch;

// A receiver of targeted touches. onTouchBegan answers whether it claims the
// touch; only a claimed touch is followed by moved, ended or cancelled.
class TouchDelegate {
public:
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

protected:
    virtual ~TouchDelegate() = default;
};

}  // namespace engine
