#pragma once

#include <functional>
#include <memory>
#include <string>

// A queued payload with the deleter of its own type, so the queue frees every
// kind correctly without guessing.
using PlatPayload = std::unique_ptr<void, void (*)(void*)>;

template <class T>
PlatPayload makePlatPayload(T* data) {
    return PlatPayload(data, [](void* p) { delete static_cast<T*>(p); });
}
inline PlatPayload noPlatPayload() {
    return PlatPayload(nullptr, [](void*) {});
}

// One host result waiting for the main thread.
//   kind 0: an int, 2: a string (fired as its characters), 3: a record or
//   null, -1: a record or null.
// work, when set, runs on the main thread just before the event fires (or
// alone, for an entry with id 0): settings writes and requests to the game
// server that a host callback causes.
struct PlatMessageStruct {
    int id = 0;
    int kind = -1;
    PlatPayload data = noPlatPayload();
    std::function<void()> work;
};
