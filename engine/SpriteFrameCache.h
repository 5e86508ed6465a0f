#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrame;

// Sprite frames by name, filled from sprite sheets (an XML property list with
// a "frames" dictionary and the picture's file name in "metadata").
//
// Missing art never stops a screen: a sheet that is missing or unreadable adds
// nothing (one log line); a sheet whose picture is missing still adds its
// frames, without a texture. A frame that was never added is null.
//
// Threads: main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // The picture is the sheet's "textureFileName" beside the sheet, or the
    // sheet's name with ".png". Answers whether the sheet was read.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool isSheetLoaded(const std::string& plist) const { return m_sheets.count(plist) != 0; }
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    bool load(const std::string& plist, std::string textureFile);

    std::map<std::string, SpriteFrame*> m_frames;  // retained
    std::set<std::string> m_sheets;
};

}  // namespace engine
