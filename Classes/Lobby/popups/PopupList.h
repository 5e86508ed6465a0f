#pragma once

#include "Geometry.h"
#include "TableView.h"
#include "TableViewCell.h"

// The list of the lobby's list pop-ups: a vertical table view of 520 x 640
// filled from the top, its anchor at the origin, placed at the point and
// added to the pop-up with z order 10, taking touches at the priority.
engine::TableView* addPopupList(engine::Node* popup, engine::TableViewDataSource* source,
                                engine::TableViewDelegate* delegate, const engine::Point& at,
                                int touchPriority);

// Rows of 490 x 130; each cell holds one row (tag 110, at (260, 65)).
extern const engine::Size kPopupRowSize;
constexpr int kPopupRowTag = 110;
void addPopupRow(engine::TableViewCell* cell, engine::Node* row);

// A cell for a row of the list: one the list can reuse, else a new one with
// a new Row (Row::create()). The cell's row, or null when none could be made.
template <class Row>
engine::TableViewCell* popupRowCell(engine::TableView* list, Row** row) {
    engine::TableViewCell* cell = list->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        addPopupRow(cell, Row::create());
    }
    *row = dynamic_cast<Row*>(cell->getChildByTag(kPopupRowTag));
    return cell;
}
