/*
 * Searches, copies and duplicates C strings; some of the searches pass over matches inside quotes.
 * Those walk the text once with a Quotes state that begins outside, so they must be handed the
 * start of the text and not a point inside a quoted part. The copying and duplicating functions
 * settle the source length through lengthOf, and the variants that stop at a character find it
 * first and pass on the span before it.
 */
#include "HtmlStrings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace tervo {
namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool same(char a, char b, bool caseSensitive) {
    return caseSensitive ? a == b : lower(a) == lower(b);
}

// The quote states as the walk passes one character.
struct Quotes {
    bool single = false;
    bool dbl = false;
    // Both marks count independently, so an apostrophe inside double quotes also flips the single
    // state: in "it's"> the > still has single on and is not outside.
    void pass(char c) {
        if (c == '\'') single = !single;
        if (c == '"') dbl = !dbl;
    }
    bool outside() const { return !single && !dbl; }
};

bool startsWith(const char* text, const char* str, bool caseSensitive) {
    // An empty str would match anywhere, which is why the callers reject it beforehand; the test
    // of *text ends the walk when the text is shorter than str.
    for (; *str; ++text, ++str)
        if (!*text || !same(*text, *str, caseSensitive)) return false;
    return true;
}

int lengthOf(const char* src, int length) {
    if (length >= 0) {
        // Never past the NUL, whatever the caller says.
        const void* nul = std::memchr(src, 0, static_cast<size_t>(length));
        return nul ? static_cast<int>(static_cast<const char*>(nul) - src) : length;
    }
    return static_cast<int>(std::strlen(src));
}

}  // namespace

const char* strnchr(const char* data, int n, char ch) {
    // Does not stop at a NUL, so data needs n readable bytes unless ch comes earlier.
    if (!data) return nullptr;
    for (int i = 0; i < n; ++i)
        if (data[i] == ch) return data + i;
    return nullptr;
}

const char* findFirstUnquotedChar(const char* text, char ch) {
    if (!text) return nullptr;
    Quotes q;
    for (const char* p = text; *p; ++p) {
        // Tested before the mark is passed, so an opening quote can itself be found while its
        // closing one cannot: searching a'b' for ' gives index 1.
        if (*p == ch && q.outside()) return p;
        q.pass(*p);
    }
    return nullptr;
}

const char* findFirstUnquotedChars(const char* text, const char* chars, int n, bool caseSensitive) {
    if (!text || !chars) return nullptr;
    Quotes q;
    for (const char* p = text; *p; ++p) {
        if (q.outside())
            for (int i = 0; i < n && chars[i]; ++i)
                if (same(*p, chars[i], caseSensitive)) return p;
        q.pass(*p);
    }
    return nullptr;
}

const char* findFirstUnquotedStr(const char* text, const char* str, bool caseSensitive) {
    if (!text || !str || !*str) return nullptr;
    Quotes q;
    for (const char* p = text; *p; ++p) {
        if (q.outside() && startsWith(p, str, caseSensitive)) return p;
        q.pass(*p);
    }
    return nullptr;
}

const char* findFirstStr(const char* text, const char* str, bool caseSensitive) {
    if (!text || !str || !*str) return nullptr;
    for (const char* p = text; *p; ++p)
        if (startsWith(p, str, caseSensitive)) return p;
    return nullptr;
}

int copyStr(char* dst, int n, const char* src, int srcLength) {
    if (!dst || n <= 0) return 0;
    int count = src ? lengthOf(src, srcLength) : 0;
    // With n = 4, abcdef is cut to abcd and the NUL goes to dst[4], hence the n + 1 bytes.
    if (count > n) count = n;
    if (count > 0) std::memcpy(dst, src, static_cast<size_t>(count));
    dst[count] = '\0';
    return count;
}

int copyStrUtill(char* dst, int n, const char* src, char ch, bool unquoted) {
    if (!dst || n <= 0) return 0;
    dst[0] = '\0';
    if (!src) return 0;
    const char* end = unquoted ? findFirstUnquotedChar(src, ch) : std::strchr(src, ch);
    if (!end || end == src) return 0;
    return copyStr(dst, n, src, static_cast<int>(end - src));
}

char* duplicateStr(const char* src, int length, const char* prefix) {
    if (!src) return nullptr;
    size_t head = prefix ? std::strlen(prefix) : 0;
    size_t body = static_cast<size_t>(lengthOf(src, length));
    char* copy = static_cast<char*>(std::malloc(head + body + 1));
    if (!copy) return nullptr;
    if (head) std::memcpy(copy, prefix, head);
    std::memcpy(copy + head, src, body);
    copy[head + body] = '\0';
    return copy;
}

char* duplicateStrUtill(const char* src, char ch, bool unquoted) {
    if (!src) return nullptr;
    const char* end = unquoted ? findFirstUnquotedChar(src, ch) : std::strchr(src, ch);
    if (!end || end == src) return nullptr;
    return duplicateStr(src, static_cast<int>(end - src));
}

char* duplicateStrAndUnquote(const char* src, int length, const char* prefix) {
    if (!src) return nullptr;
    // Turns -1 into a real count, so src[n - 1] is the last character: 'a' has n = 3 and yields
    // one character from src + 1, while a lone quote mark is kept.
    int n = lengthOf(src, length);
    if (n >= 2 && (src[0] == '"' || src[0] == '\'') && src[n - 1] == src[0])
        return duplicateStr(src + 1, n - 2, prefix);
    return duplicateStr(src, n, prefix);
}

void freeDuplicatedStr(char* p) {
    std::free(p);
}

void skipSpaceChars(char*& p) {
    while (p && *p && std::isspace(static_cast<unsigned char>(*p))) ++p;
}

void skipSpaceChars(const char*& p) {
    while (p && *p && std::isspace(static_cast<unsigned char>(*p))) ++p;
}

}  // namespace tervo
