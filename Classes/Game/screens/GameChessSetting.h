#pragma once

#include <map>
#include <vector>

#include "CChessLogic.h"
#include "ChessTypes.h"
#include "Geometry.h"
#include "WidgetLayer.h"

class ChessEntity;
class GameLayer;
namespace engine {
class Scale9Sprite;
}

// The piece picker of the placement phase: a tap on an empty cell of the own
// half opens it next to the cell with only the codes that cell may take (the
// flag only in a headquarters, mines only in rows 0 and 1, bombs not in row 5,
// and a mine or bomb forced when exactly enough cells are left for them). A
// touch on a piece chooses it (0.2 s later the screen hears the choice and
// the picker goes); a touch outside it closes it, choosing nothing. It takes
// every touch at priority -124 while it is on stage.
//
// Threads: main thread only.
class GameChessSetting : public engine::WidgetLayer {
public:
    static GameChessSetting* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // Not owned: the screen that adds the picker.
    void regGameLayer(GameLayer* layer) { m_pGameLayer = layer; }
    // Builds the offer for the cell; false when nothing is built (a cell off
    // the own placement area, or no code the cell may take, which is told to
    // the player).
    bool setChess(unsigned char x, unsigned char y, engine::Point cellCentre,
                  std::map<int, int> remaining, const tagChessItem board[kBoardWidth][kBoardHeight],
                  int colour);
    void scheCallBack(float dt);

    // What the tests and the desktop host read: the codes offered, in order,
    // and where (world space) the i-th one is shown.
    const std::vector<int>& getOffered() const { return m_offered; }
    engine::Point getSlotPosition(size_t index) const;
    engine::Scale9Sprite* getBackground() const { return m_pBackground; }
    int getChosenCode() const { return m_nChosen; }

private:
    GameChessSetting() = default;
    // The codes a cell may take, ascending.
    std::vector<int> offerFor(int x, int y, const std::map<int, int>& remaining,
                              const tagChessItem board[kBoardWidth][kBoardHeight]) const;

    GameLayer* m_pGameLayer = nullptr;            // not owned
    engine::Scale9Sprite* m_pBackground = nullptr;  // a child
    std::vector<int> m_offered;
    ChessEntity* m_slots[kChessCodeCount] = {};  // children of the background
    CChessLogic m_logic;
    int m_nChosen = 0;
    int m_nColour = 0;
    int m_nX = 255;
    int m_nY = 255;
};
