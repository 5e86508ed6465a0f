#pragma once

#include <map>
#include <string>

#include "Geometry.h"

namespace engine {

class Touch;

// Test helpers standing in for a finger and the back key: they feed the touch
// and key dispatchers exactly as the host does. Locations are in design
// coordinates (origin bottom-left).
class InputSimulator {
public:
    static void touchBegan(const Point& location, int id = 0);
    static void touchMoved(const Point& location, int id = 0);
    static void touchEnded(const Point& location, int id = 0);
    static void touchCancelled(int id = 0);
    // A tap: began and ended at the point.
    static void touchAt(const Point& location);
    // A tap on the centre of the named widget of the running scene (the first
    // visible one of that name). Answers false when there is none.
    static bool touchWidget(const std::string& name);
    static void pressBack();
    // Forgets touches still down (between tests).
    static void reset();

private:
    static std::map<int, Touch>& touches();
};

}  // namespace engine
