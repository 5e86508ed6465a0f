#pragma once

#include <map>
#include <string>

#include "ChessSideColors.h"

// The client state that every screen shares, held in the one global g_lobby: the piece
// colours of the two sides (1 blue, 2 red) and the sound map (sound id to file). The game controller sets them from the own camp
// when a game is entered or resumed; the rules, the board and the screens read them.
//
// Main thread only: nothing here is locked, and producers on other threads never touch it.
class GlobalValue {
public:
    GlobalValue();
    virtual ~GlobalValue();
    GlobalValue(const GlobalValue&) = delete;
    GlobalValue& operator=(const GlobalValue&) = delete;

    int getMyChessColor() const { return chessSideColors().mine; }
    void setMyChessColor(int color) { chessSideColors().mine = color; }
    int getOtherChessColor() const { return chessSideColors().other; }
    void setOtherChessColor(int color) { chessSideColors().other = color; }
    std::map<int, std::string> getSoundMap() const { return m_soundMap; }
    void setSoundMap(std::map<int, std::string> soundMap) { m_soundMap = std::move(soundMap); }

private:
    // Filled by CVSound::initGameSound; the base screen hands it to the player.
    std::map<int, std::string> m_soundMap;
};

extern GlobalValue g_lobby;
