#pragma once

#include <string>

// Typed access to the engine's settings store, the one place where settings
// live across runs. Every set flushes the store at once, so a value survives a
// crash right after the call. Per-user keys are a prefix followed by the
// decimal user id ("nick7").
//
// Threads: main thread only.
class GameInfoSave {
public:
    static GameInfoSave* instance();

    GameInfoSave(const GameInfoSave&) = delete;
    GameInfoSave& operator=(const GameInfoSave&) = delete;

    void setGameShock(bool on);  // "game_shock", default true
    bool getGameShock();
    void setGameElec(bool on);  // "game_elec", default false
    bool getGameElec();
    void setVoice(bool on);  // "game_voice", default true
    bool getVoice();
    void setPlatMusic(bool on);  // "plat_music", default true: gates all sound
    bool getPlatMusic();

    void setHeadurl(int userId, std::string url);  // "Headurl" + id, default empty
    std::string getHeadurl(int userId);
    void setHeadIndex(int userId, int index);  // "headindex" + id, default 0
    int getHeadIndex(int userId);
    void setMan(int userId, bool man);  // "gender" + id, default true
    bool isMan(int userId);
    void setNickName(int userId, std::string nick);  // "nick" + id, default empty
    std::string getNickName(int userId);

    void setIntegerForKey(const char* key, int value);
    int getIntegerForKey(const char* key, int defaultValue);
    void setBoolForKey(const char* key, bool value);
    bool getBoolForKey(const char* key, bool defaultValue);
    void setStringForKey(const char* key, std::string value);
    std::string getStringForKey(const char* key, std::string defaultValue);
    void setFloatForKey(const char* key, float value);
    float getFloatForKey(const char* key, float defaultValue);
    void setDoubleForKey(const char* key, double value);
    double getDoubleForKey(const char* key, double defaultValue);

private:
    GameInfoSave() = default;
};
