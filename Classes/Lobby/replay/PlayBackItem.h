#pragma once

#include "BaseWidget.h"
#include "PlayBackModel.h"

class PlayBackLayer;
namespace engine {
class Button;
class Text;
}  // namespace engine

// One row of the replay viewer's list (the tree
// "Hall/LobbyLayer/PlayBackItem.ExportJson"): the date, the opponent and the
// result of one record, a row button that plays it and a delete button.
//
// Threads: main thread only.
class PlayBackItem : public BaseWidget {
public:
    static PlayBackItem* create();
    bool init() override;

    void setData(const PlayBackModel& model);
    const PlayBackModel& getData() const { return m_model; }
    void setIndex(int index) { m_nIndex = index; }
    int getIndex() const { return m_nIndex; }
    // The viewer outlives its rows (they are its list's children).
    void setPlayBackLayer(PlayBackLayer* layer) { m_pLayer = layer; }

    void setLight();
    void unSetLight();
    bool isLight() const;

protected:
    PlayBackItem() = default;
    void onClickItem(engine::Ref* sender, engine::TouchEventType type);
    void onClickDel(engine::Ref* sender, engine::TouchEventType type);

private:
    PlayBackModel m_model;
    int m_nIndex = -1;
    PlayBackLayer* m_pLayer = nullptr;  // not owned
    engine::Text* m_pLabDate = nullptr;
    engine::Text* m_pLabName = nullptr;
    engine::Text* m_pLabResult = nullptr;
    engine::Button* m_pBtnClick = nullptr;
    engine::Button* m_pBtnDel = nullptr;
};
