#pragma once

#include <map>
#include <string>

// The text table: every text shown to the player, looked up by key. The
// table is an XML file whose root's "tipstr" children give a key ("id") and
// a text ("str"); a text may hold numbered placeholders "{1}", "{2}", ...
// that getStr fills from its arguments.
//
// Threads: main thread only.
class LangUtil {
public:
    // Reads "tips.xml".
    LangUtil();
    // Reads "i18n/<language>/tips.xml", or that of "default" when the
    // language has none.
    explicit LangUtil(std::string language);

    void setLanguage(std::string language);
    // Empties the table and reads the file through the engine's search paths.
    // A missing or malformed file leaves the table empty.
    void addFile(std::string name);

    // Empty for a missing key.
    std::string getStr(std::string key);
    // The key's text with placeholder n filled by conversion n of the
    // format: "%d" an int, "%s" a C text, "%f" a double, "%S" nothing (the
    // placeholder becomes empty, no argument taken); any other conversion
    // skips one argument. Only the first occurrence of each placeholder is
    // filled.
    std::string getStr(std::string key, const char* format, ...);
    // The text with the first occurrence of from replaced by to.
    static std::string replaceStr(std::string text, const std::string& from, const char* to);

private:
    std::map<std::string, std::string> m_strings;
};

// The one text table, made once at start-up and never freed; null until then.
extern LangUtil* g_pLangUtil;
