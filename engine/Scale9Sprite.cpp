/*
 * Builds a sprite around a texture from the shared cache, taking its initial content size from the
 * chosen region.
 */
#include "Scale9Sprite.h"

#include "Texture2D.h"
#include "TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return create(file, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& region) {
    auto* sprite = new Scale9Sprite();
    sprite->m_file = file;
    sprite->m_texture = TextureCache::getInstance().addImage(file);
    // This reference is held until the destructor releases it.
    if (sprite->m_texture) sprite->m_texture->retain();
    sprite->m_region = region;
    // A zero-sized region is replaced whole, its origin included; without a texture it stays as
    // given, and the content size is zero.
    if (region.size == Size::ZERO && sprite->m_texture)
        sprite->m_region =
            Rect(0, 0, sprite->m_texture->getPixelsWide(), sprite->m_texture->getPixelsHigh());
    sprite->setContentSize(sprite->m_region.size);
    sprite->autorelease();
    return sprite;
}

Scale9Sprite::~Scale9Sprite() {
    if (m_texture) m_texture->release();
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    setContentSize(size);
}

}  // namespace engine
