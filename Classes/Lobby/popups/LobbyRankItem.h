#pragma once

#include "HeadImage.h"
#include "PopupLayer.h"
#include "RankMatchRecords.h"

namespace engine {
class ImageView;
class NumberLabel;
class Text;
class Widget;
}  // namespace engine

// One row of the ranking pop-up: the place (a medal for the first three),
// the coins or the points, the movement since the last ranking, the head and
// the nickname. Rows take no touches.
//
// Threads: main thread only.
class LobbyRankItem : public PopupLayer {
public:
    static LobbyRankItem* create();
    bool init() override;

    // tab: 1 the coin ranking, otherwise the points ranking.
    void setRankList(const RankMsg& entry, int tab);
    void setRankState(int place);

private:
    LobbyRankItem() = default;

    engine::ImageView* m_pSptRankImg = nullptr;  // all in the tree
    engine::NumberLabel* m_pSptRankNum = nullptr;
    engine::Widget* m_pSptRankCoins = nullptr;
    engine::Widget* m_pSptRankPoints = nullptr;
    engine::Widget* m_pSptUp = nullptr;
    engine::Widget* m_pSptDown = nullptr;
    engine::Widget* m_pSptEqul = nullptr;
    engine::Text* m_pLabCoins = nullptr;
    engine::Text* m_pLabPoints = nullptr;
    engine::Text* m_pLabNickName = nullptr;
    HeadImage m_head;
};
