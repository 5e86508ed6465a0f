#pragma once

#include <string>

#include "Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A picture on stage: a texture region or a sprite frame. Its content size is
// the frame's (untrimmed) size or the region's; the default anchor is the
// centre.
//
// A sprite asked for a frame name that the frame cache does not hold is still
// made (missing art never stops a screen): it shows nothing, has size 0, and
// reports the name it was asked for. A sprite from a picture file that cannot
// be loaded is null.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    // Shows another frame (null shows nothing).
    void setDisplayFrame(SpriteFrame* frame);
    // From the frame cache; a missing name is kept and shows nothing.
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getDisplayFrame() const { return m_frame; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && m_frame == frame; }
    // The name of the frame shown, or the name asked for when it was missing.
    const std::string& getSpriteFrameName() const { return m_frameName; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }
    // The picture file shown (from the texture or the frame), if any.
    std::string getTextureFile() const;

protected:
    Sprite();

private:
    SpriteFrame* m_frame = nullptr;  // retained
    std::string m_frameName;
    Texture2D* m_texture = nullptr;  // retained
    Rect m_rect;
};

}  // namespace engine
