/*
 * Builds an animation action from a run of numbered names. formatIndex() turns the pattern into
 * one name per index, and loadAnim() collects a sprite frame for each name found, from the frame
 * cache or from a texture, then wraps them in an Animate.
 */
#include "EffectLayer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Animate.h"
#include "Animation.h"
#include "Log.h"
#include "SpriteFrame.h"
#include "SpriteFrameCache.h"
#include "Texture2D.h"
#include "TextureCache.h"

namespace {

// Formats the pattern with up to two integers. Only integer conversions may
// appear: any other would read an argument that is not there.
bool formatIndex(const char* pattern, int first, int second, std::string* out) {
    // With 3 and 12, "a_%02d.png" gives "a_03.png" and "%d_%d" gives "3_12"; a pattern with one
    // conversion uses only the first number.
    out->clear();
    int used = 0;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') {
            *out += *p;
            continue;
        }
        if (p[1] == '%') {
            *out += '%';
            ++p;
            continue;
        }
        // The conversion is rebuilt from accepted characters alone, so snprintf never sees a '*',
        // a precision or a length modifier; those end in the refusal below.
        std::string conversion = "%";
        ++p;
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '0' || *p == '#') conversion += *p++;
        int digits = 0;
        while (*p >= '0' && *p <= '9' && digits < 3) {
            conversion += *p++;
            ++digits;
        }
        // Also catches a '%' at the very end: p then stands on the terminating zero, and going on
        // would step past it. A third conversion is refused because only two numbers exist.
        if ((*p != 'd' && *p != 'i') || used >= 2) return false;
        conversion += 'd';
        char piece[64];
        std::snprintf(piece, sizeof(piece), conversion.c_str(), used == 0 ? first : second);
        *out += piece;
        ++used;
    }
    return true;
}

}  // namespace

EffectLayer* EffectLayer::create() {
    auto* layer = new EffectLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

void EffectLayer::onExit() {
    removeAllChildrenWithCleanup(true);
    engine::Layer::onExit();
}

engine::Action* EffectLayer::loadAnim(const char* pattern, int count, float delay, int repeat,
                                      bool fromCache) {
    if (!pattern) return nullptr;
    std::vector<engine::SpriteFrame*> frames;
    std::string name;
    for (int i = 1; i <= count; ++i) {
        // The pattern is the same each round, so an unusable one is refused at i = 1, before any
        // frame is collected.
        if (!formatIndex(pattern, i, count, &name)) {
            engine::log("loadAnim: unusable pattern %s", pattern);
            return nullptr;
        }
        if (fromCache) {
            if (engine::SpriteFrame* frame =
                    engine::SpriteFrameCache::getInstance().spriteFrameByName(name))
                frames.push_back(frame);
            continue;
        }
        engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(name);
        if (!texture) continue;
        const engine::Size& size = texture->getContentSize();
        frames.push_back(engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(0, 0, size.width, size.height)));
    }
    // Every negative repeat is brought to -1, the value passed on for endless play.
    return engine::Animate::create(
        engine::Animation::createWithSpriteFrames(frames, delay, repeat < 0 ? -1 : repeat));
}
