/*
 * Holds one touch's start, previous and current points; the start stays fixed while each moveTo
 * shifts the other two.
 */
#pragma once

#include "Geometry.h"

namespace engine {

// One finger on the screen, in design coordinates (origin bottom-left).
class Touch {
public:
    Touch(int id, const Point& location)
        : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int getID() const { return m_id; }
    const Point& getLocation() const { return m_location; }
    const Point& getPreviousLocation() const { return m_previous; }
    const Point& getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }

    void moveTo(const Point& location) {
        // Saved before the overwrite, so getDelta spans just the last move: going from (10,10) to
        // (13,10) to (15,10) gives (2,0).
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Point m_start;
    Point m_previous;
    Point m_location;
};

}  // namespace engine
