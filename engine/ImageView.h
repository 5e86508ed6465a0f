#pragma once

#include <string>

#include "Widget.h"

namespace engine {

// A picture widget (a file or a frame). It adapts to the picture's size; a
// missing picture leaves the custom size.
class ImageView : public Widget {
public:
    static ImageView* create();

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_file; }
    TextureResType getTextureResType() const { return m_type; }
    bool hasPicture() const { return m_size != Size::ZERO; }

    std::string getDescription() const override { return "ImageView"; }

protected:
    ImageView();
    Size getRendererSize() const override { return m_size; }

private:
    std::string m_file;
    TextureResType m_type = TextureResType::LOCAL;
    Size m_size;
};

}  // namespace engine
