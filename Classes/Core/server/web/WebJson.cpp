#include "WebJson.h"

#include "Utils.h"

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
