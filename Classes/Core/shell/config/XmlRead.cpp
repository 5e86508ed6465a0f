/*
 * Reads elements and attributes of a libxml2 tree for the configuration readers and the text
 * table. The typed readers share one path: attribute fetches the text, a missing one is logged and
 * answered with the default, and a present one is converted. An attribute that is present but
 * empty therefore counts as a value and is not logged.
 */
#include "XmlRead.h"

#include <libxml/tree.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "Log.h"
#include "Utils.h"

namespace xmlread {
namespace {

// The attribute's text, or false when the attribute is missing.
bool attribute(const xmlNode* node, const char* attr, std::string* out) {
    // xmlGetProp returns an allocated copy that belongs to the caller, so it is copied into the
    // string and freed before returning.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(attr));
    if (!value) return false;
    *out = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return true;
}

void logMissing(const char* attr, const char* logName) {
    engine::log("xml parse failed : %s", logName ? logName : attr);
}

}  // namespace

Doc parse(const char* data, size_t length, const char* what) {
    return engine::parseXmlDocument(data, length, what, engine::XmlDtd::Refuse);
}

bool isNamed(const xmlNode* node, const char* name) {
    return node && node->type == XML_ELEMENT_NODE &&
           xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::vector<xmlNode*> children(const xmlNode* node, const char* name) {
    std::vector<xmlNode*> found;
    if (!node) return found;
    // Looks at direct children only; elements nested deeper are not found.
    for (xmlNode* child = node->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && (!name || isNamed(child, name)))
            found.push_back(child);
    return found;
}

std::string text(const xmlNode* node, const char* attr, const char* logName) {
    std::string value;
    if (!attribute(node, attr, &value)) logMissing(attr, logName);
    return value;
}

int integer(const xmlNode* node, const char* attr, const char* logName) {
    std::string value;
    if (!attribute(node, attr, &value)) {
        logMissing(attr, logName);
        return -1;
    }
    return string2int(value);
}

float decimal(const xmlNode* node, const char* attr, const char* logName) {
    std::string value;
    if (!attribute(node, attr, &value)) {
        logMissing(attr, logName);
        return -1.0f;
    }
    // strtod stops at the first character that does not fit: "12.5abc" gives 12.5, and a text
    // without a number gives 0.
    double number = std::strtod(value.c_str(), nullptr);
    // strtod also accepts "nan" and "inf". NaN compares false with both limits below, so it needs
    // a test of its own, while an infinity is caught by the limits and becomes plus or minus
    // FLT_MAX.
    if (std::isnan(number)) return 0.0f;
    if (number > FLT_MAX) return FLT_MAX;
    if (number < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(number);
}

float integerAsFloat(const xmlNode* node, const char* attr, const char* logName) {
    std::string value;
    if (!attribute(node, attr, &value)) {
        logMissing(attr, logName);
        return -1.0f;
    }
    return static_cast<float>(string2int(value));
}

}  // namespace xmlread
