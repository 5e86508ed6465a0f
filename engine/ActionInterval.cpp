#include "ActionInterval.h"

#include <algorithm>

#include "Node.h"

namespace engine {
namespace {

// Float frame steps: a step that lands a hair short of the end still ends it.
constexpr double kSlack = 1e-5;
// A repeat of an action that takes no time runs it once a frame; one that
// takes very little time runs at most this many rounds in one step.
constexpr int kMaxRoundsPerStep = 1000;

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

float ActionInterval::advance(float dt) {
    m_elapsed += dt;
    if (m_duration <= 0 || m_elapsed + kSlack >= m_duration) {
        update(1.0f);
        m_done = true;
        return static_cast<float>(std::max(0.0, m_elapsed - m_duration));
    }
    update(static_cast<float>(m_elapsed / m_duration));
    return -1.0f;
}

MoveTo* MoveTo::create(float duration, const Point& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(m_start + (m_end - m_start) * t);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return autoreleased(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    return autoreleased(new RotateBy(duration, deltaAngle));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

void FadeBetween::update(float t) {
    if (m_target) m_target->setOpacity(static_cast<uint8_t>(m_from + (m_to - m_from) * t));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

namespace {

float totalDuration(const std::vector<Action*>& actions) {
    float total = 0;
    for (Action* a : actions)
        if (a && a->getDuration() > 0) total += a->getDuration();
    return total;
}

std::vector<Action*> withoutNulls(const std::vector<Action*>& actions) {
    std::vector<Action*> out;
    for (Action* a : actions)
        if (a) out.push_back(a);
    return out;
}

}  // namespace

Sequence* Sequence::createWithList(std::initializer_list<Action*> actions) {
    return createWithVector(std::vector<Action*>(actions));
}

Sequence* Sequence::createWithVector(const std::vector<Action*>& actions) {
    return autoreleased(new Sequence(withoutNulls(actions)));
}

Sequence::Sequence(const std::vector<Action*>& actions)
    : ActionInterval(totalDuration(actions)), m_actions(actions) {
    for (Action* a : m_actions) a->retain();
}

Sequence::~Sequence() {
    for (Action* a : m_actions) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_index = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_currentStarted && m_index < m_actions.size()) m_actions[m_index]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

float Sequence::advance(float dt) {
    float left = dt;
    while (m_index < m_actions.size()) {
        Action* current = m_actions[m_index];
        if (!m_currentStarted) {
            current->startWithTarget(m_target);
            m_currentStarted = true;
        }
        float rest = current->advance(left);
        // A callback may have stopped this sequence (stopAllActions on the target).
        if (!m_target) return -1.0f;
        if (rest < 0) return -1.0f;
        current->stop();
        m_currentStarted = false;
        ++m_index;
        left = rest;
    }
    m_done = true;
    return left;
}

Repeat* Repeat::create(Action* action, unsigned times) {
    if (!action) return nullptr;
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(Action* action, unsigned times)
    : ActionInterval(action->getDuration() > 0 ? action->getDuration() * times : 0),
      m_inner(action),
      m_times(times) {
    m_inner->retain();
}

Repeat::~Repeat() {
    m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_count = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_count < m_times) m_inner->stop();
    ActionInterval::stop();
}

float Repeat::advance(float dt) {
    float left = dt;
    int rounds = 0;
    while (m_count < m_times) {
        float rest = m_inner->advance(left);
        if (!m_target || rest < 0) return -1.0f;
        m_inner->stop();
        ++m_count;
        left = rest;
        if (m_count >= m_times) break;
        m_inner->startWithTarget(m_target);
        if (m_inner->getDuration() <= 0 || ++rounds >= kMaxRoundsPerStep) return -1.0f;
    }
    m_done = true;
    return left;
}

RepeatForever* RepeatForever::create(Action* action) {
    if (!action) return nullptr;
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(Action* action) : m_inner(action) {
    m_inner->retain();
}

RepeatForever::~RepeatForever() {
    m_inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

float RepeatForever::advance(float dt) {
    float left = dt;
    for (int rounds = 0; rounds < kMaxRoundsPerStep; ++rounds) {
        float rest = m_inner->advance(left);
        if (!m_target || rest < 0) return -1.0f;
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        if (m_inner->getDuration() <= 0) break;
        left = rest;
    }
    return -1.0f;
}

}  // namespace engine
