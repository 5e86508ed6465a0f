/*
 * Wraps the JSON library so that host texts can be read without type checks at the call site.
 * parse applies the size and depth limits, and the typed readers all go through member, which
 * answers null for anything that is not an object.
 */
#include "PlatJson.h"

#include <json/writer.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "JsonRead.h"
#include "Utils.h"

namespace PlatJson {
const Json::Value* member(const Json::Value& obj, const char* key) {
    if (!obj.isObject()) return nullptr;
    // The result points into obj, so it is valid only while obj lives unchanged.
    return obj.find(key, key + std::char_traits<char>::length(key));
}

bool parse(const std::string& text, Json::Value* out) {
    engine::JsonLimits limits;
    limits.maxDepth = static_cast<int>(kMaxDepth);
    limits.maxBytes = kMaxTextBytes;
    // Parsed into a local first, so *out keeps its old value on failure.
    Json::Value value;
    if (!engine::parseJson(text, "host JSON", &value, limits)) return false;
    *out = std::move(value);
    return true;
}

std::string text(const Json::Value& obj, const char* key) {
    const Json::Value* v = member(obj, key);
    return v && v->isString() ? v->asString() : std::string();
}

int toInt(const Json::Value& value) {
    if (value.isInt()) return value.asInt();
    // Integers outside the int range are limited rather than wrapped: 3000000000 gives INT_MAX.
    if (value.isUInt() || value.isUInt64()) return INT_MAX;
    if (value.isInt64()) return value.asInt64() < 0 ? INT_MIN : INT_MAX;
    if (!value.isDouble()) return 0;
    double d = value.asDouble();
    // Casting NaN or an out-of-range double to int is undefined, so these cases are settled before
    // the cast; 5.9 then gives 5 and -5.9 gives -5.
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return INT_MAX;
    if (d <= -2147483648.0) return INT_MIN;
    return static_cast<int>(d);
}

int number(const Json::Value& obj, const char* key) {
    const Json::Value* v = member(obj, key);
    return v ? toInt(*v) : 0;
}

float real(const Json::Value& obj, const char* key) {
    const Json::Value* v = member(obj, key);
    return v && v->isNumeric() && !v->isBool() ? static_cast<float>(v->asDouble()) : 0.0f;
}

bool flag(const Json::Value& obj, const char* key) {
    const Json::Value* v = member(obj, key);
    return v && v->isBool() && v->asBool();
}

int decimalText(const Json::Value& obj, const char* key) {
    return string2int(text(obj, key));
}

float decimalRealText(const Json::Value& obj, const char* key) {
    std::string t = text(obj, key);
    float value = std::strtof(t.c_str(), nullptr);
    // strtof also accepts "inf" and "nan" and overflows on "1e99"; all of these read as 0.
    return std::isfinite(value) ? value : 0.0f;
}

std::string write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::string forLog(const std::string& text) {
    Json::Value value;
    // Without a parsed object the members to mask cannot be found, so only the size is given.
    if (!parse(text, &value) || !value.isObject())
        return "(" + std::to_string(text.size()) + " bytes, not a JSON object)";
    for (const char* secret : {"key", "sign"})
        if (value.isMember(secret)) value[secret] = "***";
    return write(value);
}

}  // namespace PlatJson
