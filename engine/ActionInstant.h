#pragma once

#include <functional>

#include "Action.h"
#include "Geometry.h"

namespace engine {

// Actions that take no time: they act on their first step.
class ActionInstant : public Action {
public:
    float advance(float dt) override;

protected:
    virtual void execute() = 0;
};

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);

protected:
    void execute() override;

private:
    explicit Place(const Point& position) : m_position(position) {}
    Point m_position;
};

class Show : public ActionInstant {
public:
    static Show* create();

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();

protected:
    void execute() override;
};

// Calls (target->*selector)() or a function. The target is retained until the
// action goes, so it cannot vanish before the call.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    ~CallFunc() override;

protected:
    void execute() override;

private:
    CallFunc() = default;
    Ref* m_callTarget = nullptr;  // retained
    SEL_CallFunc m_selector = nullptr;
    std::function<void()> m_function;
};

// Calls (target->*selector)(node running the action).
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    ~CallFuncN() override;

protected:
    void execute() override;

private:
    CallFuncN(Ref* target, SEL_CallFuncN selector);
    Ref* m_callTarget;  // retained
    SEL_CallFuncN m_selector;
};

}  // namespace engine
