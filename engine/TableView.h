#pragma once

#include <deque>
#include <map>

#include "ScrollView.h"

namespace engine {

class TableView;
class TableViewCell;

// What a table view shows: the number of rows, the size of a row and the cell
// of a row.
class TableViewDataSource {
public:
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
    virtual Size cellSizeForTable(TableView*) { return Size::ZERO; }
    virtual Size tableCellSizeForIndex(TableView* table, unsigned) {
        return cellSizeForTable(table);
    }
    // A cell for the row: one from dequeueCell when there is one, else a new
    // one. Null leaves the row empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;

protected:
    virtual ~TableViewDataSource() = default;
};

// Hears rows being tapped.
class TableViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;

protected:
    virtual ~TableViewDelegate() = default;
};

enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

// A scroll view of rows from a data source. reloadData asks for every row
// (cells of the last load are offered again through dequeueCell) and places
// them one after the other: from the top down or from the bottom up
// (vertical), or from the left (horizontal). A touch that ends without having
// dragged the view tells the delegate which row it was on. The data source
// and the delegate are not owned.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    TableViewDelegate* getDelegate() const { return m_delegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    void reloadData();
    // A cell no longer in use, or null.
    TableViewCell* dequeueCell();
    // The cell showing the row, or null.
    TableViewCell* cellAtIndex(unsigned idx) const;
    unsigned getRowCount() const { return m_rowCount; }

    std::string getDescription() const override { return "TableView"; }

protected:
    void onTap(const Point& worldPoint) override;

private:
    TableView() = default;
    void recycleCells();

    TableViewDataSource* m_dataSource = nullptr;  // not owned
    TableViewDelegate* m_delegate = nullptr;      // not owned
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BOTTOM_UP;
    std::map<unsigned, TableViewCell*> m_used;  // retained; children of the container
    std::deque<TableViewCell*> m_free;          // retained
    unsigned m_rowCount = 0;
};

}  // namespace engine
