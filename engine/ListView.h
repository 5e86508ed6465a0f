#pragma once

#include <vector>

#include "ScrollView.h"

namespace engine {

// A scroll view of items laid out one after the other: from the top down
// (vertical) or from the left (horizontal), with a margin between items.
class ListView : public ScrollView {
public:
    static ListView* create();

    void pushBackCustomItem(Widget* item);
    void removeAllItems();
    const std::vector<Widget*>& getItems() const { return m_items; }
    Widget* getItem(size_t index) const {
        return index < m_items.size() ? m_items[index] : nullptr;
    }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }
    // Lays the items out again (after an item changed its size).
    void refreshView();

    std::string getDescription() const override { return "ListView"; }

private:
    ListView() = default;
    ~ListView() override;
    std::vector<Widget*> m_items;  // retained; children of the container
    float m_margin = 0;
};

}  // namespace engine
