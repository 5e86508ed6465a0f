#pragma once

#include "ChessTypes.h"
#include "Node.h"

namespace engine {
class Sprite;
}

// One piece as the board shows it: a node with six sprites, added in this
// order: the selection light, the background (red, blue or face down), the
// rank picture, the selection frame, the reachable marker and the arrow. The
// frame, the marker, the light and the arrow start hidden. Missing art only
// leaves a sprite without a picture.
//
// Threads: main thread only.
class ChessItem : public engine::Node {
public:
    static ChessItem* create();
    bool init() override;

    // Shows a cell: its colour's background, face down without a rank, or
    // face up with the rank of its code (none for code 0). An empty cell, or
    // one whose values are out of range, shows nothing. Hides the frame and
    // the marker.
    void setValue(tagChessItem value);
    // 0 plain, 1 selected (frame, the light fading in and out once, enlarged), 2 reachable
    // marker, 3 last move (frame, enlarged), 4 to 11 the arrows.
    void setState(int state);

    int getValue() const { return m_value.code; }
    int getMyColor() const { return m_value.color; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    unsigned char getValueId() const { return m_valueId; }
    void setValueId(unsigned char id) { m_valueId = id; }
    MyPoint getMyPoint() const { return m_point; }
    void setMyPoint(MyPoint point) { m_point = point; }
    bool getSelectMark() const { return m_selectMark; }
    void setSelectMark(bool mark) { m_selectMark = mark; }

    // The shown cell and the child sprites, for the board and for tests.
    tagChessItem shownValue() const { return m_value; }
    engine::Sprite* light() const { return m_light; }
    engine::Sprite* background() const { return m_background; }
    engine::Sprite* rank() const { return m_rank; }
    engine::Sprite* frame() const { return m_frame; }
    engine::Sprite* marker() const { return m_marker; }
    engine::Sprite* arrow() const { return m_arrow; }

protected:
    ChessItem() = default;

private:
    tagChessItem m_value{0, 0, 0};
    unsigned char m_valueId = 255;
    MyPoint m_point = kNoChessPoint;
    bool m_selectMark = false;
    float m_width = 0;
    float m_height = 0;
    // Children, owned by the node tree.
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_rank = nullptr;
    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_marker = nullptr;
    engine::Sprite* m_arrow = nullptr;
};
