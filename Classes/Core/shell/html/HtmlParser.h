#pragma once

#include <cstdio>

#include "MemBuffer.h"

namespace tervo {

enum HtmlNodeType {
    NODE_NULL = 0,  // the end of the list
    NODE_START_TAG = 1,
    NODE_END_TAG = 2,
    NODE_CONTENT = 3,  // text, also CDATA
    NODE_REMARKS = 4,  // a comment
    NODE_UNKNOWN = 5,  // a node just appended, before its type is set
};

enum HtmlNodeFlag {
    FLAG_SELF_CLOSING_TAG = 1,  // the tag ends with "/>"
    FLAG_CDATA_BLOCK = 2,       // the content came from a CDATA section
    FLAG_NEED_FREE_TEXT = 4,    // the node owns its text
};

enum HtmlAttributeFlag {
    FLAG_NEED_FREE_NAME = 1,
    FLAG_NEED_FREE_VALUE = 2,
};

// The tag numbers the parser itself knows (special tags, whose bodies are
// not searched for tags) and those of the default tag identification.
enum HtmlTagType {
    TAG_SCRIPT = 1,
    TAG_STYLE = 2,
    TAG_TEXTAREA = 3,
    TAG_A = 11,
    TAG_BODY = 27,
    TAG_BR = 28,
    TAG_FONT = 51,
    TAG_FRAME = 54,
    TAG_IFRAME = 68,
    TAG_IMG = 69,
    TAG_META = 82,
    TAG_TITLE = 118,
};

struct HtmlAttribute {
    char* name;
    char* value;  // null for an attribute without "="
    int flags;
};

struct HtmlNode {
    HtmlNodeType type;
    int tagType;       // 0 for unknown tags and end tags outside the special tags
    char tagName[16];  // at most 15 characters
    char* text;        // content or comment text; a start tag's raw attribute text
    int attributeCount;
    MemBuffer* attributes;  // of HtmlAttribute, made with the first attribute
    int flags;
    void* pUser;  // always null
};

// A small tolerant HTML tokenizer: a flat list of nodes (no tree) followed by
// a final node of type NODE_NULL. Any text is accepted: the walk moves on at
// every step, reads nothing past the end of the text, and never recurses.
//
// Threads: one parser per thread.
class HtmlParser {
public:
    HtmlParser() = default;
    HtmlParser(const HtmlParser&) = delete;
    HtmlParser& operator=(const HtmlParser&) = delete;
    virtual ~HtmlParser();

    // The number of a start tag's name (the table above), 0 otherwise.
    virtual int onIdentifyHtmlTag(const char* name, HtmlNodeType type);
    // Parses the attributes of nodes of known tags.
    virtual void onParseAttributes(HtmlNode* node);
    // False ends the parsing.
    virtual bool onNodeReady(HtmlNode* node);

    // Replaces the node list with the nodes of the text.
    void parseHtml(const char* html, bool parseAttributes = true);
    // Without the final node.
    int getHtmlNodeCount() const;
    // Index getHtmlNodeCount() is the final node; null outside.
    HtmlNode* getHtmlNode(int i) const;

    static const HtmlAttribute* getAttribute(const HtmlNode* node, unsigned i);
    // The first attribute of that name (without regard to case).
    static const HtmlAttribute* getAttribute(const HtmlNode* node, const char* name);
    // The default when there is no such attribute; null for one without value.
    static const char* getAttributeStringValue(const HtmlNode* node, const char* name,
                                               const char* defaultValue = nullptr);
    static int getAttributeIntValue(const HtmlNode* node, const char* name, int defaultValue = 0);

    void parseAttributes(HtmlNode* node);
    static void parseExtraAttributes(const char* text, HtmlNode* node,
                                     const char* prefix = nullptr);

    static void cleanHtmlNode(HtmlNode* node);
    void cleanHtmlNodes();
    static void cloneHtmlNode(const HtmlNode* from, HtmlNode* to);

    void outputHtml(MemBuffer& buffer, bool append = false) const;
    void dumpHtmlNodes(FILE* out = stdout) const;

private:
    // Appends a node of type NODE_UNKNOWN and answers it (valid until the next
    // append).
    HtmlNode* newHtmlNode();
    // A content or comment node of the text [begin, end); answers onNodeReady.
    bool addTextNode(HtmlNodeType type, const char* begin, const char* end, int flags = 0);
    // A tag node from the text between "<" and ">"; answers onNodeReady and
    // the special tag it opens (0 for none).
    bool addTagNode(const char* begin, const char* end, bool parseAttributes, int* special);
    void appendFinalNode();

    MemBuffer m_HtmlNodes;
};

}  // namespace tervo
