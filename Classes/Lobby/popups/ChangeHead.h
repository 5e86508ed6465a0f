#pragma once

#include <map>

#include "PopupLayer.h"
#include "Ref.h"
#include "Widget.h"

class ChangeHeadItem;
namespace engine {
class ScrollView;
}

// The head picker of the profile: a scrolling grid, three to a row, of the
// 20 built-in heads with the stored one marked. OK hands the picker to the
// target (the profile, which asks for the change); Cancel and Close just
// close it.
//
// Touches: at -206, swallowing; its scroll view at -207.
// Threads: main thread only.
class ChangeHead : public PopupLayer {
public:
    static ChangeHead* create();
    bool init() override;

    void setTarget(engine::Ref* target, engine::SEL_CallFuncN callback);
    void onHeadSelect(engine::Node* cell);
    int getSelectedIndex() const { return m_nSelectIndex; }
    ChangeHeadItem* getHeadItem(int index) const;
    engine::ScrollView* getScrollView() const { return m_pScrollView; }

    void onClickOK(engine::Ref* sender, engine::TouchEventType type);
    void onClickCancel(engine::Ref* sender, engine::TouchEventType type);

private:
    ChangeHead() = default;
    void buildGrid();

    engine::Widget* m_pSptBG = nullptr;           // in the tree
    engine::ScrollView* m_pScrollView = nullptr;  // a child
    std::map<int, ChangeHeadItem*> m_heads;       // in the scroll view
    int m_nHeadCount = 20;
    int m_nSelectIndex = 0;
    engine::Ref* m_pTarget = nullptr;  // the profile, this picker's parent
    engine::SEL_CallFuncN m_pCallback = nullptr;
};
