#pragma once

#include <json/value.h>

#include <string>

// Reading and writing the JSON texts exchanged with the host and the login
// web service. Nothing here throws: a text that is too long, too deep or not
// JSON does not parse (the engine's reader logs why, as "host JSON: ..."; a
// surrogate escape that is not half of a pair reads as U+FFFD), and a member
// of the wrong type reads as missing (an empty text, 0 or false).
namespace PlatJson {

constexpr size_t kMaxTextBytes = 1 << 20;
constexpr unsigned kMaxDepth = 64;

bool parse(const std::string& text, Json::Value* out);

// Members of an object (obj may be anything; a non-object has no members).
const Json::Value* member(const Json::Value& obj, const char* key);
std::string text(const Json::Value& obj, const char* key);
// A number, fraction dropped and limited to the int range.
int number(const Json::Value& obj, const char* key);
float real(const Json::Value& obj, const char* key);
bool flag(const Json::Value& obj, const char* key);
// A text member read as a decimal number ("12" -> 12; "" or a number -> 0).
int decimalText(const Json::Value& obj, const char* key);
float decimalRealText(const Json::Value& obj, const char* key);

// A number value as an int with the fraction dropped, limited to the int range.
int toInt(const Json::Value& value);

// The compact form: no blanks, no line breaks, UTF-8 kept as it is.
std::string write(const Json::Value& value);

// The text for a log line: the values of "key" and "sign" members replaced by
// "***"; a text that is not a JSON object gives only its length.
std::string forLog(const std::string& text);

}  // namespace PlatJson
