#pragma once

#include "Geometry.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, SHOW_ALL };

// The window the game draws into: its frame size in pixels and the design
// resolution the game is laid out in. Both policies in use keep the whole
// design area visible, so the visible size is the design size.
class View {
public:
    void setFrameSize(float width, float height) { m_frameSize = Size(width, height); }
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const { return Point::ZERO; }

private:
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
};

}  // namespace engine
