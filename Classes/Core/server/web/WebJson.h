#pragma once

#include <json/value.h>

#include <cstddef>
#include <string>

#include "JsonRead.h"

// What the web answers need beyond the engine's JSON reader (JsonRead.h, whose
// member getters count a member of the wrong type as missing): reference
// forms for walking nested members, and the two ways the services write
// values as texts.

// A web answer's body parsed as JSON (engine::parseJson, logging under
// `name`), within the value bound of web answers (ListBounds::kWebValues).
bool parseWebAnswer(const std::string& body, const char* name, Json::Value* root);

// Whether a received list holds at most `bound` entries; logs "<name>: more
// than <bound> entries, answer refused" when it does not.
bool withinBound(std::size_t entries, int bound, const char* name);

// The member, or a null value when there is none or `object` is no object.
const Json::Value& jsonMember(const Json::Value& object, const char* key);
// The member when it is an array, else an empty array.
const Json::Value& jsonElements(const Json::Value& object, const char* key);

// A text member read as a decimal integer (its leading number, 0 when none);
// false, leaving *out, when there is no text member.
bool jsonIntText(const Json::Value& object, const char* key, int* out);

// A scalar member as text: texts as they are, numbers and booleans written
// out; empty for anything else.
std::string jsonScalarText(const Json::Value& object, const char* key);
