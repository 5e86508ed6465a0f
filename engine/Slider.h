#pragma once

#include <string>

#include "TouchControl.h"

namespace engine {

// A slider between a minimum and a maximum value (0 and 100 unless set, so
// the value is then the percent). The value follows a touch along the
// slider's width. Every change of the value, by touch or from code (also to
// the same value), tells the value-changed target at once. Pictures: the bar,
// the progress bar and the thumb; the bar's size is the slider's size.
class Slider : public TouchControl {
public:
    static Slider* create(const std::string& barFile, const std::string& progressFile,
                          const std::string& thumbFile);

    void setMinimumValue(float value);
    void setMaximumValue(float value);
    float getMinimumValue() const { return m_min; }
    float getMaximumValue() const { return m_max; }
    // Clamped to the range.
    void setValue(float value);
    float getValue() const { return m_value; }
    // 0 to 100 along the range.
    void setPercent(float percent);
    float getPercent() const;
    // (target->*selector)(slider) on every change; the target is not retained.
    void setValueChangedTarget(Ref* target, SEL_SenderHandler selector);

    const std::string& getBarFile() const { return m_bar; }
    const std::string& getProgressFile() const { return m_progress; }
    const std::string& getThumbFile() const { return m_thumb; }
    std::string getDescription() const override { return "Slider"; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

protected:
    Size getRendererSize() const override { return m_barSize; }

private:
    Slider() : TouchControl(0, true) { ignoreContentAdaptWithSize(true); }
    void followTouch(const Point& worldPoint);

    std::string m_bar, m_progress, m_thumb;
    Size m_barSize;
    float m_min = 0, m_max = 100, m_value = 0;
    Ref* m_target = nullptr;  // not owned
    SEL_SenderHandler m_selector = nullptr;
};

}  // namespace engine
