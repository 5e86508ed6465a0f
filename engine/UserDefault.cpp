/*
 * Keeps the settings in memory as one JSON object and writes them to disk only on flush(). The
 * gets go through find() and the sets through set(); both call load() first, so the first access,
 * or the first one after the writable path has changed, brings in the right file. Values set but
 * not flushed are dropped when the path changes, because load() starts again from an empty object.
 */
#include "UserDefault.h"

#include <json/writer.h>

#include "FileUtils.h"
#include "JsonRead.h"
#include "Log.h"

namespace engine {

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

std::string UserDefault::filePath() {
    return FileUtils::getInstance().getWritablePath() + "UserDefault.json";
}

void UserDefault::load() {
    std::string path = filePath();
    if (path == m_loadedFrom) return;
    // The path is recorded before the read, so a missing or damaged file is not tried again on
    // every access; the store stays empty until something is set.
    m_loadedFrom = path;
    m_values = Json::Value(Json::objectValue);

    std::string text;
    if (!FileUtils::getInstance().getContents(path, &text)) return;  // a fresh store

    Json::Value root;
    bool ok = parseJson(text, path, &root);
    if (ok && root.isObject()) {
        m_values = std::move(root);
        return;
    }
    // Every damaged copy is kept: a second damage must not replace the first.
    std::string aside = FileUtils::getInstance().keepAside(path, ".damaged");
    log("settings store %s is damaged (%s); kept as %s, starting empty", path.c_str(),
        ok ? "not an object" : "not readable JSON", aside.empty() ? "nothing" : aside.c_str());
}

// The pointer refers into m_values and is good only until the store is changed or reloaded. Null
// means the key is absent.
const Json::Value* UserDefault::find(const std::string& key) {
    load();
    return m_values.find(key.data(), key.data() + key.size());
}

void UserDefault::set(const std::string& key, Json::Value value) {
    load();
    m_values[key] = std::move(value);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Json::Value* v = find(key);
    return v && v->isBool() ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Json::Value* v = find(key);
    if (v && v->isInt()) return v->asInt();
    // A stored 2.7 reads as 2, cut toward zero; 3000000000 does not fit an int and gives the
    // default.
    if (v && v->isDouble() && v->isConvertibleTo(Json::intValue)) return v->asInt();
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Json::Value* v = find(key);
    // A stored true does not count as a number, so it gives the default and not 1.
    return v && v->isNumeric() && !v->isBool() ? v->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Json::Value* v = find(key);
    return v && v->isString() ? v->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value);
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, value);
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, static_cast<double>(value));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, value);
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

bool UserDefault::flush() {
    // Loading first points m_loadedFrom at the current path and fills m_values, so a flush before
    // any get or set writes back the settings read from the file.
    load();
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Texts are written as their bytes: escaping would turn bytes that are not
    // UTF-8 into replacement characters, and a stored text must come back whole.
    builder["emitUTF8"] = true;
    return FileUtils::getInstance().writeFileAtomically(m_loadedFrom,
                                                        Json::writeString(builder, m_values));
}

}  // namespace engine
