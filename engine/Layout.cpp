/*
 * Builds an empty panel, autoreleased, which the caller must retain to keep.
 */
#include "Layout.h"

namespace engine {

Layout* Layout::create() {
    auto* layout = new Layout();
    layout->init();
    layout->autorelease();
    return layout;
}

}  // namespace engine
