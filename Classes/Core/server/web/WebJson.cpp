#include "WebJson.h"

#include "ListBounds.h"
#include "Log.h"
#include "Utils.h"

bool parseWebAnswer(const std::string& body, const char* name, Json::Value* root) {
    engine::JsonLimits limits;
    limits.maxValues = ListBounds::kWebValues;
    return engine::parseJson(body, name, root, limits);
}

bool withinBound(std::size_t entries, int bound, const char* name) {
    if (entries <= static_cast<std::size_t>(bound)) return true;
    engine::log("%s: more than %d entries, answer refused", name, bound);
    return false;
}

const Json::Value& jsonMember(const Json::Value& object, const char* key) {
    static const Json::Value none;
    const Json::Value* found = engine::jsonFind(object, key);
    return found ? *found : none;
}

const Json::Value& jsonElements(const Json::Value& object, const char* key) {
    static const Json::Value empty(Json::arrayValue);
    const Json::Value* found = engine::jsonArray(object, key);
    return found ? *found : empty;
}

bool jsonIntText(const Json::Value& object, const char* key, int* out) {
    std::string text;
    if (!engine::jsonGet(object, key, &text)) return false;
    *out = string2int(text);
    return true;
}

std::string jsonScalarText(const Json::Value& object, const char* key) {
    const Json::Value& v = jsonMember(object, key);
    if (v.isString() || v.isNumeric() || v.isBool()) return v.asString();
    return std::string();
}
