#pragma once

#include "Geometry.h"
#include "ScrollView.h"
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

// The grid of the grid pop-ups: a vertical scroll view as wide as the box
// and `shorter` units less high, its left edge at the box's and its bottom
// `raised` units above the box's, added to the pop-up with z order 102 and
// tag 202, taking touches at the priority. Its container is as wide as the
// box and `height` high.
engine::ScrollView* addPopupGrid(engine::Node* popup, const engine::Node* box, float height,
                                 float shorter, float raised, int touchPriority);
