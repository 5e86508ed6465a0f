#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "Button.h"
#include "Widget.h"

class IGameManager;
namespace engine {
class Node;
class Text;
}  // namespace engine

// Small pieces every pop-up of the lobby uses.

// The create() of the pop-ups and their rows: the new object initialised and
// handed to reference counting, or deleted and null when its initialisation
// fails.
template <class T>
T* autoreleasedIfInit(T* node) {
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// Each leaves a null widget alone (a layout without it).
void setShown(engine::Node* node, bool shown);
void setLabel(engine::Text* label, const std::string& text);
void setLabel(engine::Text* label, int value);
// The button click (sound 500) every button handler plays.
void playClickSound();

// The game manager, or null before the SDK exists.
IGameManager* gameManager();

// Each named button of the pop-up's tree calls its handler on the pop-up
// (a button missing from the layout is logged and left out).
template <class T>
void attachButtons(
    T* popup,
    std::initializer_list<std::pair<const char*, void (T::*)(engine::Ref*, engine::TouchEventType)>>
        buttons) {
    for (const auto& b : buttons)
        if (auto* button = engine::findWidget<engine::Button>(popup->getRoot(), b.first))
            button->addTouchEventListener(popup, engine::touchEventSelector(b.second));
}
