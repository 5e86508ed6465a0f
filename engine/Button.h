#pragma once

#include <string>

#include "Widget.h"

namespace engine {

// A button: a normal, a pressed and a disabled picture (files or frames). It
// takes touches by default, looks pressed while a touch is on it, and its
// listener hears ended when a touch ends on it. It adapts its size to the
// normal picture unless told otherwise.
class Button : public Widget {
public:
    static Button* create();

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    const std::string& getNormalTexture() const { return m_normal; }
    const std::string& getPressedTexture() const { return m_pressed; }
    const std::string& getDisabledTexture() const { return m_disabled; }
    TextureResType getTextureResType() const { return m_normalType; }
    // The picture a player sees now: disabled when not bright, pressed while
    // highlighted, else normal (falling back to normal when one is unset).
    const std::string& getShownTexture() const;

    std::string getDescription() const override { return "Button"; }

protected:
    Button();
    Size getRendererSize() const override { return m_normalSize; }

private:
    std::string m_normal;
    std::string m_pressed;
    std::string m_disabled;
    TextureResType m_normalType = TextureResType::LOCAL;
    Size m_normalSize;
};

}  // namespace engine
