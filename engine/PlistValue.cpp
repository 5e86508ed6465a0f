/*
 * Turns an XML property list into a tree of PlistValue objects. parse has libxml2 build the
 * document, then readValue descends from the first element under the root, copying names and text
 * into strings, so the result outlives the document. Lookups and conversions on the tree fall back
 * to an empty value, 0 or false instead of failing.
 */
#include "PlistValue.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>

#include "XmlDocument.h"

namespace engine {
namespace {

// Deep documents are not sprite sheets; the limit keeps a hostile file from
// exhausting the stack.
constexpr int kMaxDepth = 32;

bool isElement(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE &&
           std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

std::string textOf(const xmlNode* n) {
    // libxml2 returns an allocated copy that the caller must free, so the text is copied into a
    // string first; null becomes an empty string.
    xmlChar* content = xmlNodeGetContent(n);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

PlistValue readValue(const xmlNode* n, int depth) {
    PlistValue v;
    // The top value has depth 0, so depth 32 is still read; an element at 33 comes back as None,
    // yet its parent keeps the entry.
    if (depth > kMaxDepth) return v;
    if (isElement(n, "dict")) {
        v.type = PlistValue::Type::Dict;
        std::string key;
        bool haveKey = false;
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            if (isElement(c, "key")) {
                key = textOf(c);
                haveKey = true;
            } else if (haveKey) {
                // Each value uses up the key before it. A value without a key is skipped, of two
                // keys in a row the second counts, and a repeated key overwrites the earlier
                // entry.
                v.dict[key] = readValue(c, depth + 1);
                haveKey = false;
            }
        }
    } else if (isElement(n, "array")) {
        v.type = PlistValue::Type::Array;
        for (const xmlNode* c = n->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) v.array.push_back(readValue(c, depth + 1));
    } else if (isElement(n, "string") || isElement(n, "date") || isElement(n, "data")) {
        v.type = PlistValue::Type::String;
        v.text = textOf(n);
    } else if (isElement(n, "integer") || isElement(n, "real")) {
        v.type = PlistValue::Type::Number;
        v.text = textOf(n);
    } else if (isElement(n, "true") || isElement(n, "false")) {
        v.type = PlistValue::Type::Bool;
        v.boolean = isElement(n, "true");
        v.text = v.boolean ? "true" : "false";
    }
    return v;
}

}  // namespace

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // One shared empty value keeps the returned reference valid and lets lookups be chained
    // through missing keys.
    static const PlistValue kEmpty;
    auto it = dict.find(key);
    return it == dict.end() ? kEmpty : it->second;
}

int PlistValue::asInt() const {
    // Stops at the first character that is not part of an integer: "12.7" gives 12, empty text 0.
    return std::atoi(text.c_str());
}

bool PlistValue::asBool() const {
    // A Bool needs its flag, as its text "true" would convert to 0.
    return type == Type::Bool ? boolean : asInt() != 0;
}

bool PlistValue::parse(const std::string& xml, PlistValue* out, const std::string& name) {
    *out = PlistValue();
    if (xml.empty() || xml.size() > 64u * 1024 * 1024) return false;
    // Sheets name the public property-list DTD in a DOCTYPE line; entities are refused.
    XmlDoc doc = parseXmlDocument(xml.data(), xml.size(), name, XmlDtd::NoEntities);
    if (!doc) return false;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    bool ok = false;
    if (root && isElement(root, "plist")) {
        for (const xmlNode* c = root->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE) {
                *out = readValue(c, 0);
                // An unrecognised element reads as None and so fails the parse.
                ok = out->type != Type::None;
                break;
            }
        }
    }
    return ok;
}

}  // namespace engine
