#pragma once

// The create() of the lobby's pop-ups and their rows: the new object
// initialised and handed to reference counting, or deleted and null when its
// initialisation fails.
template <class T>
T* autoreleasedIfInit(T* node) {
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}
