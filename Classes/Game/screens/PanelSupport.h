#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "Widget.h"

// The small services every panel of the game screen shares: the click
// sound, texts of the text table, notices through the host bridge, widget
// texts that tolerate a missing widget, and the removal of a panel from
// inside one of its own callbacks.
//
// Threads: main thread only.
namespace panel {

// Sound 500, played before a button acts.
void clickSound();
// The text of a key (empty without a text table).
std::string text(const std::string& key);
// A notice (host action 4) with the text of a key, or with a text.
void noticeKey(const std::string& key);
void noticeText(const std::string& text);
// Sets the text of a label or a number label; anything else (or null) is left.
void setWidgetText(engine::Widget* widget, const std::string& text);
void setVisible(engine::Node* node, bool visible);
// Removes the node from its parent with clean-up; the node stays alive until
// the end of the frame, so the callback that asked may finish.
void removeSelf(engine::Node* node);

// The end of every create(): the object initialised and handed to the
// reference count, or deleted (null) when its initialisation failed.
template <class T>
T* created(T* object) {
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

}  // namespace panel
