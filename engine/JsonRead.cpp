/*
 * Parses untrusted JSON text within fixed bounds and reads typed members from the result.
 * parseJson checks the byte size, lets measure count nesting and values, has mendSurrogateEscapes
 * repair stray surrogates, and only then runs jsoncpp; a failure at any step leaves *out a null
 * value and logs one line. The getters build on jsonFind and write *out only when the member has a
 * fitting kind and range.
 */
#include "JsonRead.h"

#include <json/reader.h>

#include <cfloat>
#include <cmath>
#include <exception>
#include <memory>

#include "Log.h"

namespace engine {
namespace {

// The deepest nesting of arrays and objects and the count of values (arrays
// and objects opened, commas), outside strings; stops once a limit is passed.
struct Shape {
    int depth = 0;
    size_t values = 0;
};

// One pass without allocation. The text [1,[2,3]] gives depth 2 and values 4: two brackets opened
// and two commas. After an early return the shape holds a count just past the limit, which is
// enough for the caller to refuse the text. Syntax is not checked here.
Shape measure(const std::string& text, const JsonLimits& limits) {
    Shape shape;
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets and commas inside a string do not count, and a quote after a backslash does not
        // end the string.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++shape.values > limits.maxValues) return shape;
            // The limit is tested only when the depth reaches a new maximum, since a lower depth
            // has passed already.
            if (++depth > shape.depth && (shape.depth = depth) > limits.maxDepth) return shape;
        } else if (c == ',') {
            if (++shape.values > limits.maxValues) return shape;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return shape;
}

// Answers -1 when fewer than four characters remain or one is not a hex digit. That value is
// neither a high nor a low surrogate, so callers can test it directly. For example, 00e9 gives 14
// * 16 + 9 = 233.
int hexValue(const std::string& text, size_t at) {
    if (at + 4 > text.size()) return -1;
    int v = 0;
    for (size_t i = at; i < at + 4; ++i) {
        char c = text[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

bool isHigh(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// jsoncpp turns a lone low-surrogate escape into the bytes of the surrogate
// (no UTF-8), refuses the whole text for a lone high one, and pairs a high one
// with whatever escape follows. So every \u escape of a surrogate that is not
// half of a proper pair is rewritten to \uFFFD first. False (and *mended
// untouched) when nothing needs it.
bool mendSurrogateEscapes(const std::string& text, std::string* mended) {
    std::string out;
    // Everything before this index is already in out or replaced. It can stay 0 only when nothing
    // was mended, because an escape starts after an opening quote and so ends at index 7 or later.
    size_t copied = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c == '"') {
            inString = false;
            continue;
        }
        if (c != '\\' || i + 1 >= text.size()) continue;
        if (text[i + 1] != 'u') {
            // Steps over the escaped character, so an escaped quote does not end the string and an
            // escaped backslash followed by a u is not taken for a unicode escape.
            ++i;
            continue;
        }
        int unit = hexValue(text, i + 2);
        if (isHigh(unit) && i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u' &&
            isLow(hexValue(text, i + 8))) {
            // A proper pair is twelve characters long: eleven skipped here and one by the loop.
            i += 11;
            continue;
        }
        if (isHigh(unit) || isLow(unit)) {
            out.append(text, copied, i - copied);
            out += "\\uFFFD";
            copied = i + 6;
        }
        // Skips the rest of a six-character escape. A malformed one stays as it is for the parser
        // to judge.
        if (unit >= 0) i += 5;
    }
    if (copied == 0) return false;
    out.append(text, copied, std::string::npos);
    *mended = std::move(out);
    return true;
}

// jsoncpp's error text can span several lines, while the log entry must stay on one.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

bool parseJson(const std::string& text, const std::string& name, Json::Value* out,
               const JsonLimits& limits) {
    *out = Json::Value();
    if (text.size() > limits.maxBytes) {
        log("%s: larger than %zu bytes, not read", name.c_str(), limits.maxBytes);
        return false;
    }
    const Shape shape = measure(text, limits);
    if (shape.depth > limits.maxDepth) {
        log("%s: nested deeper than %d levels, not read", name.c_str(), limits.maxDepth);
        return false;
    }
    if (shape.values > limits.maxValues) {
        log("%s: more than %zu values, not read", name.c_str(), limits.maxValues);
        return false;
    }
    std::string mended;
    // source may refer to mended, so mended has to live until the parse is over.
    const std::string& source = mendSurrogateEscapes(text, &mended) ? mended : text;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = false;
    builder["failIfExtra"] = true;
    // A second bound behind the count above; jsoncpp throws when it is passed.
    builder["stackLimit"] = limits.maxDepth + 2;
    std::string errors;
    bool ok = false;
    // Turns an exception from jsoncpp, such as a passed stackLimit, into an ordinary failure with
    // its message.
    try {
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        ok = reader->parse(source.data(), source.data() + source.size(), out, &errors);
    } catch (const std::exception& e) {
        errors = e.what();
        ok = false;
    }
    // A failed parse can leave part of a tree behind, so *out is emptied again.
    if (!ok) {
        *out = Json::Value();
        log("%s: not valid JSON: %s", name.c_str(), oneLine(errors).c_str());
    }
    return ok;
}

const Json::Value* jsonFind(const Json::Value& object, const char* key) {
    if (!object.isObject() || !key) return nullptr;
    // This lookup answers null for a missing key and does not add a member.
    return object.find(key, key + std::char_traits<char>::length(key));
}

bool jsonGet(const Json::Value& object, const char* key, std::string* out) {
    const Json::Value* v = jsonFind(object, key);
    if (!v || !v->isString()) return false;
    *out = v->asString();
    return true;
}

bool jsonGet(const Json::Value& object, const char* key, bool* out) {
    const Json::Value* v = jsonFind(object, key);
    if (!v || !v->isBool()) return false;
    *out = v->asBool();
    return true;
}

// 3.0 is read as 3, while 3.5, true and 3000000000 leave *out as it was.
bool jsonGet(const Json::Value& object, const char* key, int* out) {
    const Json::Value* v = jsonFind(object, key);
    // isInt also holds for a whole double within the range.
    if (!v || v->isBool() || !v->isInt()) return false;
    *out = v->asInt();
    return true;
}

bool jsonGet(const Json::Value& object, const char* key, long long* out) {
    const Json::Value* v = jsonFind(object, key);
    // isInt64 also holds for a whole double within the range.
    if (!v || v->isBool() || !v->isInt64()) return false;
    *out = v->asInt64();
    return true;
}

bool jsonGet(const Json::Value& object, const char* key, double* out) {
    const Json::Value* v = jsonFind(object, key);
    if (!v || v->isBool() || !v->isNumeric()) return false;
    *out = v->asDouble();
    return true;
}

bool jsonGet(const Json::Value& object, const char* key, float* out) {
    double d = 0;
    // The range is tested before the cast, because converting a double beyond the float range is
    // undefined. Writing the test as a negated comparison also refuses NaN.
    if (!jsonGet(object, key, &d) || !(std::fabs(d) <= FLT_MAX)) return false;
    *out = static_cast<float>(d);
    return true;
}

const Json::Value* jsonArray(const Json::Value& object, const char* key) {
    const Json::Value* v = jsonFind(object, key);
    return v && v->isArray() ? v : nullptr;
}

const Json::Value* jsonObject(const Json::Value& object, const char* key) {
    const Json::Value* v = jsonFind(object, key);
    return v && v->isObject() ? v : nullptr;
}

}  // namespace engine
