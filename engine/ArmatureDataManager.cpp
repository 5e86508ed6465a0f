#include "ArmatureDataManager.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>

#include "FileUtils.h"
#include "Log.h"
#include "SpriteFrameCache.h"

namespace engine {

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
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(plistPath, imagePath);
    return addArmatureFileInfo(configFile);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFile) {
    std::string text;
    if (!FileUtils::getInstance().getContents(configFile, &text)) {
        log("armature: description not found: %s", configFile.c_str());
        return false;
    }
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value doc;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &doc, &errors) || !doc.isObject() ||
        !doc["armatures"].isArray()) {
        log("armature: not a description: %s", configFile.c_str());
        return false;
    }
    for (const Json::Value& a : doc["armatures"]) {
        if (!a.isObject() || !a["name"].isString()) continue;
        ArmatureData data;
        data.name = a["name"].asString();
        const Json::Value& movements = a["movements"];
        if (movements.isArray()) {
            for (const Json::Value& m : movements) {
                if (!m.isObject() || !m["name"].isString()) continue;
                MovementData movement;
                movement.name = m["name"].asString();
                if (m["duration"].isNumeric()) movement.duration = m["duration"].asFloat();
                if (movement.duration < 0) movement.duration = 0;
                if (m["loop"].isBool()) movement.loop = m["loop"].asBool();
                data.movements.push_back(movement);
            }
        }
        m_armatures[data.name] = data;
    }
    return true;
}

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = m_armatures.find(name);
    return it == m_armatures.end() ? nullptr : &it->second;
}

}  // namespace engine
