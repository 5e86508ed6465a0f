/*
 * Flips an on / off state when an accepted touch also ends on the control. Touches and code both
 * go through setOn, which stores the state before calling the target, so the handler reads the new
 * one from isOn.
 */
#include "Switch.h"

#include "Touch.h"

namespace engine {

Switch* Switch::create(const std::string& maskFile, const std::string& onFile,
                       const std::string& offFile, const std::string& thumbFile) {
    auto* control = new Switch();
    control->init();
    control->m_mask = maskFile;
    control->m_onFile = onFile;
    control->m_offFile = offFile;
    control->m_thumb = thumbFile;
    control->m_maskSize = pictureSize(maskFile, TextureResType::LOCAL);
    control->updateContentSize();
    control->autorelease();
    return control;
}

void Switch::setOn(bool on) {
    m_on = on;
    if (m_target && m_selector) (m_target->*m_selector)(this);
}

void Switch::setValueChangedTarget(Ref* target, SEL_SenderHandler selector) {
    m_target = target;
    m_selector = selector;
}

bool Switch::onTouchBegan(Touch* touch) {
    return acceptsTouchAt(touch->getLocation());
}

void Switch::onTouchEnded(Touch* touch) {
    // A touch that slides off before it ends leaves the state alone and calls nobody.
    if (hitTest(touch->getLocation())) setOn(!m_on);
}

}  // namespace engine
