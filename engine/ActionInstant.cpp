#include "ActionInstant.h"

#include "Node.h"

namespace engine {

float ActionInstant::advance(float dt) {
    m_done = true;
    execute();
    return dt;
}

Place* Place::create(const Point& position) {
    auto* action = new Place(position);
    action->autorelease();
    return action;
}

void Place::execute() {
    if (m_target) m_target->setPosition(m_position);
}

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    auto* action = new CallFunc();
    action->m_callTarget = target;
    action->m_selector = selector;
    if (target) target->retain();
    action->autorelease();
    return action;
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->m_function = std::move(function);
    action->autorelease();
    return action;
}

CallFunc::~CallFunc() {
    if (m_callTarget) m_callTarget->release();
}

void CallFunc::execute() {
    if (m_callTarget && m_selector)
        (m_callTarget->*m_selector)();
    else if (m_function)
        m_function();
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    auto* action = new CallFuncN(target, selector);
    action->autorelease();
    return action;
}

CallFuncN::CallFuncN(Ref* target, SEL_CallFuncN selector)
    : m_callTarget(target), m_selector(selector) {
    if (m_callTarget) m_callTarget->retain();
}

CallFuncN::~CallFuncN() {
    if (m_callTarget) m_callTarget->release();
}

void CallFuncN::execute() {
    if (m_callTarget && m_selector) (m_callTarget->*m_selector)(m_target);
}

}  // namespace engine
