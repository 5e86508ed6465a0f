#pragma once

#include "ActionInterval.h"

namespace engine {

class Animation;

// Shows an animation's frames on a sprite: frame i from i x delay on, for the
// animation's loops (an animation of -1 loops never ends). A target that is
// not a sprite, or an animation without frames, shows nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    float getDuration() const override;
    Animation* getAnimation() const { return m_animation; }

protected:
    void update(float t) override;

private:
    explicit Animate(Animation* animation);
    void showFrameAt(double seconds);

    Animation* m_animation;  // retained
    int m_shown = -1;
};

}  // namespace engine
