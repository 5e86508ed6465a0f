#pragma once

#include <string>

namespace Json {
class Value;
}

namespace engine {

class Widget;

// Builds widget trees from UI description files (our own JSON format, see
// engine/README.md). A file that is missing or not a description gives null
// with a log line; a member of the wrong kind keeps its default and an
// unknown widget kind becomes a plain widget, each with a log line; missing
// art never stops the tree from being built.
class WidgetReader {
public:
    // Looked up through the search paths; the tree is autoreleased.
    static Widget* widgetFromFile(const std::string& file);
    // The same from a description's text; `source` names it in log lines.
    static Widget* widgetFromText(const std::string& text, const std::string& source);
    // Forgets the parsed files: the next read of each reads it again.
    static void clearCache();
};

}  // namespace engine
