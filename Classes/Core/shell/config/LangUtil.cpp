/*
 * Loads the table of player texts from an XML file and answers look-ups by key, filling numbered
 * placeholders on request. The constructors and setLanguage all end in addFile, which replaces the
 * whole table, so the texts of two files are never mixed. Both getStr forms read that table, and
 * the variadic one builds on the plain one and hands its replacements to replaceStr.
 */
#include "LangUtil.h"

#include <libxml/tree.h>

#include <cstdarg>
#include <cstdio>

#include "FileUtils.h"
#include "Log.h"
#include "XmlRead.h"

LangUtil* g_pLangUtil = nullptr;

LangUtil::LangUtil() {
    addFile("tips.xml");
}

LangUtil::LangUtil(std::string language) {
    setLanguage(language);
}

void LangUtil::setLanguage(std::string language) {
    std::string path = "i18n/" + language + "/tips.xml";
    // The language's file is looked for where the assets are (the search
    // paths, then the plain relative path).
    if (!engine::FileUtils::getInstance().isFileExist(path)) path = "i18n/default/tips.xml";
    addFile(path);
}

void LangUtil::addFile(std::string name) {
    engine::log("parse file: %s", name.c_str());
    // Emptied before the read, so a file that fails to parse leaves no texts of the earlier
    // language behind.
    m_strings.clear();
    std::string data;
    engine::FileUtils::getInstance().getContents(name, &data);
    xmlread::Doc doc = xmlread::parse(data.data(), data.size(), name.c_str());
    if (!doc) {
        engine::log("parse tips xml error");
        return;
    }
    xmlNode* root = xmlDocGetRootElement(doc.get());
    for (xmlNode* tip : xmlread::children(root, "tipstr")) {
        // xmlread::text answers an empty text for a missing attribute too, so presence is asked
        // separately: str="" is stored as an empty text, while a tip without "str" is left out.
        bool hasId = xmlHasProp(tip, reinterpret_cast<const xmlChar*>("id"));
        bool hasStr = xmlHasProp(tip, reinterpret_cast<const xmlChar*>("str"));
        std::string id = xmlread::text(tip, "id");
        std::string str = xmlread::text(tip, "str");
        // When an id occurs twice, the later tip replaces the earlier one.
        if (hasId && hasStr) m_strings[id] = str;
    }
}

std::string LangUtil::getStr(std::string key) {
    auto it = m_strings.find(key);
    return it != m_strings.end() ? it->second : std::string();
}

std::string LangUtil::getStr(std::string key, const char* format, ...) {
    std::string text = getStr(key);
    // With a null format the text comes back with its placeholders unfilled.
    if (!format) return text;
    va_list args;
    va_start(args, format);
    int number = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        const char kind = p[1];
        std::string replacement;
        switch (kind) {
            case 'd':
                replacement = std::to_string(va_arg(args, int));
                break;
            case 's': {
                const char* s = va_arg(args, const char*);
                if (s) replacement = s;
                break;
            }
            case 'S':
                break;
            case 'f': {
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%f", va_arg(args, double));
                replacement = buffer;
                break;
            }
            default:
                (void)va_arg(args, void*);
                break;
        }
        // The number counts conversions, not characters: with "%d-%s", 7 and "x", "{1}" becomes 7
        // and "{2}" becomes x.
        text = replaceStr(text, "{" + std::to_string(++number) + "}", replacement.c_str());
        // A "%" that ends the format has the terminator behind it; stepping over that would carry
        // the loop past the end of the string.
        if (kind == '\0') break;
        ++p;
    }
    va_end(args);
    return text;
}

std::string LangUtil::replaceStr(std::string text, const std::string& from, const char* to) {
    if (from.empty()) return text;
    size_t at = text.find(from);
    if (at == std::string::npos) return text;
    return text.replace(at, from.size(), to ? to : "");
}
