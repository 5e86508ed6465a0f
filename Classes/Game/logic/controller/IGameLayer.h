#pragma once

#include <string>
#include <vector>

#include "ChessTypes.h"
#include "PlayerRecords.h"

// The tips the game screen shows (showGameTips, placementFinish).
enum eGameTips {
    GAME_TIPS_START = 0,
    GAME_TIPS_TIME_OUT = 1,
    GAME_TIPS_REPEATED_MOVE = 2,
    GAME_TIPS_RESULT = 3,
    GAME_TIPS_PLACEMENT_ACCEPTED = 4,  // the own placement is in; the opponent's is awaited
    GAME_TIPS_OTHER_PLACED = 5,
};

// The game screen (layer 100) as the game controller drives it: what the
// controller calls, with the arguments as it passes them, and the three
// flags the two share. View seat 0 is the local player, 1 the opponent;
// cells are local cells. Every operation acts at once; the controller keeps
// no state of the screen's.
//
// The game screen (GameLayer) implements it: the screens sit above the
// controller, which knows them only through this. Every operation does
// nothing unless overridden.
//
// Threads: main thread only.
class IGameLayer {
public:
    virtual ~IGameLayer() = default;

    // Resets the waiting panel for a new table.
    virtual void initGameLayer() {}
    // View seat 0 or 1; larger ones are ignored.
    virtual void setPlayerInfo(int /*viewSeat*/, PlayerInfo* /*player*/) {}
    virtual void clearPlayerInfo(int /*viewSeat*/) {}
    virtual void setPlayerReady(int /*viewSeat*/, bool /*ready*/) {}
    // 0 waiting, 1 placement, 2 playing; seconds -1 is the state's default
    // clock.
    void setGameState(int state, bool animate) { setGameState(state, animate, -1); }
    virtual void setGameState(int /*state*/, bool /*animate*/, int /*seconds*/) {}
    // true: the own placement is sent and locked.
    virtual void setPlacementState(bool /*sent*/) {}
    virtual void setTimer(int /*viewSeat*/, int /*seconds*/) {}
    // mode 1 sets the own count, any other mode adds to it.
    virtual void addTimeOutNum(int /*count*/, int /*mode*/) {}
    virtual void setPeaceTime(int /*count*/, int /*mode*/) {}
    // Writes cells[i] at points[i] into the screen's board.
    virtual void setPlacement(std::vector<tagChessItem> /*cells*/,
                              std::vector<ChessPoint> /*points*/) {}
    virtual void placementFinish(eGameTips /*tip*/) {}
    virtual void showGameTips(eGameTips /*tip*/, int, int) {}
    // The path ends with the target.
    virtual void setUserAction(ChessPoint /*from*/, ChessPoint /*to*/, ChessAction /*outcome*/,
                               tagChessItem /*survivor*/, std::vector<ChessPoint> /*path*/) {}
    virtual void showChess(int /*x*/, int /*y*/, int /*code*/) {}
    virtual void confirmPeace() {}
    // kind 1: the surrender is refused; otherwise the peace offer, for reason 1 to 3.
    virtual void canNotPeaceOrLoss(int /*kind*/, int /*reason*/) {}
    virtual void makeReconnect(const tagChessItem /*board*/[kBoardWidth][kBoardHeight],
                               int /*gameTime*/, int /*steps*/) {}
    // names: the local player's first.
    virtual void showResult(const tagChessItem /*board*/[kBoardWidth][kBoardHeight],
                            int /*isWin*/, int /*resultInfo*/, int /*coins*/,
                            std::string /*names*/[2]) {}
    virtual void resetTotalSteps() {}
    virtual void initTableInfo() {}
    // Looks for a new game (quick start).
    virtual void enterGame() {}
    // A running notice (JunQi::PlaySituation), unparsed.
    virtual void gameMessage(std::string /*bytes*/) {}
    virtual void StartShowChat(int /*viewSeat*/, std::string /*text*/) {}
    virtual void ShowExp(int /*viewSeat*/, int /*number*/) {}

    // Set when the local player enters a table, cleared when the local
    // player leaves without looking for a new game.
    bool m_bSeated = false;
    // Set by the screen before it leaves the table to watch the replay; the
    // controller clears it after the leave answer.
    bool m_bReplayRequested = false;
    // The waiting panel's start: the player pressed start.
    bool m_bStartPressed = false;
};
