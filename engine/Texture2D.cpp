/*
 * Hands out autoreleased textures; a caller that keeps one must retain it.
 */
#include "Texture2D.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& path, const Size& pixelSize) {
    auto* texture = new Texture2D(path, pixelSize);
    texture->autorelease();
    return texture;
}

}  // namespace engine
