/*
 * Holds a sheet region together with a counted reference to its texture, which may be attached
 * later through setTexture.
 */
#include "SpriteFrame.h"

#include "Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* frame = new SpriteFrame();
    frame->setTexture(texture);
    // Without a texture the file name stays empty.
    if (texture) frame->m_textureFile = texture->getPath();
    frame->m_rect = rect;
    frame->m_originalSize = rect.size;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect, bool rotated,
                                 const Point& offset, const Size& originalSize) {
    // The frame starts with only the picture's file name; its texture is null until setTexture is
    // called.
    auto* frame = new SpriteFrame();
    frame->m_textureFile = textureFile;
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

void SpriteFrame::setTexture(Texture2D* texture) {
    // Retaining first keeps the texture alive when the same one is set again.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

}  // namespace engine
