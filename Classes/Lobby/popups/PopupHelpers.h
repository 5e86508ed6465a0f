#pragma once

#include <string>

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
