/*
 * Holds the frame and design sizes; until a design size is set, the frame size counts as visible.
 */
#include "View.h"

namespace engine {

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    m_designSize = Size(width, height);
    m_policy = policy;
}

Size View::getVisibleSize() const {
    return m_designSize == Size::ZERO ? m_frameSize : m_designSize;
}

}  // namespace engine
