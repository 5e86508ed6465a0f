#pragma once

#include "Widget.h"

namespace engine {

// A panel: a widget of a fixed size that holds other widgets, optionally
// clipping them (children outside it can then not be touched). Anchored at
// its bottom-left corner.
class Layout : public Widget {
public:
    static Layout* create();

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const { return m_clipping; }
    bool clipsChildren() const override { return m_clipping; }
    std::string getDescription() const override { return "Layout"; }

protected:
    Layout() { setAnchorPoint(Point::ZERO); }

private:
    bool m_clipping = false;
};

}  // namespace engine
