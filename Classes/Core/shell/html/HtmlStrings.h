#pragma once

// Small C-string functions of the HTML parser that know about quoted text.
// "Outside quotes" is counted from the start of the text: every single quote
// mark flips a single-quote state and every double quote mark a double-quote
// state, each on its own; a character is outside quotes when both are off.
// Case-insensitive comparisons compare lower-case forms. Every function
// accepts null texts (and answers null or 0 for them). Lengths of -1 mean "up
// to the NUL". Duplicated texts are malloc'ed: free them with
// freeDuplicatedStr.

namespace tervo {

const char* strnchr(const char* data, int n, char ch);
const char* findFirstUnquotedChar(const char* text, char ch);
const char* findFirstUnquotedChars(const char* text, const char* chars, int n, bool caseSensitive);
const char* findFirstUnquotedStr(const char* text, const char* str, bool caseSensitive);
const char* findFirstStr(const char* text, const char* str, bool caseSensitive);

// dst holds at least n + 1 bytes. Answers the count copied.
int copyStr(char* dst, int n, const char* src, int srcLength = -1);
int copyStrUtill(char* dst, int n, const char* src, char ch, bool unquoted);

char* duplicateStr(const char* src, int length = -1, const char* prefix = nullptr);
// Null when ch is missing or the first character.
char* duplicateStrUtill(const char* src, char ch, bool unquoted);
// As duplicateStr, but a text of two or more characters that begins and ends
// with the same quote mark loses both.
char* duplicateStrAndUnquote(const char* src, int length = -1, const char* prefix = nullptr);
void freeDuplicatedStr(char* p);

void skipSpaceChars(char*& p);
void skipSpaceChars(const char*& p);

}  // namespace tervo
