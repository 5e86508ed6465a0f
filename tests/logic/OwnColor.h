#pragma once

#include "GlobalValue.h"

// Sets the colours of the two sides in g_lobby for one test and puts the previous ones back.
class ScopedOwnColor {
public:
    ScopedOwnColor(int own, int other)
        : m_own(g_lobby.getMyChessColor()), m_other(g_lobby.getOtherChessColor()) {
        g_lobby.setMyChessColor(own);
        g_lobby.setOtherChessColor(other);
    }
    ~ScopedOwnColor() {
        g_lobby.setMyChessColor(m_own);
        g_lobby.setOtherChessColor(m_other);
    }
    ScopedOwnColor(const ScopedOwnColor&) = delete;
    ScopedOwnColor& operator=(const ScopedOwnColor&) = delete;

private:
    int m_own;
    int m_other;
};
