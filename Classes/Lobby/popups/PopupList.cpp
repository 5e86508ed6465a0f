#include "PopupList.h"

namespace {

constexpr int kListZ = 10;
const engine::Size kListSize(520, 640);
const engine::Point kRowPosition(260, 65);

}  // namespace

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
    if (!row) return;
    row->setAnchorPoint(engine::Point::ZERO);
    row->setPosition(kRowPosition);
    cell->addChild(row, 0, kPopupRowTag);
}
