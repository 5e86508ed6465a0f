#include "GameInfoSave.h"

#include "Log.h"
#include "UserDefault.h"
#include "Utils.h"

namespace {

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

std::string userKey(const char* prefix, int userId) {
    return prefix + int2string(userId);
}

std::string keyOf(const char* key) {
    return key ? key : "";
}

// Every write reaches the disk before the caller goes on.
template <typename Set, typename T>
void setAndFlush(Set set, const char* key, const T& value) {
    (store().*set)(keyOf(key), value);
    store().flush();
}

}  // namespace

GameInfoSave* GameInfoSave::instance() {
    static GameInfoSave save;
    return &save;
}

void GameInfoSave::setGameShock(bool on) {
    setBoolForKey("game_shock", on);
}
bool GameInfoSave::getGameShock() {
    return getBoolForKey("game_shock", true);
}
void GameInfoSave::setGameElec(bool on) {
    setBoolForKey("game_elec", on);
}
bool GameInfoSave::getGameElec() {
    return getBoolForKey("game_elec", false);
}
void GameInfoSave::setVoice(bool on) {
    setBoolForKey("game_voice", on);
}
bool GameInfoSave::getVoice() {
    return getBoolForKey("game_voice", true);
}

void GameInfoSave::setPlatMusic(bool on) {
    engine::log("set plat music :%d", on ? 1 : 0);
    setBoolForKey("plat_music", on);
}

bool GameInfoSave::getPlatMusic() {
    bool on = getBoolForKey("plat_music", true);
    engine::log("get plat music :%d", on ? 1 : 0);
    return on;
}

void GameInfoSave::setHeadurl(int userId, std::string url) {
    setStringForKey(userKey("Headurl", userId).c_str(), url);
}
std::string GameInfoSave::getHeadurl(int userId) {
    return getStringForKey(userKey("Headurl", userId).c_str(), "");
}
void GameInfoSave::setHeadIndex(int userId, int index) {
    setIntegerForKey(userKey("headindex", userId).c_str(), index);
}
int GameInfoSave::getHeadIndex(int userId) {
    return getIntegerForKey(userKey("headindex", userId).c_str(), 0);
}
void GameInfoSave::setMan(int userId, bool man) {
    setBoolForKey(userKey("gender", userId).c_str(), man);
}
bool GameInfoSave::isMan(int userId) {
    return getBoolForKey(userKey("gender", userId).c_str(), true);
}
void GameInfoSave::setNickName(int userId, std::string nick) {
    setStringForKey(userKey("nick", userId).c_str(), nick);
}
std::string GameInfoSave::getNickName(int userId) {
    return getStringForKey(userKey("nick", userId).c_str(), "");
}

void GameInfoSave::setIntegerForKey(const char* key, int value) {
    setAndFlush(&engine::UserDefault::setIntegerForKey, key, value);
}
int GameInfoSave::getIntegerForKey(const char* key, int defaultValue) {
    return store().getIntegerForKey(keyOf(key), defaultValue);
}
void GameInfoSave::setBoolForKey(const char* key, bool value) {
    setAndFlush(&engine::UserDefault::setBoolForKey, key, value);
}
bool GameInfoSave::getBoolForKey(const char* key, bool defaultValue) {
    return store().getBoolForKey(keyOf(key), defaultValue);
}
void GameInfoSave::setStringForKey(const char* key, std::string value) {
    setAndFlush(&engine::UserDefault::setStringForKey, key, value);
}
std::string GameInfoSave::getStringForKey(const char* key, std::string defaultValue) {
    return store().getStringForKey(keyOf(key), defaultValue);
}
void GameInfoSave::setFloatForKey(const char* key, float value) {
    setAndFlush(&engine::UserDefault::setFloatForKey, key, value);
}
float GameInfoSave::getFloatForKey(const char* key, float defaultValue) {
    return store().getFloatForKey(keyOf(key), defaultValue);
}
void GameInfoSave::setDoubleForKey(const char* key, double value) {
    setAndFlush(&engine::UserDefault::setDoubleForKey, key, value);
}
double GameInfoSave::getDoubleForKey(const char* key, double defaultValue) {
    return store().getDoubleForKey(keyOf(key), defaultValue);
}
