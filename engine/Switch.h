#pragma once

#include <string>

#include "TouchControl.h"

namespace engine {

// An on / off switch. A tap (a touch that begins and ends on it) flips it.
// Every setting of the state, by touch or from code (also to the same state),
// tells the value-changed target at once. Pictures: the mask, the on and off
// backgrounds and the thumb; the mask's size is the switch's size.
class Switch : public TouchControl {
public:
    static Switch* create(const std::string& maskFile, const std::string& onFile,
                          const std::string& offFile, const std::string& thumbFile);

    void setOn(bool on);
    bool isOn() const { return m_on; }
    // (target->*selector)(switch) on every setting; the target is not retained.
    void setValueChangedTarget(Ref* target, SEL_SenderHandler selector);

    const std::string& getMaskFile() const { return m_mask; }
    // The background a player sees now.
    const std::string& getShownFile() const { return m_on ? m_onFile : m_offFile; }
    std::string getDescription() const override { return "Switch"; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

protected:
    Size getRendererSize() const override { return m_maskSize; }

private:
    Switch() : TouchControl(0, true) { ignoreContentAdaptWithSize(true); }

    std::string m_mask, m_onFile, m_offFile, m_thumb;
    Size m_maskSize;
    bool m_on = false;
    Ref* m_target = nullptr;  // not owned
    SEL_SenderHandler m_selector = nullptr;
};

}  // namespace engine
