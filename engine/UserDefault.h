#pragma once

#include <json/value.h>

#include <string>

namespace engine {

// The key-value settings store: typed values under text keys, kept in one JSON
// file ("UserDefault.json") under the writable path.
//
// The file is read on first use and again whenever the writable path has
// changed. flush() replaces the file atomically, so a crash never loses the
// store. A damaged file is kept aside as "UserDefault.json.damaged" (later ones
// as ".damaged.1", ".damaged.2" ..., so no copy replaces another), reported in
// the log, and the store starts empty.
//
// Threads: main thread only.
class UserDefault {
public:
    static UserDefault& getInstance();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // Each get answers the default when the key was never written or holds a
    // value of another kind (numbers convert among themselves).
    bool getBoolForKey(const std::string& key, bool defaultValue);
    int getIntegerForKey(const std::string& key, int defaultValue);
    float getFloatForKey(const std::string& key, float defaultValue);
    double getDoubleForKey(const std::string& key, double defaultValue);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the store to its file; false when the file could not be replaced.
    bool flush();

    // The store's file under the current writable path.
    static std::string filePath();

private:
    UserDefault() = default;
    const Json::Value* find(const std::string& key);
    void set(const std::string& key, Json::Value value);
    void load();

    std::string m_loadedFrom;
    Json::Value m_values{Json::objectValue};
};

}  // namespace engine
