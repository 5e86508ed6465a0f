#pragma once

#include <mutex>
#include <string>
#include <vector>

// One pay-type rule: scene, pay type and an optional extra that must match.
struct ScenePayType {
    int scene = 0;
    std::string payType;
    std::string extra;
};

// The pay switches of the switch web service: which pay scenes buy through the
// host's dialog, which pay type a scene uses, what a scene's pay button shows,
// and the coin thresholds of the coin level.
//
// Threads: any. The game manager sets the rules on the main thread; the host's
// coin-level question reads them on a host thread; one lock guards them.
class SDKGloableData {
public:
    static SDKGloableData* getInstance();

    SDKGloableData(const SDKGloableData&) = delete;
    SDKGloableData& operator=(const SDKGloableData&) = delete;

    // Each replaces what was there.
    void setSceneVector(std::vector<int> scenes);
    void setCoinLevelVector(std::vector<int> levels);
    // Pieces "scene-payType[-extra]" joined by "|".
    void setScenePayType(std::string text);
    // Pieces "n-n[-n...]" joined by "|".
    void setPayButtonContent(std::string text);

    bool isControlPlayScene(int scene);
    std::string getPayType(int scene, std::string extra);
    int getCoinLevel(int coins);
    int getPayBtnContentType(int scene);

    // Every piece between separators, empty ones and the last one included.
    static void split(std::string text, std::string separator, std::vector<std::string>& out);
    static bool parseScenePayType(std::string piece, std::string separator, ScenePayType& out);
    static bool parseContent(std::string piece, std::string separator, std::vector<int>& out);

private:
    SDKGloableData() = default;

    std::mutex m_mutex;
    std::vector<int> m_scenes;                   // guarded by m_mutex
    std::vector<int> m_coinLevels;               // guarded by m_mutex
    std::vector<ScenePayType> m_payTypes;        // guarded by m_mutex
    std::vector<std::vector<int>> m_payButtons;  // guarded by m_mutex
};
