#pragma once

#include <string>
#include <vector>

#include "PopupLayer.h"
#include "Widget.h"
#include "TableView.h"

class GameLayer;

// The dialog that lists the saved placements in use (newest number on top of
// the system placement, which is always the top row "1.") to use one, which
// also makes it the default, or to delete one. Touches at -121 (the table at
// -122), swallowing; a touch outside "m_layBG" closes it.
//
// Threads: main thread only.
class GamePlacement : public PopupLayer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static GamePlacement* create();
    bool init() override;

    // Not owned: the screen the dialog is a child of.
    void regGameLayer(GameLayer* screen) { m_pGameLayer = screen; }
    void initData();

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void onClickSave(engine::Ref* sender, engine::TouchEventType type);
    void onClickDelete(engine::Ref* sender, engine::TouchEventType type);
    void onClickCancel(engine::Ref* sender, engine::TouchEventType type);
    void saveNormalPlace();

    // -1 for an empty name or one not found, 0 for the system placement's
    // name, k for the name of the k-th slot in use.
    static int isExist(std::string name);

    engine::TableView* getTableView() const { return m_pTableView; }
    const std::vector<std::string>& getRowTexts() const { return m_rowTexts; }
    int getSelectedRow() const { return m_nSelected; }
    const std::string& getSelectedName() const { return m_selectedName; }

private:
    GamePlacement() = default;
    bool isSystemRow(int row) const { return row == static_cast<int>(m_rowNames.size()) - 1; }

    GameLayer* m_pGameLayer = nullptr;          // not owned
    engine::TableView* m_pTableView = nullptr;  // a child
    std::vector<std::string> m_rowTexts;
    std::vector<std::string> m_rowNames;
    std::vector<std::string> m_flags;
    int m_nInUse = 0;
    int m_nSelected = -1;
    std::string m_selectedName;
};
