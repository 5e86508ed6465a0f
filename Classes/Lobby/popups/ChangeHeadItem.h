#pragma once

#include "PopupLayer.h"
#include "Ref.h"

namespace engine {
class ImageView;
class Widget;
}  // namespace engine

// One built-in head of the head picker ("head_%d.png" of its index, 0
// included; its tag is the index) with its selection mark. A touch that
// ends on its visible picture calls the target with the cell.
//
// Touches: at -208, without swallowing (the picker's grid still scrolls).
// Threads: main thread only.
class ChangeHeadItem : public PopupLayer {
public:
    static ChangeHeadItem* create(int index);
    bool init() override;

    void setItemSelect(bool selected);
    bool isItemSelected() const;
    void setTarget(engine::Ref* target, engine::SEL_CallFuncN callback);
    int getIndex() const { return m_nIndex; }
    engine::ImageView* getHead() const { return m_pSptHead; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    explicit ChangeHeadItem(int index) : m_nIndex(index) {}
    bool onHead(const engine::Point& worldPoint) const;

    int m_nIndex;
    engine::Widget* m_pSptSelectMask = nullptr;  // in the tree
    engine::ImageView* m_pSptHead = nullptr;     // in the tree
    engine::Ref* m_pTarget = nullptr;            // the picker, which holds the cell
    engine::SEL_CallFuncN m_pCallback = nullptr;
};
