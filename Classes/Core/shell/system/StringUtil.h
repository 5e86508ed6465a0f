#pragma once

#include <string>
#include <vector>

// Blank removal and splitting for texts from the server and the settings
// store (placement lists, situation notices).
class StringUtil {
public:
    // Removes every blank and tab of the text, not only those at its ends;
    // answers the text.
    static std::string& trim(std::string& text, unsigned pos = 0);

    // An empty text leaves out as it was. Otherwise the text loses its blanks
    // and tabs, out is emptied and gets the pieces between the characters of
    // delimiters: an empty piece between two adjacent delimiters counts, an
    // empty last piece after the final delimiter does not.
    static void split(std::string text, std::string delimiters, std::vector<std::string>& out);
};
