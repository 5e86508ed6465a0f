#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "ChessModel.h"
#include "PlacementModel.h"
#include "Widget.h"

class Chess;
class PlacementItem;
namespace engine {
class ImageView;
class ListView;
}  // namespace engine

// The lobby's placement editor (tag 150 of the lobby): lists the system
// placement and the saved slots in use, shows the one picked on the own half,
// exchanges two picked pieces under the placement rules, saves the result to
// its slot and marks a placement as the default. It shares the game screen's
// placement store (PlacementStore). Leaving or picking another row with
// unsaved changes asks first (a common dialog at z 260). The lobby's back key
// leaves as the close button does (onKeyBack), so it asks too; the editor is
// therefore not on the lobby's pop-up stack, which would drop it unasked.
//
// Threads: main thread only.
class SetPlacement : public BaseView {
public:
    static const int kTag = 150;

    static SetPlacement* create();
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    void initData();
    // One placement from a pieces list (entry n: column n / 6, row n % 6,
    // colour 1); a list that is not a whole piece set gives no pieces.
    static PlacementModel creatPlacement(std::string name, std::string key, int index,
                                         const std::vector<std::string>& codes);

    void selectPlacmentItem(PlacementItem* row, int position);
    void selectChess(Chess* piece);

    void onSavePlacement(engine::Ref* sender, engine::TouchEventType type);
    void onSetNormalPlacement(engine::Ref* sender, engine::TouchEventType type);
    void onBack(engine::Ref* sender, engine::TouchEventType type);
    // The back key, from the lobby: as the close button, without its sound;
    // nothing while a question waits for its answer.
    void onKeyBack();

    // What tests read.
    const std::vector<PlacementModel>& getPlacements() const { return m_placements; }
    const PlacementModel& getCurrent() const { return m_current; }
    const ChessModel& getCell(int col, int row) const { return m_cells[col][row]; }
    // The piece widget shown at a cell, or null.
    Chess* getPieceAt(int col, int row) const;
    bool isChanged() const { return m_bChanged; }
    PlacementItem* getCurrentRow() const { return m_pCurrentRow; }
    PlacementItem* getDefaultRow() const { return m_pDefaultRow; }
    engine::ListView* getListView() const { return m_pListView; }
    static engine::Point cellCentre(int col, int row);

protected:
    SetPlacement() = default;

    void addPlacementItem();
    void checkChange();
    void checkChangeBack();
    // Pending action: leave, after the question about unsaved changes.
    void leave();
    void sureSave(engine::Node* dialog);
    void cancelSave(engine::Node* dialog);
    void onClickPlacement();
    void updatePlacement(int position);
    void checkItem(Chess* piece);
    void swapChess();
    bool checkSwap(const ChessModel& a, const ChessModel& b);
    void clearSelection();
    void savePieces();
    // The list position of the placement with that key, or -1.
    int findByKey(const std::string& key) const;

private:
    std::vector<PlacementModel> m_placements;
    PlacementModel m_current;
    ChessModel m_cells[5][6];
    std::vector<Chess*> m_pieces;  // children of the board panel
    Chess* m_pFirst = nullptr;     // one of m_pieces
    Chess* m_pSecond = nullptr;    // one of m_pieces
    bool m_bSelectFirst = true;
    bool m_bChanged = false;
    int m_nShowRow = 0;
    enum PendingAction { kShowPlacement = 0, kLeave = 1 };
    int m_nPendingAction = kShowPlacement;
    // Rows of the list (which keeps them alive).
    PlacementItem* m_pCurrentRow = nullptr;
    PlacementItem* m_pNewRow = nullptr;
    PlacementItem* m_pDefaultRow = nullptr;
    // Widgets of the tree (found by name; may be null).
    engine::Widget* m_pChess = nullptr;
    engine::ImageView* m_pSptSrc = nullptr;
    engine::ImageView* m_pSptDes = nullptr;
    engine::ListView* m_pListView = nullptr;
};
