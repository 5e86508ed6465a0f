/*
 * Stores three picture names and picks the one to show from the widget's bright and highlighted
 * states. Just the normal picture is measured, and its size drives the content size.
 */
#include "Button.h"

namespace engine {

Button::Button() {
    setTouchEnabled(true);
    ignoreContentAdaptWithSize(true);
}

Button* Button::create() {
    auto* button = new Button();
    button->init();
    button->autorelease();
    return button;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    m_normal = file;
    m_normalType = type;
    // Must be set before updateContentSize, since getRendererSize answers with this field.
    m_normalSize = pictureSize(file, type);
    updateContentSize();
}

void Button::loadTexturePressed(const std::string& file, TextureResType) {
    m_pressed = file;
}

void Button::loadTextureDisabled(const std::string& file, TextureResType) {
    m_disabled = file;
}

const std::string& Button::getShownTexture() const {
    // Checked first, so a disabled picture wins over a pressed one even while highlighted.
    if (!isBright() && !m_disabled.empty()) return m_disabled;
    if (isHighlighted() && !m_pressed.empty()) return m_pressed;
    return m_normal;
}

}  // namespace engine
