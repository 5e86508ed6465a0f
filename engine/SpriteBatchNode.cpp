/*
 * Builds a parent node that holds a reference to its picture's texture for its whole life, and is
 * still created when that texture cannot be had.
 */
#include "SpriteBatchNode.h"

#include "Texture2D.h"
#include "TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    auto* batch = new SpriteBatchNode();
    batch->m_file = file;
    batch->m_capacity = capacity;
    batch->m_texture = TextureCache::getInstance().addImage(file);
    if (batch->m_texture) batch->m_texture->retain();
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (m_texture) m_texture->release();
}

}  // namespace engine
