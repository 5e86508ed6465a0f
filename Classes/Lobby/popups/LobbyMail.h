#pragma once

#include "PopupLayer.h"
#include "RankMatchRecords.h"
#include "TableView.h"
#include "Widget.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The lobby's mail pop-up (tag 205): one row per mail of the list the base
// screen keeps in g_lobby, each with its date, text and delete button.
// Deleting asks the game manager to delete that mail; the base screen then
// asks for the list again, and the new list (event 202, forwarded by the
// lobby to onGameEvent) reloads the rows. Closing it clears the
// show-mail-count flag of g_lobby.
//
// Touches: the pop-up at -205, swallowing; its table view at -206.
// Threads: main thread only.
class LobbyMail : public PopupLayer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate {
public:
    static LobbyMail* create();
    bool init() override;

    void onGameEvent(int arg, int eventId, void* data);
    void updateMails();

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void onDeleteCallBack(engine::Node* row);
    void onClickClose(engine::Ref* sender, engine::TouchEventType type);

    engine::TableView* getTableView() const { return m_pTableView; }

protected:
    void onTouchOutside() override;

private:
    LobbyMail() = default;
    void close();

    engine::Text* m_pLabTips = nullptr;         // in the tree
    engine::TableView* m_pTableView = nullptr;  // a child
    GameMailList m_mails;  // the list of g_lobby at the last reload
};
