#pragma once

#include <string>

#include "Node.h"

namespace engine {

class Texture2D;

// A nine-slice picture: a region of a picture stretched to a preferred size
// with its corners kept. Made even when the picture is missing (it then shows
// nothing but keeps its file, region and size).
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(const std::string& file);
    // region: the part of the picture used (the whole picture when zero).
    static Scale9Sprite* create(const std::string& file, const Rect& region);
    ~Scale9Sprite() override;

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    const std::string& getFile() const { return m_file; }
    const Rect& getRegion() const { return m_region; }
    Texture2D* getTexture() const { return m_texture; }

private:
    Scale9Sprite() { setAnchorPoint(Point(0.5f, 0.5f)); }

    std::string m_file;
    Rect m_region;
    Rect m_capInsets;
    Texture2D* m_texture = nullptr;  // retained
};

}  // namespace engine
