#pragma once

#include <initializer_list>
#include <vector>

#include "Action.h"
#include "Geometry.h"

namespace engine {

// Actions that take time. Each maps the time since its start, as a fraction
// t of its duration, onto its target through update(t); a duration of 0 ends
// on the first step.
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    float advance(float dt) override;
    float getDuration() const override { return m_duration; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    explicit ActionInterval(float duration) : m_duration(duration < 0 ? 0 : duration) {}
    virtual void update(float t) = 0;

    float m_duration;
    double m_elapsed = 0;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    MoveTo(float duration, const Point& position) : ActionInterval(duration), m_end(position) {}
    Point m_start;
    Point m_end;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    ScaleTo(float duration, float sx, float sy)
        : ActionInterval(duration), m_endX(sx), m_endY(sy) {}
    float m_startX = 1, m_startY = 1, m_endX, m_endY;
};

// Degrees, clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;

protected:
    void update(float t) override;

private:
    RotateBy(float duration, float delta) : ActionInterval(duration), m_delta(delta) {}
    float m_start = 0;
    float m_delta;
};

// Opacity from one value to another.
class FadeBetween : public ActionInterval {
protected:
    FadeBetween(float duration, float from, float to)
        : ActionInterval(duration), m_from(from), m_to(to) {}
    void update(float t) override;

private:
    float m_from;
    float m_to;
};

// Opacity from 0 to 255.
class FadeIn : public FadeBetween {
public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeBetween(duration, 0, 255) {}
};

// Opacity from 255 to 0.
class FadeOut : public FadeBetween {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeBetween(duration, 255, 0) {}
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

protected:
    void update(float) override {}

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// Runs its actions one after the other; null entries are skipped.
class Sequence : public ActionInterval {
public:
    template <class... Actions>
    static Sequence* create(Actions*... actions) {
        return createWithList({static_cast<Action*>(actions)...});
    }
    static Sequence* createWithList(std::initializer_list<Action*> actions);
    static Sequence* createWithVector(const std::vector<Action*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;

protected:
    void update(float) override {}

private:
    explicit Sequence(const std::vector<Action*>& actions);
    std::vector<Action*> m_actions;  // retained
    size_t m_index = 0;
    bool m_currentStarted = false;
};

// Runs its action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(Action* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;

protected:
    void update(float) override {}

private:
    Repeat(Action* action, unsigned times);
    Action* m_inner;  // retained
    unsigned m_times;
    unsigned m_count = 0;
};

// Runs its action again and again until it is stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    float getDuration() const override { return -1; }
    Action* getInnerAction() const { return m_inner; }

private:
    explicit RepeatForever(Action* action);
    Action* m_inner;  // retained
};

}  // namespace engine
