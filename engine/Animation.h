#pragma once

#include <vector>

#include "Ref.h"

namespace engine {

class SpriteFrame;

// A frame animation: frames shown in order, each for the same delay, played
// a number of times (-1: for ever).
class Animation : public Ref {
public:
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, int loops = 1);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delay; }
    int getLoops() const { return m_loops; }
    void setLoops(int loops) { m_loops = loops; }
    // One pass through the frames.
    float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    Animation() = default;
    std::vector<SpriteFrame*> m_frames;  // retained
    float m_delay = 0;
    int m_loops = 1;
};

}  // namespace engine
