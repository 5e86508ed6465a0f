#include "GameLayer.h"

#include "CGameLogic.h"
#include "Game.h"
#include "PlayBackLayer.h"

void GameLayer::playCurrGameOfChess() {
    CGameLogic* logic = g_game.getLogic();
    const std::string name = logic ? logic->lastReplayFile() : std::string();
    if (name.empty()) {
        notice("STR_PLAY_CURR_FILE_ERROR");
        return;
    }
    PlayBackLayer* viewer = PlayBackLayer::create();
    if (!viewer) return;
    // Back closes the viewer: there is no list to go back to at the table.
    viewer->setBackToList(false);
    addChild(viewer, kTagPlayBack, kTagPlayBack);
    viewer->playAuto(name);
    pushStack(kTagPlayBack);
    // The leave below keeps this screen; the controller clears the flag once
    // the table confirms it.
    m_bReplayRequested = true;
    logic->reqLeaveTable(false);
}
