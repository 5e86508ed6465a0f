#include "WebJson.h"

#include <json/reader.h>

#include <exception>
#include <memory>

#include "Utils.h"

namespace {

// Far deeper than any answer of the services.
constexpr int kMaxDepth = 64;

template <class T>
bool readTyped(const Json::Value& object, const char* key, bool (Json::Value::*is)() const,
               T (Json::Value::*as)() const, T* out) {
    const Json::Value& v = jsonMember(object, key);
    if (!(v.*is)()) return false;
    *out = (v.*as)();
    return true;
}

}  // namespace

bool parseWebJson(const std::string& text, Json::Value* out) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxDepth;
    builder["failIfExtra"] = true;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value doc;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &doc, &errors)) return false;
    } catch (const std::exception&) {
        return false;
    }
    *out = std::move(doc);
    return true;
}

const Json::Value& jsonMember(const Json::Value& object, const char* key) {
    static const Json::Value none;
    if (!object.isObject()) return none;
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : none;
}

const Json::Value& jsonArray(const Json::Value& object, const char* key) {
    static const Json::Value empty(Json::arrayValue);
    const Json::Value& v = jsonMember(object, key);
    return v.isArray() ? v : empty;
}

bool readJsonInt(const Json::Value& object, const char* key, int* out) {
    return readTyped(object, key, &Json::Value::isInt, &Json::Value::asInt, out);
}

bool readJsonString(const Json::Value& object, const char* key, std::string* out) {
    return readTyped(object, key, &Json::Value::isString, &Json::Value::asString, out);
}

bool readJsonBool(const Json::Value& object, const char* key, bool* out) {
    return readTyped(object, key, &Json::Value::isBool, &Json::Value::asBool, out);
}

bool readJsonIntText(const Json::Value& object, const char* key, int* out) {
    std::string text;
    if (!readJsonString(object, key, &text)) return false;
    *out = string2int(text);
    return true;
}

std::string jsonScalarText(const Json::Value& object, const char* key) {
    const Json::Value& v = jsonMember(object, key);
    if (v.isString() || v.isNumeric() || v.isBool()) return v.asString();
    return std::string();
}
