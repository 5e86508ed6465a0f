#include "Animation.h"

#include "SpriteFrame.h"

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, int loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        if (!frame) continue;
        frame->retain();
        animation->m_frames.push_back(frame);
    }
    animation->m_delay = delayPerUnit < 0 ? 0 : delayPerUnit;
    animation->m_loops = loops;
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : m_frames) frame->release();
}

}  // namespace engine
