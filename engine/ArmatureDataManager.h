#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// One named movement of a skeletal animation: how long one pass takes and
// whether it loops by default.
struct MovementData {
    std::string name;
    float duration = 0;
    bool loop = false;
};

struct ArmatureData {
    std::string name;
    std::vector<MovementData> movements;

    const MovementData* movement(const std::string& name) const;
};

// The skeletal animations described in description files. Headless, an
// animation is reduced to its named movements (see engine/README.md for the
// file format); the pictures and sheets named beside a description are loaded
// into the texture and frame caches. Missing or unreadable files add nothing
// and are logged; the armatures made from them have no movements.
//
// Threads: main thread only.
class ArmatureDataManager {
public:
    static ArmatureDataManager& getInstance();

    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    // Answers whether the description was read.
    bool addArmatureFileInfo(const std::string& configFile);
    bool addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFile);
    // Null when no description named it.
    const ArmatureData* getArmatureData(const std::string& name) const;
    void removeAll() { m_armatures.clear(); }

private:
    ArmatureDataManager() = default;
    std::map<std::string, ArmatureData> m_armatures;
};

}  // namespace engine
