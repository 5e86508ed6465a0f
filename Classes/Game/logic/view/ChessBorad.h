#pragma once

#include <vector>

#include "ChessTypes.h"
#include "Geometry.h"
#include "Layer.h"
#include "Ref.h"

class ChessEntity;

// The hit callback: (the board, the touched cell; (255, 255) outside it, and
// row 12 on the top edge of the upper half, which the screen takes as off the
// board too).
using SEL_ChessHit = void (engine::Ref::*)(engine::Node* board, ChessPoint* cell);

// The board view: 60 piece items on a layer, one per cell (item x * 12 + y),
// a shown board of cells they display, touches turned into cells, marks for
// selected and reachable cells, and the move and swap animations with their
// sounds. Cell (0, 0) is drawn at (66, 126) and (4, 5) at (514, 406); the
// opponent's half is laid out from the top of the visible area, so the gap
// between the halves grows with the screen's height.
//
// While on stage the board takes every touch at priority -112 without
// swallowing it, so other handlers still see it; the cell is worked out when
// the touch ends. The items are made once, at init, and only refreshed.
//
// Threads: main thread only.
class ChessBorad : public engine::Layer {
public:
    static ChessBorad* create();
    ~ChessBorad() override;
    bool init() override;

    // Not retained: the target is the screen that owns the board.
    void setTarget(engine::Ref* target, SEL_ChessHit hit, engine::SEL_CallFunc moveDone);

    engine::Point getChessPos(int x, int y) const;
    ChessEntity* getChessByMark(int x, int y) const;
    // Every item shows its cell of the shown board, stops its actions, moves
    // to its cell's position and becomes visible. A move still animating
    // ends with it: its end effects run after the items are drawn.
    void updateChessEntity();
    // Fills the shown board with a layout (0 to 3; any other changes nothing)
    // and copies it out. The items are not refreshed.
    void initChess(int type, tagChessItem board[kBoardWidth][kBoardHeight]);
    void setPlacementNum(int number) { m_nPlacementNum = number; }
    void setChess(const tagChessItem board[kBoardWidth][kBoardHeight]);
    void cleanChess();
    // Writes cells[i] at points[i], then copies the shown board out.
    void setPlacement(const std::vector<tagChessItem>& cells, const std::vector<ChessPoint>& points,
                      tagChessItem board[kBoardWidth][kBoardHeight]);
    void setSelectChess(int x, int y, int state);
    void clearChessState();
    // Clears every mark, then marks each packed cell ((x << 4) | y) reachable.
    void setPointChess(const std::vector<int>& cells);
    // Type 0 animates the swap of two items (0.2 s), then refreshes the board.
    void actionSwapPos(ChessPoint a, ChessPoint b, int type);
    // path: the cells after from, up to and including to (at least one). A
    // move still animating ends first, with its end effects.
    void actionMove(ChessPoint from, ChessPoint to, const std::vector<ChessPoint>& path,
                    int outcome);
    void showItemArrowDirection(ChessPoint a, ChessPoint b);
    // The cell under a point in the engine's coordinates; (255, 255) outside.
    // The top 3 px of the upper half give row 12.
    ChessPoint SwitchTouchPos(const engine::Point& p) const;

    const tagChessItem (*shownBoard() const)[kBoardHeight] { return m_board; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    ChessBorad() = default;
    void scheMoveChess();
    // Ends the running move at once, its item on the target, then runs its
    // end effects.
    void finishMove();
    // A move's end: the done callback, the last-move marks of its start and
    // target, and for an encounter its sound and animation.
    void endMove();
    // What the player sees on a cell now: an arriving mover counts for its
    // target.
    tagChessItem shownAt(ChessPoint cell) const;
    void onSwapArrived();

    engine::Size m_visibleSize;
    engine::Ref* m_pTarget = nullptr;  // not owned
    SEL_ChessHit m_hit = nullptr;
    engine::SEL_CallFunc m_moveDone = nullptr;
    const engine::Point m_origin{66, 126};
    const engine::Point m_corner{514, 406};
    tagChessItem m_board[kBoardWidth][kBoardHeight];
    int m_nPlacementNum = 1;
    // The 60 items, children of the board (which keeps them alive).
    ChessEntity* m_items[kBoardWidth * kBoardHeight] = {};
    std::vector<ChessPoint> m_moveQueue;  // last cell first
    ChessPoint m_moveStart = kNoChessPoint;
    ChessPoint m_moveTarget = kNoChessPoint;
    int m_moveOutcome = 0;
    ChessEntity* m_movingItem = nullptr;
    // From actionMove until the move's end effects begin.
    bool m_bMoving = false;
};
