#pragma once

#include <vector>

#include "ChessBorad.h"
#include "ChessCoord.h"
#include "IGameLayer.h"
#include "Ref.h"

// The game screen's side of the board as the screen plays it: its own board
// changes at once when the controller reports a move, a placement or a flag,
// the view animates the move, and the view's move-done callback redraws the
// view from the screen's board.
class BoardScreen : public engine::Ref, public IGameLayer {
public:
    using Board = tagChessItem[kBoardWidth][kBoardHeight];

    void attach(ChessBorad* view) {
        m_view = view;
        view->setTarget(this, nullptr, static_cast<engine::SEL_CallFunc>(&BoardScreen::onMoveDone));
    }

    void setUserAction(ChessPoint from, ChessPoint to, ChessAction outcome, tagChessItem survivor,
                       std::vector<ChessPoint> path) override {
        m_view->clearChessState();
        if (outcome < CHESS_ACTION_MOVE || outcome > CHESS_ACTION_BOTH_REMOVED) return;
        model[from.x][from.y] = tagChessItem{0, 0, 0};
        model[to.x][to.y] = survivor;
        m_view->actionMove(from, to, path, outcome);
    }
    void showChess(int x, int y, int code) override {
        if (!ChessCoord::isOnBoard(x, y) || model[x][y].state == CELL_EMPTY) return;
        model[x][y].code = static_cast<unsigned char>(code);
        updateChessBorad();
    }
    void setPlacement(std::vector<tagChessItem> cells, std::vector<ChessPoint> points) override {
        m_view->setPlacement(cells, points, model);
        updateChessBorad();
    }

    void updateChessBorad() {
        m_view->setChess(model);
        m_view->updateChessEntity();
    }
    void onMoveDone() {
        ++movesDone;
        updateChessBorad();
    }

    Board model = {};
    int movesDone = 0;

private:
    ChessBorad* m_view = nullptr;  // owned by the scene
};
