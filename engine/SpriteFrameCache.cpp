/*
 * Reads sprite sheets and keeps their frames in a map by name. Both public loaders end in load,
 * which parses the property list, works out the picture file, and turns each entry into a frame
 * through frameFrom before addSpriteFrame stores it. The map owns one reference to each stored
 * frame, and lookups hand out the pointer without adding another.
 */
#include "SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "FileUtils.h"
#include "Log.h"
#include "PlistValue.h"
#include "SpriteFrame.h"
#include "TextureCache.h"

namespace engine {
namespace {

// The numbers of a text such as "{{1,2},{3,4}}" in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        // Only a digit, sign or dot can start a number; braces, commas and spaces are stepped
        // over.
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot parses as nothing and leaves end at p, so it must be skipped by
            // hand or the loop would never advance.
            if (end == p) {
                ++p;
                continue;
            }
            numbers.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

Rect rectFrom(const std::string& text) {
    std::vector<float> n = numbersIn(text);
    // Text with fewer than four numbers gives an empty rectangle, not a partly filled one.
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

Point pointFrom(const std::string& text) {
    std::vector<float> n = numbersIn(text);
    return n.size() >= 2 ? Point(n[0], n[1]) : Point::ZERO;
}

Size sizeFrom(const std::string& text) {
    std::vector<float> n = numbersIn(text);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size::ZERO;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // Keeps the slash, so "ui/hud.plist" gives "ui/" and a file name can be appended directly; a
    // path without a slash gives an empty folder.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The frame entry in any of the sheet formats: x / y / width / height
// numbers, or "frame" / "textureRect" rectangles with optional offset,
// rotation and untrimmed size.
SpriteFrame* frameFrom(const PlistValue& entry, const std::string& textureFile) {
    Rect rect;
    bool rotated = false;
    Point offset;
    Size original;
    if (entry["frame"].type == PlistValue::Type::String ||
        entry["textureRect"].type == PlistValue::Type::String) {
        // "frame" takes precedence when an entry has both keys.
        const PlistValue& r =
            entry["frame"].type != PlistValue::Type::None ? entry["frame"] : entry["textureRect"];
        rect = rectFrom(r.text);
        rotated = entry["rotated"].asBool() || entry["textureRotated"].asBool();
        offset =
            pointFrom(entry["offset"].type != PlistValue::Type::None ? entry["offset"].text
                                                                     : entry["spriteOffset"].text);
        original = sizeFrom(entry["sourceSize"].type != PlistValue::Type::None
                                ? entry["sourceSize"].text
                                : entry["spriteSourceSize"].text);
    } else {
        // Entries in this form carry plain numbers and no rotation, so rotated stays false.
        rect = Rect(static_cast<float>(entry["x"].asInt()), static_cast<float>(entry["y"].asInt()),
                    static_cast<float>(entry["width"].asInt()),
                    static_cast<float>(entry["height"].asInt()));
        offset = Point(static_cast<float>(entry["offsetX"].asInt()),
                       static_cast<float>(entry["offsetY"].asInt()));
        original = Size(static_cast<float>(entry["originalWidth"].asInt()),
                        static_cast<float>(entry["originalHeight"].asInt()));
    }
    // A sheet that gives no untrimmed size falls back to the region's own size. For a rotated
    // entry the sides are swapped: a region of 30 by 50 shows at 50 by 30.
    if (original == Size::ZERO)
        original = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
    return SpriteFrame::create(textureFile, rect, rotated, offset, original);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // Created on first use and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return load(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    return load(plist, textureFile);
}

bool SpriteFrameCache::load(const std::string& plist, std::string textureFile) {
    std::string xml;
    if (!FileUtils::getInstance().getContents(plist, &xml)) {
        log("sprite frames: sheet not found: %s", plist.c_str());
        return false;
    }
    PlistValue doc;
    // The whole structure is checked before the first frame is added, so a rejected sheet leaves
    // the cache unchanged.
    if (!PlistValue::parse(xml, &doc, plist) || !doc.isDict() || !doc["frames"].isDict()) {
        log("sprite frames: not a sprite sheet: %s", plist.c_str());
        return false;
    }
    // A picture named by the caller overrides whatever the metadata says.
    if (textureFile.empty()) {
        const PlistValue& meta = doc["metadata"];
        std::string named = meta["textureFileName"].text;
        if (named.empty()) named = meta["realTextureFileName"].text;
        if (!named.empty()) {
            // The name in the sheet is relative to the sheet: "ui/hud.plist" naming "art.png"
            // gives "ui/art.png". With no name at all, the same sheet would use "ui/hud.png".
            textureFile = folderOf(plist) + named;
        } else {
            size_t dot = plist.rfind('.');
            textureFile = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
        }
    }
    // Missing art is reported by the texture cache and does not stop the sheet.
    Texture2D* texture = TextureCache::getInstance().addImage(textureFile);
    for (const auto& item : doc["frames"].dict) {
        // An entry that is not a dictionary is skipped, and the rest of the sheet still loads.
        if (!item.second.isDict()) continue;
        SpriteFrame* frame = frameFrom(item.second, textureFile);
        // All frames of the sheet share this one texture, each with its own reference; null is
        // allowed and leaves just the file name.
        frame->setTexture(texture);
        addSpriteFrame(frame, item.first);
    }
    // Recorded only after a full read, so isSheetLoaded stays false for a sheet that failed.
    // Loading a sheet again replaces its frames by name.
    m_sheets.insert(plist);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released, because the frame being replaced may be this very
    // one.
    frame->retain();
    frame->setName(name);
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> frames;
    // The map is emptied before the first release, so it never holds a pointer to a frame that is
    // already gone. Frames that sprites still retain live on, but can no longer be found by name.
    frames.swap(m_frames);
    for (auto& entry : frames) entry.second->release();
    m_sheets.clear();
}

}  // namespace engine
