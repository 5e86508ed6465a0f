/*
 * Splits an HTML text into a flat list of nodes (start tags, end tags, content, remarks) and can
 * write the list out again. parseHtml scans the text once and passes stretches of it to
 * addTextNode and addTagNode, which append records to the m_HtmlNodes buffer; a NODE_NULL record
 * closes the list. No tree is built and tags are not paired. The records are plain bytes in the
 * buffer, so texts and attributes they own are released through flags in cleanHtmlNode, not by
 * destructors.
 */
#include "HtmlParser.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "HtmlStrings.h"

namespace tervo {
namespace {

// Texts longer than this are not parsed (sizes stay well inside 32 bits).
constexpr size_t kMaxHtmlLength = 1u << 28;

// The shared texts of content nodes that are one line break only.
char kLF[] = "\n";
char kCR[] = "\r";
char kCRLF[] = "\r\n";

struct TagNumber {
    const char* name;
    int number;
};

// The body of these tags is taken as one content node, so a "<" inside a script starts no tag.
const TagNumber kSpecialTags[] = {
    {"SCRIPT", TAG_SCRIPT}, {"STYLE", TAG_STYLE}, {"TEXTAREA", TAG_TEXTAREA}};
const TagNumber kKnownTags[] = {{"A", TAG_A},           {"IMG", TAG_IMG},     {"META", TAG_META},
                                {"BODY", TAG_BODY},     {"TITLE", TAG_TITLE}, {"FRAME", TAG_FRAME},
                                {"IFRAME", TAG_IFRAME}, {"FONT", TAG_FONT},   {"BR", TAG_BR}};
// The text that ends each special tag's body, by tag number.
const char* closingOf(int special) {
    switch (special) {
        case TAG_SCRIPT:
            return "</script>";
        case TAG_STYLE:
            return "</style>";
        case TAG_TEXTAREA:
            return "</textarea>";
    }
    return nullptr;
}

// The cast matters for bytes above 127, as in UTF-8 text: where char is signed they are negative,
// and isspace is undefined for such values.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool equalsNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // The loop stops at the end of the shorter text, so equality here means that both ended: "B"
    // against "BR" compares the terminator with "R" and fails.
    return *a == *b;
}

template <size_t N>
int lookUp(const TagNumber (&table)[N], const char* name) {
    for (const TagNumber& entry : table)
        if (equalsNoCase(entry.name, name)) return entry.number;
    // 0 means that the name is not in the table, and the callers test for it.
    return 0;
}

bool startsWithNoCase(const char* text, const char* prefix) {
    // A text that ends before the prefix fails at its terminator, so nothing behind it is read.
    for (; *prefix; ++text, ++prefix)
        if (!*text || std::tolower(static_cast<unsigned char>(*text)) !=
                          std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

// The address is worked out from the buffer's current data at each call, so a node is best fetched
// again after the list has grown.
HtmlNode* nodeAt(const MemBuffer& buffer, int i) {
    return static_cast<HtmlNode*>(buffer.getData()) + i;
}

}  // namespace

// The buffer knows nothing of the strings and attribute buffers its records point to, so they are
// released here first.
HtmlParser::~HtmlParser() {
    cleanHtmlNodes();
}

// End tags get 0 here, so "</font>" carries no tag number. The special tags do not come this way,
// because addTagNode looks them up first.
int HtmlParser::onIdentifyHtmlTag(const char* name, HtmlNodeType type) {
    return type == NODE_START_TAG ? lookUp(kKnownTags, name) : 0;
}

void HtmlParser::onParseAttributes(HtmlNode* node) {
    // An unrecognised tag keeps its attributes as raw text in node->text; parseAttributes can
    // still split them later.
    if (node->tagType != 0) parseAttributes(node);
}

// The answer travels back through addTextNode or addTagNode into parseHtml, where false ends the
// scan.
bool HtmlParser::onNodeReady(HtmlNode*) {
    return true;
}

// The record starts out zeroed, so its text and attributes are null and its flags clear;
// cleanHtmlNode relies on that for nodes that are never filled further.
HtmlNode* HtmlParser::newHtmlNode() {
    unsigned offset = m_HtmlNodes.appendZeroBytes(sizeof(HtmlNode));
    // A buffer that did not grow by a whole record means the append failed, and the caller gets
    // null.
    if (m_HtmlNodes.getDataSize() < offset + sizeof(HtmlNode)) return nullptr;
    auto* node = reinterpret_cast<HtmlNode*>(static_cast<char*>(m_HtmlNodes.getData()) + offset);
    node->type = NODE_UNKNOWN;
    return node;
}

void HtmlParser::appendFinalNode() {
    if (HtmlNode* node = newHtmlNode()) node->type = NODE_NULL;
}

int HtmlParser::getHtmlNodeCount() const {
    int nodes = static_cast<int>(m_HtmlNodes.getDataSize() / sizeof(HtmlNode));
    // The closing NODE_NULL record is not counted: four records in the buffer make a count of
    // three.
    return nodes > 0 ? nodes - 1 : 0;
}

HtmlNode* HtmlParser::getHtmlNode(int i) const {
    int nodes = static_cast<int>(m_HtmlNodes.getDataSize() / sizeof(HtmlNode));
    // The closing record can be fetched too, so asking for the node behind the last real one gives
    // NODE_NULL and not a null pointer.
    return i >= 0 && i < nodes ? nodeAt(m_HtmlNodes, i) : nullptr;
}

// Takes the characters from begin up to but not including end. A lone line break uses one of the
// shared texts, which must not be freed, so its node goes without FLAG_NEED_FREE_TEXT.
bool HtmlParser::addTextNode(HtmlNodeType type, const char* begin, const char* end, int flags) {
    HtmlNode* node = newHtmlNode();
    if (!node) return false;
    node->type = type;
    node->flags = flags;
    size_t length = static_cast<size_t>(end - begin);
    if (length == 1 && *begin == '\n') {
        node->text = kLF;
    } else if (length == 1 && *begin == '\r') {
        node->text = kCR;
    } else if (length == 2 && begin[0] == '\r' && begin[1] == '\n') {
        node->text = kCRLF;
    } else {
        node->text = duplicateStr(begin, static_cast<int>(length));
        // Added to the flags, not assigned, so that a caller's FLAG_CDATA_BLOCK survives.
        node->flags |= FLAG_NEED_FREE_TEXT;
    }
    return onNodeReady(node);
}

// Takes the text between "<" and ">" apart into name, attribute text and flags. For font
// color="red" the copied name stops at the blank after four characters, node->text becomes
// color="red" and tagName is cut to "font". A number in special tells parseHtml that the body
// behind this tag is to be taken whole.
bool HtmlParser::addTagNode(const char* begin, const char* end, bool parseAttributes,
                            int* special) {
    *special = 0;
    const char* p = begin;
    while (p < end && isSpace(*p)) ++p;
    HtmlNodeType type = NODE_START_TAG;
    if (p < end && *p == '/') {
        type = NODE_END_TAG;
        ++p;
    }
    HtmlNode* node = newHtmlNode();
    if (!node) return false;
    node->type = type;

    // The name: at most 15 characters of the tag text.
    int copied = copyStr(node->tagName, 15, p, static_cast<int>(end - p));
    // Handles "br/", which becomes "br" with the flag set. A full copy of 15 characters may have
    // been cut off in the middle of the tag, so its last character does not prove that the tag
    // ends there.
    if (copied > 0 && copied <= 14 && node->tagName[copied - 1] == '/') {
        node->flags |= FLAG_SELF_CLOSING_TAG;
        node->tagName[--copied] = '\0';
    }
    int nameEnd = 0;
    while (nameEnd < copied && !isSpace(node->tagName[nameEnd]) && node->tagName[nameEnd] != '=')
        ++nameEnd;
    if (nameEnd < copied) {
        // Attributes begin behind the blank, or at the name itself after "=".
        const char* attributes = node->tagName[nameEnd] == '=' ? p : p + nameEnd + 1;
        while (attributes < end && isSpace(*attributes)) ++attributes;
        if (attributes < end) {
            // For "br /" the slash was already cut from the copied name, but the source text still
            // has it; it is a mark and not an attribute, so no text is stored.
            if (end - attributes == 1 && *attributes == '/') {
                node->flags |= FLAG_SELF_CLOSING_TAG;
            } else {
                int length = static_cast<int>(end - attributes);
                if (attributes[length - 1] == '/') {
                    node->flags |= FLAG_SELF_CLOSING_TAG;
                    // The slash is left out of the stored text, so it does not end up in the last
                    // attribute.
                    --length;
                }
                node->text = duplicateStr(attributes, length);
                node->flags |= FLAG_NEED_FREE_TEXT;
            }
        }
        // Cut last, because the code above still reads the character at nameEnd to tell a blank
        // from "=".
        node->tagName[nameEnd] = '\0';
    }

    // Looked up before onIdentifyHtmlTag and for both tag types, so "</script>" gets its number as
    // well; just the start tag reports it in special, since the body follows that one.
    int number = lookUp(kSpecialTags, node->tagName);
    if (number) {
        node->tagType = number;
        if (type == NODE_START_TAG) *special = number;
    } else {
        node->tagType = onIdentifyHtmlTag(node->tagName, type);
    }
    if (type == NODE_START_TAG && node->text && parseAttributes) onParseAttributes(node);
    return onNodeReady(node);
}

// Two pointers drive the scan: p is the cursor and mark the start of the text not yet given to a
// node. Whenever a node is added, mark moves behind it. The nodes of an earlier parse are released
// first, so pointers to them do not outlive this call.
void HtmlParser::parseHtml(const char* html, bool parseAttributes) {
    cleanHtmlNodes();
    // Null, empty and overlong texts leave a list with the closing record alone, which counts as
    // zero nodes.
    if (!html || !*html || std::strlen(html) > kMaxHtmlLength) {
        appendFinalNode();
        return;
    }
    const char* p = html;     // the cursor
    const char* mark = html;  // where the pending text begins
    bool inTag = false, single = false, dbl = false;
    bool go = true;
    // Once a closing "-->" or "]]>" is known to be missing from some point on,
    // it is missing from every later point: not searching again keeps a text
    // of many unclosed openings linear.
    bool noCommentEnd = false, noCdataEnd = false;
    while (go && *p) {
        char c = *p;
        // Quotes count inside a tag only: the ">" in <a title="x>y"> does not end the tag, while
        // the apostrophe of "don't" in plain text opens nothing.
        if (inTag && (c == '\'' || c == '"')) {
            if (c == '\'')
                single = !single;
            else
                dbl = !dbl;
            ++p;
            continue;
        }
        if (inTag && (single || dbl)) {
            ++p;
            continue;
        }
        if (c == '<') {
            // Pending text goes in first to keep the nodes in source order. This also covers a "<"
            // that was never closed: "1 <2 <br>" gives the contents "1 " and "2 " and then the tag
            // br.
            if (mark < p && !(go = addTextNode(NODE_CONTENT, mark, p))) break;
            if (std::strncmp(p, "<!--", 4) == 0 && !noCommentEnd) {
                const char* close = std::strstr(p + 4, "-->");
                noCommentEnd = !close;
                if (close) {
                    go = addTextNode(NODE_REMARKS, p + 4, close);
                    // Continues behind the three characters of the closing mark, with no text
                    // pending.
                    p = mark = close + 3;
                    inTag = single = dbl = false;
                    continue;
                }
            } else if (std::strncmp(p, "<![", 3) == 0 && startsWithNoCase(p + 3, "CDATA") &&
                       !noCdataEnd) {
                // The nine characters of "<![CDATA[" are skipped whatever the ninth is.
                const char* close = p[8] ? std::strstr(p + 9, "]]>") : nullptr;
                noCdataEnd = !close;
                if (close) {
                    // The prefix test has shown eight characters and p[8] is not the terminator,
                    // so p + 9 still lies within the text. The flag lets outputHtml put the CDATA
                    // marks back.
                    go = addTextNode(NODE_CONTENT, p + 9, close, FLAG_CDATA_BLOCK);
                    p = mark = close + 3;
                    inTag = single = dbl = false;
                    continue;
                }
            }
            // A tag begins (also when a comment or CDATA section is not closed).
            ++p;
            mark = p;
            inTag = true;
            single = dbl = false;
            continue;
        }
        if (c == '>') {
            int special = 0;
            // An empty pair "<>" leaves mark at p and adds no node.
            if (mark < p) go = addTagNode(mark, p, parseAttributes, &special);
            ++p;
            mark = p;
            inTag = single = dbl = false;
            if (go && special) {
                // The body of a special tag is content, not searched for tags.
                const char* close = findFirstStr(p, closingOf(special), false);
                // Without a closing tag the body runs to the end of the text.
                const char* bodyEnd = close ? close : p + std::strlen(p);
                if (p < bodyEnd) go = addTextNode(NODE_CONTENT, p, bodyEnd);
                // The cursor stops at the closing tag, not behind it, so the next rounds turn it
                // into an ordinary end tag: "<style>a<b</style>" gives a start tag, the content
                // "a<b" and an end tag.
                p = mark = bodyEnd;
            }
            continue;
        }
        ++p;
    }
    // Text behind the last tag, or a tag cut off by the end of the text: "<b" is kept as the
    // content "b".
    if (go && mark < p) addTextNode(NODE_CONTENT, mark, p);
    // Added after an early stop as well, because getHtmlNodeCount subtracts this record.
    appendFinalNode();
}

const HtmlAttribute* HtmlParser::getAttribute(const HtmlNode* node, unsigned i) {
    if (!node || !node->attributes || i >= static_cast<unsigned>(node->attributeCount))
        return nullptr;
    return static_cast<const HtmlAttribute*>(node->attributes->getData()) + i;
}

// Names are compared without regard to case, and the first of several equal names wins.
const HtmlAttribute* HtmlParser::getAttribute(const HtmlNode* node, const char* name) {
    if (!node || !name) return nullptr;
    for (int i = 0; i < node->attributeCount; ++i) {
        const HtmlAttribute* a = getAttribute(node, static_cast<unsigned>(i));
        if (a && a->name && equalsNoCase(a->name, name)) return a;
    }
    return nullptr;
}

const char* HtmlParser::getAttributeStringValue(const HtmlNode* node, const char* name,
                                                const char* defaultValue) {
    const HtmlAttribute* a = getAttribute(node, name);
    // The default stands in for a missing attribute only. One that is present without a value,
    // such as "nowrap", answers null, so the caller has to check for that.
    return a ? a->value : defaultValue;
}

int HtmlParser::getAttributeIntValue(const HtmlNode* node, const char* name, int defaultValue) {
    const HtmlAttribute* a = getAttribute(node, name);
    // Here the default also covers an attribute without a value; a value that does not begin with
    // a number gives 0.
    return a && a->value ? std::atoi(a->value) : defaultValue;
}

void HtmlParser::parseAttributes(HtmlNode* node) {
    // A node is split at most once: with attributes already present, another call returns without
    // touching them.
    if (!node || node->attributeCount > 0 || node->attributes || !node->text) return;
    // A document type holds no name and value pairs, so its text stays raw.
    if (equalsNoCase(node->tagName, "!DOCTYPE")) return;
    parseExtraAttributes(node->text, node, nullptr);
}

// Works in two passes: the first cuts the text into tokens, the second pairs them up. From color =
// "#ff0000" nowrap come the tokens color, marker, "#ff0000" and nowrap, and so color with a value
// and nowrap without one. Tokens point into text and are copied only in the second pass.
void HtmlParser::parseExtraAttributes(const char* text, HtmlNode* node, const char* prefix) {
    if (!text || !node) return;
    // Tokens in order; a null entry is the marker an "=" leaves.
    struct Token {
        const char* begin;
        int length;
    };
    std::vector<Token> tokens;
    const char* start = nullptr;
    bool single = false, dbl = false;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c == '\'' || c == '"') {
            bool wasInside = single || dbl;
            if (c == '\'')
                single = !single;
            else
                dbl = !dbl;
            if (!start) start = p;
            // A closing quote not followed by white space ends the token.
            if (wasInside && !single && !dbl && p[1] && !isSpace(p[1])) {
                // This separates a="1"b="2" into two attributes although no blank stands between
                // them.
                tokens.push_back({start, static_cast<int>(p + 1 - start)});
                start = nullptr;
            }
            continue;
        }
        // Blanks and "=" inside quotes belong to the token.
        if (single || dbl) continue;
        if (isSpace(c) || c == '=') {
            // Runs of blanks add nothing, since start is null after the first one.
            if (start) tokens.push_back({start, static_cast<int>(p - start)});
            start = nullptr;
            if (c == '=') tokens.push_back({nullptr, 0});
            continue;
        }
        if (!start) start = p;
    }
    // The last token has no delimiter behind it; after an unclosed quote it holds the whole rest
    // of the text.
    if (start) tokens.push_back({start, static_cast<int>(std::strlen(start))});

    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].begin) continue;  // a marker without a name before it
        HtmlAttribute attribute{};
        attribute.name = duplicateStrAndUnquote(tokens[i].begin, tokens[i].length, prefix);
        attribute.flags = FLAG_NEED_FREE_NAME | FLAG_NEED_FREE_VALUE;
        // A value needs a marker and a real token behind the name. In "a==b" the second marker
        // stands where the value would be, so a and b become two attributes without values.
        if (i + 2 < tokens.size() && !tokens[i + 1].begin && tokens[i + 2].begin) {
            attribute.value = duplicateStrAndUnquote(tokens[i + 2].begin, tokens[i + 2].length);
            i += 2;
        }
        // Made for the first attribute, so a text without tokens leaves the pointer null.
        if (!node->attributes) node->attributes = new MemBuffer();
        unsigned before = node->attributes->getDataSize();
        node->attributes->appendData(&attribute, sizeof(attribute));
        // An unchanged size means the record was not stored. cleanHtmlNode would not find its
        // strings then, so they are freed here.
        if (node->attributes->getDataSize() == before) {
            freeDuplicatedStr(attribute.name);
            freeDuplicatedStr(attribute.value);
            break;
        }
    }
    if (node->attributes)
        node->attributeCount =
            static_cast<int>(node->attributes->getDataSize() / sizeof(HtmlAttribute));
}

// Frees what the flags mark as owned; a shared line-break text is merely let go. Pointers, count
// and the text flag are reset, so cleaning the same node again frees nothing twice.
void HtmlParser::cleanHtmlNode(HtmlNode* node) {
    if (!node) return;
    if (node->flags & FLAG_NEED_FREE_TEXT) freeDuplicatedStr(node->text);
    node->text = nullptr;
    node->flags &= ~FLAG_NEED_FREE_TEXT;
    if (node->attributes) {
        int count = static_cast<int>(node->attributes->getDataSize() / sizeof(HtmlAttribute));
        auto* records = static_cast<HtmlAttribute*>(node->attributes->getData());
        for (int i = 0; i < count; ++i) {
            if (records[i].flags & FLAG_NEED_FREE_NAME) freeDuplicatedStr(records[i].name);
            if (records[i].flags & FLAG_NEED_FREE_VALUE) freeDuplicatedStr(records[i].value);
        }
        delete node->attributes;
        node->attributes = nullptr;
    }
    node->attributeCount = 0;
}

void HtmlParser::cleanHtmlNodes() {
    int nodes = static_cast<int>(m_HtmlNodes.getDataSize() / sizeof(HtmlNode));
    // Has to come before the buffer is emptied, since the pointers to the owned strings are stored
    // in it.
    for (int i = 0; i < nodes; ++i) cleanHtmlNode(nodeAt(m_HtmlNodes, i));
    m_HtmlNodes.clean();
}

// The target is overwritten as it stands, so a node that already owns text or attributes must go
// through cleanHtmlNode first. The copy owns all its strings and stays usable after the parser has
// dropped the source node.
void HtmlParser::cloneHtmlNode(const HtmlNode* from, HtmlNode* to) {
    if (!from || !to) return;
    *to = *from;
    // The assignment above copied the source's pointers; without this reset both nodes could free
    // the same memory.
    to->text = nullptr;
    to->attributes = nullptr;
    to->flags &= ~FLAG_NEED_FREE_TEXT;
    if (from->text) {
        to->text = duplicateStr(from->text);
        to->flags |= FLAG_NEED_FREE_TEXT;
    }
    if (from->attributes) {
        to->attributes = new MemBuffer();
        for (int i = 0; i < from->attributeCount; ++i) {
            const HtmlAttribute* a = getAttribute(from, static_cast<unsigned>(i));
            HtmlAttribute copy{duplicateStr(a->name), duplicateStr(a->value),
                               FLAG_NEED_FREE_NAME | FLAG_NEED_FREE_VALUE};
            to->attributes->appendData(&copy, sizeof(copy));
        }
        to->attributeCount =
            static_cast<int>(to->attributes->getDataSize() / sizeof(HtmlAttribute));
    }
}

// Writes the nodes back as HTML. The result can differ from the source in details: split
// attributes are joined by one blank and quoted anew, and a self-closing tag ends in " />".
void HtmlParser::outputHtml(MemBuffer& buffer, bool append) const {
    if (!append) buffer.resetDataSize(0);
    for (int i = 0; i < getHtmlNodeCount(); ++i) {
        const HtmlNode* node = getHtmlNode(i);
        switch (node->type) {
            case NODE_START_TAG:
                buffer.appendText("<", 1, false);
                buffer.appendText(node->tagName, static_cast<unsigned>(-1), false);
                if (node->attributeCount > 0) {
                    for (int a = 0; a < node->attributeCount; ++a) {
                        const HtmlAttribute* attr = getAttribute(node, static_cast<unsigned>(a));
                        buffer.appendText(" ", 1, false);
                        buffer.appendText(attr->name, static_cast<unsigned>(-1), false);
                        if (attr->value) {
                            // A value that contains a double quote is put in single quotes, so say
                            // "hi" comes out as 'say "hi"'.
                            const char* quote = std::strchr(attr->value, '"') ? "'" : "\"";
                            buffer.appendText("=", 1, false);
                            buffer.appendText(quote, 1, false);
                            buffer.appendText(attr->value, static_cast<unsigned>(-1), false);
                            buffer.appendText(quote, 1, false);
                        }
                    }
                } else if (node->text) {
                    // Attributes that were never split are written from the raw text, so unknown
                    // tags keep theirs.
                    buffer.appendText(" ", 1, false);
                    buffer.appendText(node->text, static_cast<unsigned>(-1), false);
                }
                if (node->flags & FLAG_SELF_CLOSING_TAG) buffer.appendText(" /", 2, false);
                buffer.appendText(">", 1, false);
                break;
            case NODE_END_TAG:
                buffer.appendText("</", 2, false);
                buffer.appendText(node->tagName, static_cast<unsigned>(-1), false);
                buffer.appendText(">", 1, false);
                break;
            case NODE_CONTENT:
                if (node->flags & FLAG_CDATA_BLOCK) {
                    buffer.appendText("<![CDATA[", 9, false);
                    buffer.appendText(node->text, static_cast<unsigned>(-1), false);
                    buffer.appendText("]]>", 3, false);
                } else {
                    buffer.appendText(node->text, static_cast<unsigned>(-1), false);
                }
                break;
            case NODE_REMARKS:
                buffer.appendText("<!--", 4, false);
                buffer.appendText(node->text, static_cast<unsigned>(-1), false);
                buffer.appendText("-->", 3, false);
                break;
            default:
                std::fputs("HtmlParser.outputHtmlNode(): NODE_UNKNOWN\n", stderr);
                break;
        }
    }
    // A zero byte behind the text, so the data reads as one C string.
    buffer.require(1);
}

// Prints a numbered line per node for debugging, with the closing record left out, and a second
// line where attributes were split.
void HtmlParser::dumpHtmlNodes(FILE* out) const {
    if (!out) return;
    std::fputs("\r\n-------- begin HtmlParser.dumpHtmlNodes() --------\r\n", out);
    for (int i = 0; i < getHtmlNodeCount(); ++i) {
        const HtmlNode* node = getHtmlNode(i);
        switch (node->type) {
            case NODE_START_TAG:
                std::fprintf(out, "%2d) type: NODE_START_TAG, tagName: %s (%d)", i, node->tagName,
                             node->tagType);
                break;
            case NODE_END_TAG:
                std::fprintf(out, "%2d) type: NODE_END_TAG, tagName: %s (%d)", i, node->tagName,
                             node->tagType);
                break;
            case NODE_CONTENT:
                std::fprintf(out, "%2d) type: NODE_CONTENT", i);
                break;
            case NODE_REMARKS:
                std::fprintf(out, "%2d) type: NODE_REMARKS", i);
                break;
            default:
                std::fprintf(out, "%2d) type: UNKNOWN NODE (type = %d)", i, node->type);
                break;
        }
        // Tags without attribute text have a null text, which must not reach "%s".
        if (node->text) std::fprintf(out, ", text: %s", node->text);
        if (node->flags & FLAG_SELF_CLOSING_TAG) std::fputs(", flags: />", out);
        if (node->flags & FLAG_CDATA_BLOCK) std::fputs(", flags: CDATA", out);
        std::fputs("\r\n", out);
        if (node->attributeCount > 0) {
            std::fputs("    attributes: ", out);
            for (int a = 0; a < node->attributeCount; ++a) {
                const HtmlAttribute* attr = getAttribute(node, static_cast<unsigned>(a));
                if (a > 0) std::fputs(", ", out);
                // An attribute without a value is printed as its bare name.
                if (attr->value)
                    std::fprintf(out, "%s = \"%s\"", attr->name, attr->value);
                else
                    std::fputs(attr->name, out);
            }
            std::fputs("\r\n", out);
        }
    }
    std::fputs("-------- end of HtmlParser.dumpHtmlNodes() --------\r\n", out);
}

}  // namespace tervo
