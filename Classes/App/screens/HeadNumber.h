#pragma once

#include <string>

// Head numbers name the built-in head pictures "head_0.png" to "head_19.png".
// One rule holds for every number a screen shows, whether this device stored
// it or a server sent it (profiles, rank rows, seats, player details): a
// number above the last picture becomes its remainder of division by 2, and
// only a negative or unreadable number becomes 0. Which number keeps the
// picture of a screen's own layout is that screen's choice.
//
// Threads: any (pure functions).

constexpr int kBuiltInHeads = 20;

// The head shown for a number.
int shownHeadIndex(int number);
// The head shown for a server's text: the decimal number at its start, 0
// when it does not start with one.
int shownHeadIndex(const std::string& text);
