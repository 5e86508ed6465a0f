#pragma once

#include <string>

#include "BaseWidget.h"
#include "Widget.h"

class SetPlacement;
namespace engine {
class Button;
class ImageView;
class NumberLabel;
class Text;
}  // namespace engine

// One row of the placement editor's list: its number, the placement's name
// and the default mark. A touch that ends on the row picks it in the editor.
//
// Threads: main thread only.
class PlacementItem : public BaseWidget {
public:
    static PlacementItem* create();
    bool init() override;

    // Not retained: the editor holds the list that holds the row.
    void setEditor(SetPlacement* editor) { m_pEditor = editor; }
    void setData(int position, std::string name, bool isDefault);
    void refreshNormalState(bool isDefault);
    // The current-row flag, shown as the button's highlighted look.
    void check(bool current);

    int getPosition() const { return m_nPosition; }
    bool isCurrent() const { return m_bCurrent; }
    bool isDefaultShown() const;
    engine::Button* getButton() const { return m_btnItem; }
    std::string getName() const;

protected:
    PlacementItem() = default;
    void onClick(engine::Ref* sender, engine::TouchEventType type);

private:
    engine::Button* m_btnItem = nullptr;         // in the tree
    engine::ImageView* m_pImgNormal = nullptr;   // in the tree
    engine::Text* m_pLabName = nullptr;          // in the tree
    engine::NumberLabel* m_atlIndex = nullptr;   // in the tree
    SetPlacement* m_pEditor = nullptr;           // not owned
    int m_nPosition = -1;
    bool m_bCurrent = false;
};
