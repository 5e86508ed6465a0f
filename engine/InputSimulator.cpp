/*
 * Turns scripted touches and back presses into calls on the touch and keypad dispatchers. Touches
 * that are down live in one map keyed by id: touchBegan adds an entry, touchMoved updates it, and
 * touchEnded or touchCancelled removes it. A move, end or cancel for an id that is not down does
 * nothing.
 */
#include "InputSimulator.h"

#include "Director.h"
#include "KeypadDispatcher.h"
#include "Log.h"
#include "Scene.h"
#include "Touch.h"
#include "TouchDispatcher.h"
#include "TransitionScene.h"
#include "Widget.h"

namespace engine {
namespace {

// Searches depth first, testing a child before its descendants. An invisible node hides its whole
// subtree, and the root itself is not tested.
Widget* findVisible(const Node* root, const std::string& name) {
    for (Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->getName() == name) return widget;
        if (Widget* found = findVisible(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::map<int, Touch>& InputSimulator::touches() {
    static auto* active = new std::map<int, Touch>();
    return *active;
}

void InputSimulator::touchBegan(const Point& location, int id) {
    // emplace keeps an existing entry, so a touch left under this id has to go first.
    touches().erase(id);
    auto it = touches().emplace(id, Touch(id, location)).first;
    TouchDispatcher::getInstance().touchBegan(&it->second);
}

void InputSimulator::touchMoved(const Point& location, int id) {
    auto it = touches().find(id);
    if (it == touches().end()) return;
    it->second.moveTo(location);
    TouchDispatcher::getInstance().touchMoved(&it->second);
}

void InputSimulator::touchEnded(const Point& location, int id) {
    auto it = touches().find(id);
    if (it == touches().end()) return;
    // The dispatcher gets a copy whose map entry is already gone, so a handler can begin a new
    // touch with the same id or call reset without disturbing this one.
    Touch touch = it->second;
    touches().erase(it);
    if (location != touch.getLocation()) touch.moveTo(location);
    TouchDispatcher::getInstance().touchEnded(&touch);
}

void InputSimulator::touchCancelled(int id) {
    auto it = touches().find(id);
    if (it == touches().end()) return;
    Touch touch = it->second;
    touches().erase(it);
    TouchDispatcher::getInstance().touchCancelled(&touch);
}

void InputSimulator::touchAt(const Point& location) {
    touchBegan(location);
    touchEnded(location);
}

bool InputSimulator::touchWidget(const std::string& name) {
    Scene* scene = Director::getInstance().getRunningScene();
    // While a transition runs, the new scene is the one on show.
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) scene = transition->getInScene();
    Widget* widget = scene ? findVisible(scene, name) : nullptr;
    if (!widget) {
        log("touchWidget: no visible widget \"%s\" in the running scene", name.c_str());
        return false;
    }
    const Size& size = widget->getContentSize();
    // The centre is taken in the widget's own coordinates, so a 100 by 40 widget gives (50, 20)
    // before the conversion.
    touchAt(widget->convertToWorldSpace(Point(size.width / 2, size.height / 2)));
    return true;
}

void InputSimulator::pressBack() {
    KeypadDispatcher::getInstance().dispatchBack();
}

void InputSimulator::reset() {
    touches().clear();
}

}  // namespace engine
