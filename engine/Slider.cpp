/*
 * Keeps a value inside a range and turns touch positions into values. Touches go through
 * followTouch and percents through setPercent; both end in setValue, which clamps the value and
 * then calls the target.
 */
#include "Slider.h"

#include <algorithm>

#include "Touch.h"

namespace engine {

Slider* Slider::create(const std::string& barFile, const std::string& progressFile,
                       const std::string& thumbFile) {
    auto* slider = new Slider();
    slider->init();
    slider->m_bar = barFile;
    slider->m_progress = progressFile;
    slider->m_thumb = thumbFile;
    slider->m_barSize = pictureSize(barFile, TextureResType::LOCAL);
    slider->updateContentSize();
    slider->autorelease();
    return slider;
}

void Slider::setMinimumValue(float value) {
    m_min = value;
    // The bound set last wins: a minimum of 120 against a maximum of 100 moves the maximum to 120
    // too.
    if (m_max < m_min) m_max = m_min;
    m_value = std::max(m_min, std::min(m_max, m_value));
}

void Slider::setMaximumValue(float value) {
    m_max = value;
    if (m_min > m_max) m_min = m_max;
    m_value = std::max(m_min, std::min(m_max, m_value));
}

void Slider::setValue(float value) {
    m_value = std::max(m_min, std::min(m_max, value));
    if (m_target && m_selector) (m_target->*m_selector)(this);
}

void Slider::setPercent(float percent) {
    // In a range of 20 to 60, 25 percent gives 30.
    setValue(m_min + (m_max - m_min) * percent / 100.0f);
}

float Slider::getPercent() const {
    // An empty range answers 0 instead of dividing by zero.
    return m_max > m_min ? (m_value - m_min) * 100.0f / (m_max - m_min) : 0;
}

void Slider::setValueChangedTarget(Ref* target, SEL_SenderHandler selector) {
    m_target = target;
    m_selector = selector;
}

void Slider::followTouch(const Point& worldPoint) {
    float width = getContentSize().width;
    if (width <= 0) return;
    float x = convertToNodeSpace(worldPoint).x;
    // On a width of 200, a touch at x 50 gives a quarter of the range; touches beyond either end
    // give that end's value.
    setValue(m_min + (m_max - m_min) * std::max(0.0f, std::min(1.0f, x / width)));
}

bool Slider::onTouchBegan(Touch* touch) {
    if (!acceptsTouchAt(touch->getLocation())) return false;
    followTouch(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch) {
    followTouch(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch) {
    followTouch(touch->getLocation());
}

}  // namespace engine
