/*
 * Lays out the rows of a data source as cells inside the scroll container, and reports taps on
 * them to the delegate. reloadData builds every row at once; cells of the previous load wait in
 * m_free, where the data source can pick them up through dequeueCell. The table holds one
 * reference to each cell in m_used or m_free, apart from the one its parent holds.
 */
#include "TableView.h"

#include <algorithm>

#include "Layout.h"
#include "TableViewCell.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = new TableView();
    table->init();
    table->m_dataSource = dataSource;
    table->setViewSize(viewSize);
    table->setContainer(Layout::create());
    table->autorelease();
    return table;
}

TableView::~TableView() {
    for (auto& entry : m_used) entry.second->release();
    for (TableViewCell* cell : m_free) cell->release();
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    m_fillOrder = order;
    // Before the first load with rows there is nothing to lay out again.
    if (m_rowCount > 0) reloadData();
}

void TableView::recycleCells() {
    for (auto& entry : m_used) {
        entry.second->removeFromParentAndCleanup(true);
        m_free.push_back(entry.second);  // keeps the reference m_used held
    }
    m_used.clear();
}

TableViewCell* TableView::dequeueCell() {
    if (m_free.empty()) return nullptr;
    TableViewCell* cell = m_free.front();
    m_free.pop_front();
    // Passes the table's reference to the autorelease pool: the cell outlives this call, but the
    // caller must retain it or add it to a parent to keep it.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    auto it = m_used.find(idx);
    return it == m_used.end() ? nullptr : it->second;
}

void TableView::reloadData() {
    // Comes first so that the data source can reuse the old cells while it supplies the new ones.
    recycleCells();
    m_rowCount = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    bool horizontal = getDirection() == ScrollDirection::HORIZONTAL;
    std::vector<Size> sizes;
    float length = 0;
    for (unsigned i = 0; i < m_rowCount; ++i) {
        // All sizes are gathered before any cell is placed, since top-down positions count down
        // from the total height.
        sizes.push_back(m_dataSource->tableCellSizeForIndex(this, i));
        length += horizontal ? sizes.back().width : sizes.back().height;
    }
    const Size& view = getViewSize();
    // The content is never shorter than the view. Two rows of 30 in a view 100 high give an inner
    // height of 100, so top-down puts them at y 70 and 40, and the other order at 0 and 30.
    Size inner = horizontal ? Size(std::max(length, view.width), view.height)
                            : Size(view.width, std::max(length, view.height));
    float cursor = 0;
    for (unsigned i = 0; i < m_rowCount; ++i) {
        TableViewCell* cell = m_dataSource->tableCellAtIndex(this, i);
        float extent = horizontal ? sizes[i].width : sizes[i].height;
        Point at;
        if (horizontal)
            at = Point(cursor, 0);
        else if (m_fillOrder == VerticalFillOrder::TOP_DOWN)
            at = Point(0, inner.height - cursor - extent);
        else
            at = Point(0, cursor);
        cursor += extent;
        // The cursor has already moved on, so a row without a cell leaves a gap of its size.
        if (!cell) continue;
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        cell->setIdx(i);
        cell->setAnchorPoint(Point::ZERO);
        cell->setContentSize(sizes[i]);
        cell->setPosition(at);
        getContainer()->addChild(cell);
        cell->retain();
        if (TableViewCell* old = cellAtIndex(i)) old->release();
        m_used[i] = cell;
    }
    // Also scrolls back to the top, so a reload does not keep the scroll position.
    setInnerContainerSize(inner);
}

void TableView::onTap(const Point& worldPoint) {
    if (!m_delegate) return;
    for (auto& entry : m_used) {
        TableViewCell* cell = entry.second;
        Point local = cell->convertToNodeSpace(worldPoint);
        const Size& size = cell->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) {
            // The delegate may reload the table from inside the call. The extra reference keeps
            // the cell alive until it returns, and the loop is left straight after because m_used
            // may have changed.
            cell->retain();
            m_delegate->tableCellTouched(this, cell);
            cell->release();
            return;
        }
    }
}

}  // namespace engine
