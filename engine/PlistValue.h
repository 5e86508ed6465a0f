#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// A property-list document (the XML form sprite sheets come in) as a small
// value tree. Integers, reals and dates are kept as their text.
struct PlistValue {
    enum class Type { None, Dict, Array, String, Number, Bool };

    Type type = Type::None;
    std::map<std::string, PlistValue> dict;
    std::vector<PlistValue> array;
    std::string text;
    bool boolean = false;

    // A member of a dictionary, or an empty value.
    const PlistValue& operator[](const std::string& key) const;
    bool isDict() const { return type == Type::Dict; }
    std::string asString() const { return text; }
    int asInt() const;
    bool asBool() const;

    // Parses an XML property list. False (and *out empty) when the text is not
    // one, or declares entities (logged with the name); never throws.
    static bool parse(const std::string& xml, PlistValue* out,
                      const std::string& name = "property list");
};

}  // namespace engine
