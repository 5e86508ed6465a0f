/*
 * Maps any head number to a built-in picture, so 23 becomes 1.
 */
#include "HeadNumber.h"

#include "Utils.h"

int shownHeadIndex(int number) {
    if (number < 0) return 0;
    return number >= kBuiltInHeads ? number % 2 : number;
}

int shownHeadIndex(const std::string& text) {
    return shownHeadIndex(string2int(text));
}
