#pragma once

#include "BaseWidget.h"
#include "ChessModel.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine

class Chess;
// The click callback: a member function of the target taking the piece.
using SEL_ChessClick = void (engine::Ref::*)(Chess*);
template <class T>
SEL_ChessClick chessClickSelector(void (T::*f)(Chess*)) {
    return static_cast<SEL_ChessClick>(f);
}

// The piece widget of the replay viewer and the placement editor: the tree
// "Hall/LobbyLayer/Chess.ExportJson" (the piece button "m_btnChess" with the
// piece picture "m_pItem") in the widget's content child. The button carries
// the piece's place; a touch on it tells the click target.
//
// Threads: main thread only.
class Chess : public BaseWidget {
public:
    static Chess* create();
    bool init() override;

    // Keeps the model and shows it: a code outside 1 to 12 hides the piece
    // and turns its touch off.
    void setData(const ChessModel& model);
    const ChessModel& getData() const { return m_model; }
    // Places the piece button at the point (the board panel's coordinates).
    void setPos(const engine::Point& point);
    engine::Point getPos() const;
    // The target is not retained; it outlives the piece (its screen).
    void setTarget(engine::Ref* target, SEL_ChessClick callback);

    engine::Button* getButton() const { return m_btnChess; }
    engine::ImageView* getItem() const { return m_pItem; }

protected:
    Chess() = default;
    void onClick(engine::Ref* sender, engine::TouchEventType type);

private:
    ChessModel m_model;
    engine::Widget* m_pRoot = nullptr;       // the tree, in the content child
    engine::Button* m_btnChess = nullptr;    // in the tree
    engine::ImageView* m_pItem = nullptr;    // in the tree
    engine::Ref* m_pTarget = nullptr;        // not owned
    SEL_ChessClick m_callback = nullptr;
};
