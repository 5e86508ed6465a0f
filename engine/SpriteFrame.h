#pragma once

#include <string>

#include "Geometry.h"
#include "Ref.h"

namespace engine {

class Texture2D;

// A region of a picture, usually one entry of a sprite sheet. The picture
// itself may be missing (art that is not installed); the frame still knows its
// name, the picture's file name and its rectangle.
class SpriteFrame : public Ref {
public:
    // The frame covering rect of the texture (which may be null).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect, bool rotated,
                               const Point& offset, const Size& originalSize);
    ~SpriteFrame() override;

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    const std::string& getTextureFile() const { return m_textureFile; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    // The size the frame shows at (the untrimmed size).
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame() = default;

    std::string m_name;
    Texture2D* m_texture = nullptr;  // retained
    std::string m_textureFile;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

}  // namespace engine
