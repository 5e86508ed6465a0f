#pragma once

#include <json/value.h>

#include <string>

// Reading the JSON answers of the web services without ever throwing.
//
// parseWebJson bounds the nesting depth, refuses text after the value and
// catches whatever the parser throws. The readers take a member only when it
// has the asked type: a member that is missing, of another type, or asked of
// something that is not an object leaves *out as it was and answers false.

bool parseWebJson(const std::string& text, Json::Value* out);

// The member, or a null value when there is none or `object` is no object.
const Json::Value& jsonMember(const Json::Value& object, const char* key);
// The member when it is an array, else an empty array.
const Json::Value& jsonArray(const Json::Value& object, const char* key);

bool readJsonInt(const Json::Value& object, const char* key, int* out);
bool readJsonString(const Json::Value& object, const char* key, std::string* out);
bool readJsonBool(const Json::Value& object, const char* key, bool* out);
// A text member read as a decimal integer (leading number, 0 when none).
bool readJsonIntText(const Json::Value& object, const char* key, int* out);

// A scalar member as text: texts as they are, numbers and booleans written
// out; empty for anything else.
std::string jsonScalarText(const Json::Value& object, const char* key);
