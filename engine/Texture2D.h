#pragma once

#include <string>

#include "Geometry.h"
#include "Ref.h"

namespace engine {

// A loaded picture. Nothing is drawn here, so a texture is its file and its
// size in pixels (read from the picture's header).
class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& path, const Size& pixelSize);

    const std::string& getPath() const { return m_path; }
    const Size& getContentSize() const { return m_size; }
    float getPixelsWide() const { return m_size.width; }
    float getPixelsHigh() const { return m_size.height; }

private:
    Texture2D(const std::string& path, const Size& size) : m_path(path), m_size(size) {}
    std::string m_path;
    Size m_size;
};

}  // namespace engine
