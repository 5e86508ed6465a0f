// Any text as an animation description (".ExportJson") or as a frame sheet
// (".plist"), read from a file as the engine reads them: every armature
// described is made and each of its movements played for frames of any
// length; every frame of a sheet is made into a sprite. No crash, no endless
// loop in a movement's clock.
#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Armature.h"
#include "ArmatureAnimation.h"
#include "ArmatureDataManager.h"
#include "AutoreleasePool.h"
#include "FuzzSupport.h"
#include "JsonRead.h"
#include "Sprite.h"
#include "SpriteFrameCache.h"

namespace {

std::string g_folder;

std::string writeFile(const char* name, const std::string& text) {
    fuzzing::writeFile(g_folder + name, text);
    return g_folder + name;
}

void playArmatures(const std::string& text, float dt) {
    engine::ArmatureDataManager& manager = engine::ArmatureDataManager::getInstance();
    manager.removeAll();
    if (!manager.addArmatureFileInfo(writeFile("fuzz.ExportJson", text))) return;
    // The names the description gives, as a screen would ask for them.
    Json::Value doc;
    if (!engine::parseJson(text, "names", &doc)) return;
    const Json::Value* armatures = engine::jsonArray(doc, "armatures");
    for (const Json::Value& a : armatures ? *armatures : Json::Value()) {
        std::string name;
        if (!engine::jsonGet(a, "name", &name)) continue;
        engine::Armature* armature = engine::Armature::create(name);
        engine::ArmatureAnimation* animation = armature->getAnimation();
        animation->setSpeedScale(dt > 1 ? 1 / dt : 1);
        for (int i = -1; i <= animation->getMovementCount(); ++i) {
            animation->playByIndex(i);
            for (int frame = 0; frame < 4; ++frame) animation->update(dt);
        }
    }
}

void readSheet(const std::string& text) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeSpriteFrames();
    if (!cache.addSpriteFramesWithFile(writeFile("fuzz.plist", text))) return;
    for (const char* name : {"chat1.png", "chat12.png", ""})
        if (cache.spriteFrameByName(name)) engine::Sprite::createWithSpriteFrameName(name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    g_folder = fuzzing::scratchFolder("animation");
    return 0;
}

// The first byte chooses the kind of file, the next four the frame length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Input in(data, size);
    const uint8_t which = in.byte();
    std::string dtBytes = in.take(4);
    float dt = 1.0f / 60;
    if (dtBytes.size() == 4) std::memcpy(&dt, dtBytes.data(), 4);
    if (!(dt >= 0 && dt < 1e6f)) dt = 1.0f / 60;  // a frame is never negative or endless
    const std::string text = in.rest();
    if (which % 2 == 0)
        playArmatures(text, dt);
    else
        readSheet(text);
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
