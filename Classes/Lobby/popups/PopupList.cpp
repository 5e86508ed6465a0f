/*
 * Builds the table view, the rows and the scroll grid that list and grid pop-ups share, and
 * attaches each to the parent it is given. Rows are found again by tag, which ties addPopupRow to
 * popupRowCell in the header.
 */
#include "PopupList.h"

namespace {

constexpr int kListZ = 10;
constexpr int kGridZ = 102;
constexpr int kGridTag = 202;
const engine::Size kListSize(520, 640);
const engine::Point kRowPosition(260, 65);

}  // namespace

// A namespace-level const is private to its source file by default; the extern declaration in the
// included header makes this one visible to the others.
const engine::Size kPopupRowSize(490, 130);

engine::TableView* addPopupList(engine::Node* popup, engine::TableViewDataSource* source,
                                engine::TableViewDelegate* delegate, const engine::Point& at,
                                int touchPriority) {
    engine::TableView* list = engine::TableView::create(source, kListSize);
    list->setDelegate(delegate);
    list->setAnchorPoint(engine::Point::ZERO);
    list->setPosition(at);
    list->setDirection(engine::ScrollDirection::VERTICAL);
    list->setVerticalFillOrder(engine::VerticalFillOrder::TOP_DOWN);
    list->setTouchPriority(touchPriority);
    popup->addChild(list, kListZ);
    return list;
}

void addPopupRow(engine::TableViewCell* cell, engine::Node* row) {
    // The cell then stays empty, and popupRowCell reports a null row for it.
    if (!row) return;
    row->setAnchorPoint(engine::Point::ZERO);
    row->setPosition(kRowPosition);
    cell->addChild(row, 0, kPopupRowTag);
}

// The position takes the box's own position as its centre: a box of 500 x 600 at (400, 300) with
// shorter 80 and raised 10 gives a view of 500 x 520 at (150, 10).
engine::ScrollView* addPopupGrid(engine::Node* popup, const engine::Node* box, float height,
                                 float shorter, float raised, int touchPriority) {
    const engine::Size& size = box->getContentSize();
    const engine::Point& at = box->getPosition();
    engine::Node* container = engine::Node::create();
    container->setContentSize(engine::Size(size.width, height));
    engine::ScrollView* grid =
        engine::ScrollView::create(engine::Size(size.width, size.height - shorter), container);
    grid->setDirection(engine::ScrollDirection::VERTICAL);
    grid->setPosition(engine::Point(at.x - size.width / 2, at.y - size.height / 2 + raised));
    grid->setTouchPriority(touchPriority);
    popup->addChild(grid, kGridZ, kGridTag);
    return grid;
}
