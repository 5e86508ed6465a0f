#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "Widget.h"

class IGameManager;
namespace engine {
class Node;
class Text;
}  // namespace engine

// The small services every screen and pop-up of the client shares: the click
// sound, texts of the text table, notices through the host bridge, widgets
// that may be missing from a layout, the end of every create() and the
// removal of a node from inside one of its own callbacks.
//
// Threads: main thread only.

// Sound 500, played before a button acts.
void playClickSound();
// The text of a key (empty without a text table).
std::string langText(const std::string& key);
// A notice (host action 4) with the text of a key; nothing before the bridge
// and the text table exist.
void showNotice(const std::string& key);
// A notice with a text of its own; nothing before the bridge exists.
void showNoticeText(const std::string& text);
// The game manager, or null before the SDK exists.
IGameManager* gameManager();

// Each leaves a null node alone (a layout without it).
void setShown(engine::Node* node, bool shown);
void setLabel(engine::Text* label, const std::string& text);
void setLabel(engine::Text* label, int value);
// Sets the text of a label or a number label; anything else is left.
void setWidgetText(engine::Widget* widget, const std::string& text);

// Removes the node from its parent with clean-up; the node stays alive until
// the end of the frame, so the callback that asked may finish.
void removeSelf(engine::Node* node);

// The end of every create(): the object initialised and handed to the
// reference count, or deleted (null) when its initialisation failed.
template <class T>
T* createInitialised(T* object) {
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Makes the widget of that name below the root touchable with its handler;
// answers it (null, logged, when the layout lacks it).
engine::Widget* bindButton(const engine::Node* root, const std::string& name, engine::Ref* target,
                           engine::SEL_TouchEvent handler);

template <class T>
using ButtonHandler = void (T::*)(engine::Ref*, engine::TouchEventType);

template <class T>
void bindButtons(const engine::Node* root, T* target,
                 std::initializer_list<std::pair<const char*, ButtonHandler<T>>> buttons) {
    for (const auto& button : buttons)
        bindButton(root, button.first, target, engine::touchEventSelector(button.second));
}
