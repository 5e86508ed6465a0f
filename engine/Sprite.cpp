/*
 * Shows either a region of a texture or a sprite frame, holding a reference to each object it
 * uses. The factories build an empty sprite and then fill it through the same setters that later
 * changes use. Setting a frame also replaces the texture, the region and the content size, whereas
 * setTexture alone leaves the region and size as they are.
 */
#include "Sprite.h"

#include "Log.h"
#include "SpriteFrame.h"
#include "SpriteFrameCache.h"
#include "Texture2D.h"
#include "TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (m_frame) m_frame->release();
    if (m_texture) m_texture->release();
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture,
                             Rect(0, 0, texture->getPixelsWide(), texture->getPixelsHigh()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    // The new frame is retained before the old one is released, so setting the frame already shown
    // cannot destroy it in between.
    if (frame) frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    m_frameName = frame ? frame->getName() : "";
    setTexture(frame ? frame->getTexture() : nullptr);
    m_rect = frame ? frame->getRect() : Rect::ZERO;
    // The size comes from the frame and not from its texture, so a frame without a texture still
    // takes up its space.
    setContentSize(frame ? frame->getOriginalSize() : Size::ZERO);
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(name);
    if (!frame) log("sprite: frame not found: %s", name.c_str());
    setDisplayFrame(frame);
    // Set again after setDisplayFrame, which empties the name when the frame is null; the missing
    // name would be lost otherwise.
    m_frameName = name;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

std::string Sprite::getTextureFile() const {
    // The texture's own path comes first; the frame's file name serves when the frame has no
    // texture.
    if (m_texture) return m_texture->getPath();
    return m_frame ? m_frame->getTextureFile() : "";
}

}  // namespace engine
