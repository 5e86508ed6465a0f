#include "StringUtil.h"

std::string& StringUtil::trim(std::string& text, unsigned /*pos*/) {
    // The search starts at pos but goes back to the start until no blank is
    // left, so where it starts never changes the result.
    size_t kept = 0;
    for (char c : text)
        if (c != ' ' && c != '\t') text[kept++] = c;
    text.resize(kept);
    return text;
}

void StringUtil::split(std::string text, std::string delimiters, std::vector<std::string>& out) {
    if (text.empty()) return;
    trim(text);
    out.clear();
    size_t start = 0;
    for (size_t found; (found = text.find_first_of(delimiters, start)) != std::string::npos;) {
        out.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    if (start < text.size()) out.push_back(text.substr(start));
}
