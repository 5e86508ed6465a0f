#pragma once

#include <string>

namespace engine {

class Node;
class Ref;

// The base of every engine object that is shared by reference: a count that
// starts at 1 for whoever made the object, retain / release around every
// further owner, and autorelease to hand the first reference to the pool that
// the director drains once a frame.
//
// An object that is never released (a static object derived from Ref, such as
// the global client state) keeps its first reference for ever, so retain /
// release pairs around it never free it.
//
// Threads: main thread only (the count is not atomic).
class Ref {
public:
    virtual ~Ref();

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Frees the object when the count reaches 0.
    void release();
    // Puts the object into the current autorelease pool; it is released when the
    // director ends the frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    unsigned m_referenceCount = 1;
};

// Callback shapes used by the scheduler, actions, menus, widgets and loaders:
// a member function of the target, called as (target->*selector)(...).
using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
// (sender): menu items, the loading overlay's time-out, texture loaded.
using SEL_SenderHandler = void (Ref::*)(Ref*);

// Turn a member function of a class derived from Ref into a selector.
template <class T>
SEL_SCHEDULE scheduleSelector(void (T::*f)(float)) {
    return static_cast<SEL_SCHEDULE>(f);
}
template <class T>
SEL_CallFunc callfuncSelector(void (T::*f)()) {
    return static_cast<SEL_CallFunc>(f);
}
template <class T>
SEL_CallFuncN callfuncNSelector(void (T::*f)(Node*)) {
    return static_cast<SEL_CallFuncN>(f);
}
template <class T>
SEL_SenderHandler senderSelector(void (T::*f)(Ref*)) {
    return static_cast<SEL_SenderHandler>(f);
}

}  // namespace engine
