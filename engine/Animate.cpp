#include "Animate.h"

#include <cmath>

#include "Animation.h"
#include "Sprite.h"

namespace engine {
namespace {

float durationOf(const Animation* a) {
    return a->getLoops() < 0 ? 0 : a->getDuration() * static_cast<float>(a->getLoops());
}

}  // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

Animate::Animate(Animation* animation)
    : ActionInterval(durationOf(animation)), m_animation(animation) {
    m_animation->retain();
}

Animate::~Animate() {
    m_animation->release();
}

float Animate::getDuration() const {
    return m_animation->getLoops() < 0 ? -1 : m_duration;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_shown = -1;
    showFrameAt(0);
}

float Animate::advance(float dt) {
    if (m_animation->getLoops() >= 0) return ActionInterval::advance(dt);
    m_elapsed += dt;
    showFrameAt(m_elapsed);
    return -1.0f;
}

void Animate::update(float t) {
    showFrameAt(t * m_duration);
}

void Animate::showFrameAt(double seconds) {
    const auto& frames = m_animation->getFrames();
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    int loops = m_animation->getLoops();
    if (frames.empty() || !sprite || loops == 0) return;
    size_t n = frames.size();
    double delay = m_animation->getDelayPerUnit();
    size_t index = 0;
    if (delay > 0) {
        double units = seconds / delay + 1e-6;
        if (loops < 0) units = std::fmod(units, static_cast<double>(n));
        // At the very end of a finite animation its last frame stays.
        double last = static_cast<double>(n) * loops - 1;
        if (loops > 0 && units > last) units = last;
        index = static_cast<size_t>(std::floor(units)) % n;
    }
    if (static_cast<int>(index) == m_shown) return;
    m_shown = static_cast<int>(index);
    sprite->setDisplayFrame(frames[index]);
}

}  // namespace engine
