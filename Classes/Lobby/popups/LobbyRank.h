#pragma once

#include "PopupLayer.h"
#include "RankMatchRecords.h"
#include "TableView.h"
#include "Widget.h"

class RankItemJRZX;
namespace engine {
class Text;
}

// The lobby's ranking pop-up (tag 201): the coin ranking, the points ranking
// and today's two star players, each a tab, and the player's own place below.
// It shows only what the game manager has cached: opening it or changing tabs
// sends nothing, and an open pop-up keeps the lists it took.
//
// Touches: the pop-up at -201, swallowing; its table view at -202.
// Threads: main thread only.
class LobbyRank : public PopupLayer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate {
public:
    enum Tab { kTabStars = 0, kTabCoins = 1, kTabPoints = 2 };

    static LobbyRank* create();
    bool init() override;
    void onEnter() override;

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void initMyInfo();
    void setItemSelect();

    // "m_btnRankCoins", "m_btnRankPoints" and "m_btnRankMRZX": their tab.
    void onClickTab(engine::Ref* sender, engine::TouchEventType type);
    void onClickClose(engine::Ref* sender, engine::TouchEventType type);

    int getTab() const { return m_nTab; }
    engine::TableView* getTableView() const { return m_pTableView; }
    RankItemJRZX* getStarCard() const { return m_pStarCard; }

private:
    LobbyRank() = default;
    // Shows the tab: the star card or the table with the list.
    void showTab(int tab);

    engine::Widget* m_pSptTopCoins = nullptr;  // all in the tree
    engine::Widget* m_pSptTopPoints = nullptr;
    engine::Widget* m_pSptTopJRZX = nullptr;
    engine::Text* m_pLabMyCoins = nullptr;
    engine::Text* m_pLabMyRank = nullptr;
    engine::Text* m_pLabMyPoints = nullptr;
    engine::Widget* m_pLabTopYXD = nullptr;
    engine::Widget* m_pLabTopDHQ = nullptr;
    RankItemJRZX* m_pStarCard = nullptr;        // a child
    engine::TableView* m_pTableView = nullptr;  // a child
    int m_nTab = kTabCoins;
    RankList m_rankList;
};
