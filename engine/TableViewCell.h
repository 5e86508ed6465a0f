#pragma once

#include "Node.h"

namespace engine {

// One row of a table view; the data source fills it. Cells are reused: a
// cell handed back by dequeueCell shows another row after being filled again.
class TableViewCell : public Node {
public:
    static TableViewCell* create();

    unsigned getIdx() const { return m_idx; }
    void setIdx(unsigned idx) { m_idx = idx; }

protected:
    TableViewCell() = default;

private:
    unsigned m_idx = 0;
};

}  // namespace engine
