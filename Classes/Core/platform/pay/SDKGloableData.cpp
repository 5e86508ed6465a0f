#include "SDKGloableData.h"

#include <algorithm>

#include "Utils.h"

SDKGloableData* SDKGloableData::getInstance() {
    static SDKGloableData* instance = new SDKGloableData();  // never destroyed
    return instance;
}

void SDKGloableData::split(std::string text, std::string separator,
                           std::vector<std::string>& out) {
    splitToVector(text, out, separator);
}

bool SDKGloableData::parseScenePayType(std::string piece, std::string separator,
                                       ScenePayType& out) {
    if (separator.empty() || piece.find(separator) == std::string::npos) return false;
    std::vector<std::string> parts;
    split(piece, separator, parts);
    out.scene = string2int(parts[0]);
    out.payType = parts[1];
    out.extra = parts.size() > 2 ? parts[2] : std::string();
    return true;
}

bool SDKGloableData::parseContent(std::string piece, std::string separator,
                                  std::vector<int>& out) {
    if (separator.empty() || piece.find(separator) == std::string::npos) return false;
    std::vector<std::string> parts;
    split(piece, separator, parts);
    for (const std::string& part : parts) out.push_back(string2int(part));
    return true;
}

void SDKGloableData::setSceneVector(std::vector<int> scenes) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_scenes = std::move(scenes);
}

void SDKGloableData::setCoinLevelVector(std::vector<int> levels) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_coinLevels = std::move(levels);
}

void SDKGloableData::setScenePayType(std::string text) {
    std::vector<std::string> pieces;
    split(text, "|", pieces);
    std::vector<ScenePayType> rules;
    for (const std::string& piece : pieces) {
        ScenePayType rule;
        if (parseScenePayType(piece, "-", rule)) rules.push_back(rule);
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    m_payTypes = std::move(rules);
}

void SDKGloableData::setPayButtonContent(std::string text) {
    std::vector<std::string> pieces;
    split(text, "|", pieces);
    std::vector<std::vector<int>> rules;
    for (const std::string& piece : pieces) {
        std::vector<int> list;
        if (parseContent(piece, "-", list)) rules.push_back(list);
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    m_payButtons = std::move(rules);
}

bool SDKGloableData::isControlPlayScene(int scene) {
    std::lock_guard<std::mutex> guard(m_mutex);
    return std::find(m_scenes.begin(), m_scenes.end(), scene) != m_scenes.end();
}

std::string SDKGloableData::getPayType(int scene, std::string extra) {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const ScenePayType& rule : m_payTypes)
        if (rule.scene == scene && (rule.extra.empty() || rule.extra == extra)) return rule.payType;
    return "";
}

int SDKGloableData::getCoinLevel(int coins) {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_coinLevels.empty()) return 0;
    int level = 1;
    for (int threshold : m_coinLevels) {
        if (threshold >= coins) break;
        ++level;
    }
    return level;
}

int SDKGloableData::getPayBtnContentType(int scene) {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const std::vector<int>& list : m_payButtons)
        if (list.size() >= 2 && list[0] == scene) return list[1];
    return 0;
}
