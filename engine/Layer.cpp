/*
 * Keeps a layer's touch and back-key registrations in step with its enabled flags and its time on
 * stage. onEnter registers what is enabled and onExit removes it. The enabling setters act on a
 * dispatcher only while the layer is running; otherwise they leave the flag for onEnter to read.
 */
#include "Layer.h"

#include "Director.h"
#include "KeypadDispatcher.h"
#include "TouchDispatcher.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

Layer::~Layer() {
    TouchDispatcher::getInstance().removeDelegate(this);
    // The keypad dispatcher holds a plain pointer, which must not outlive the layer.
    KeypadDispatcher::getInstance().removeDelegate(this);
}

bool Layer::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

void Layer::onEnter() {
    // Before the children: among equal priorities the later registration runs
    // first, so children (drawn above) see touches before their parent.
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) KeypadDispatcher::getInstance().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) unregisterTouches();
    if (m_keypadEnabled) KeypadDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    m_touchPriority = priority;
    // The stored value serves later registrations, and this call updates a current one.
    TouchDispatcher::getInstance().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    m_swallowsTouches = swallows;
    auto& dispatcher = TouchDispatcher::getInstance();
    // Registers again with the priority the dispatcher holds now, which may differ from
    // m_touchPriority if a subclass overrides registerWithTouchDispatcher.
    if (dispatcher.isRegistered(this))
        dispatcher.addTargetedDelegate(this, dispatcher.getPriority(this), swallows);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::getInstance().addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
}

void Layer::unregisterTouches() {
    TouchDispatcher::getInstance().removeDelegate(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        KeypadDispatcher::getInstance().addDelegate(this);
    else
        KeypadDispatcher::getInstance().removeDelegate(this);
}

}  // namespace engine
