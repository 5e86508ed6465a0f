#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>

namespace engine {

// The one way the program reads JSON from outside (settings file, animation and
// UI descriptions, web answers, host texts).
//
// parseJson() never throws: a text nested deeper than the limit, larger than
// the size bound, with trailing garbage or otherwise not JSON is refused with
// one log line "<name>: <reason>", where the name says what was read (usually
// the file). The nesting and the values are counted before jsoncpp sees the
// text, so its recursion and its memory stay bounded whatever arrives. A \u
// escape of a surrogate that is not half of a high-low pair reads as U+FFFD,
// so every text read is UTF-8 as far as its escapes go.
//
// The member getters read one member of an object. A member that is missing,
// of another kind, or out of the target's range counts as missing: the getter
// answers false and leaves *out as it was. A value that is not an object has
// no members. None of them throws.
//
// Threads: any thread; nothing is shared.
//
// maxValues bounds the values a text may hold, counted (outside strings) as
// the arrays and objects opened plus the commas between their entries, which
// is close to the number of values. A parsed value costs a hundred bytes or
// more, so a text of small values is bounded by their count rather than its
// size. None by default.
struct JsonLimits {
    int maxDepth = 64;                    // arrays and objects inside each other
    size_t maxBytes = 16u * 1024 * 1024;  // the whole text
    size_t maxValues = static_cast<size_t>(-1);
};

bool parseJson(const std::string& text, const std::string& name, Json::Value* out,
               const JsonLimits& limits = JsonLimits());

// The member, or null when the value is not an object or has no such member.
const Json::Value* jsonFind(const Json::Value& object, const char* key);

bool jsonGet(const Json::Value& object, const char* key, std::string* out);
bool jsonGet(const Json::Value& object, const char* key, bool* out);
// Whole numbers only (also 3.0); outside the int range counts as missing.
bool jsonGet(const Json::Value& object, const char* key, int* out);
bool jsonGet(const Json::Value& object, const char* key, long long* out);
// Any number; true and false are not numbers.
bool jsonGet(const Json::Value& object, const char* key, double* out);
// Any number within the float range.
bool jsonGet(const Json::Value& object, const char* key, float* out);

// The member when it is an array, or an object, else null.
const Json::Value* jsonArray(const Json::Value& object, const char* key);
const Json::Value* jsonObject(const Json::Value& object, const char* key);

// The member's value, or the fallback when it counts as missing.
template <class T>
T jsonValue(const Json::Value& object, const char* key, T fallback) {
    jsonGet(object, key, &fallback);
    return fallback;
}
inline std::string jsonValue(const Json::Value& object, const char* key, const char* fallback) {
    return jsonValue<std::string>(object, key, fallback);
}

}  // namespace engine
