/*
 * Parses JSON descriptions into a map from armature name to movements, which getArmatureData then
 * searches. A file fails as a whole only when it cannot be read, parsed or has no "armatures"
 * array; inside it, entries without a usable name are skipped and the rest are kept.
 */
#include "ArmatureDataManager.h"

#include "FileUtils.h"
#include "JsonRead.h"
#include "Log.h"
#include "SpriteFrameCache.h"

namespace engine {

// The first match wins when names repeat. The pointer refers into the movements vector, so it
// lasts only while that vector is unchanged.
const MovementData* ArmatureData::movement(const std::string& name) const {
    for (const MovementData& m : movements)
        if (m.name == name) return &m;
    return nullptr;
}

ArmatureDataManager& ArmatureDataManager::getInstance() {
    static ArmatureDataManager* manager = new ArmatureDataManager();
    return *manager;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath,
                                              const std::string& plistPath,
                                              const std::string& configFile) {
    // The result of this overload covers the description alone; the frames are requested first,
    // whether or not the description can then be read.
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(plistPath, imagePath);
    return addArmatureFileInfo(configFile);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFile) {
    std::string text;
    if (!FileUtils::getInstance().getContents(configFile, &text)) {
        log("armature: description not found: %s", configFile.c_str());
        return false;
    }
    Json::Value doc;
    const Json::Value* armatures = nullptr;
    // The short circuit keeps jsonArray away from a document that failed to parse.
    if (!parseJson(text, configFile, &doc) || !(armatures = jsonArray(doc, "armatures"))) {
        log("armature: not a description: %s", configFile.c_str());
        return false;
    }
    for (const Json::Value& a : *armatures) {
        ArmatureData data;
        if (!jsonGet(a, "name", &data.name)) continue;
        if (const Json::Value* movements = jsonArray(a, "movements")) {
            for (const Json::Value& m : *movements) {
                MovementData movement;
                if (!jsonGet(m, "name", &movement.name)) continue;
                jsonGet(m, "duration", &movement.duration);
                // Written as a negated comparison so that NaN becomes 0 as well as negative values
                // such as -2.
                if (!(movement.duration >= 0)) movement.duration = 0;
                jsonGet(m, "loop", &movement.loop);
                data.movements.push_back(movement);
            }
        }
        // A later description with the same name replaces the earlier one entirely; their
        // movements are not merged.
        m_armatures[data.name] = data;
    }
    return true;
}

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = m_armatures.find(name);
    // The pointer is into the map and dangles after removeAll, so callers that keep the data must
    // copy it.
    return it == m_armatures.end() ? nullptr : &it->second;
}

}  // namespace engine
