#pragma once

#include "ChessSideColors.h"

// Sets the colours of the two sides in the global client state for one test and puts the previous ones back.
class ScopedOwnColor {
public:
    ScopedOwnColor(int own, int other)
        : m_saved(chessSideColors()) {
        chessSideColors().mine = own;
        chessSideColors().other = other;
    }
    ~ScopedOwnColor() { chessSideColors() = m_saved; }
    ScopedOwnColor(const ScopedOwnColor&) = delete;
    ScopedOwnColor& operator=(const ScopedOwnColor&) = delete;

private:
    ChessSideColors m_saved;
};
