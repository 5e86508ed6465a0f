#pragma once

#include <memory>
#include <vector>

namespace engine {

class KeypadDelegate;

// The back key goes to every registered receiver, in the order they were
// registered. Layers register while they are on stage with the key enabled,
// so every enabled layer of the running scene receives it. Receivers added
// during a dispatch get the next key; removed ones are not called again.
//
// Threads: main thread only.
class KeypadDispatcher {
public:
    static KeypadDispatcher& getInstance();

    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    void dispatchBack();

private:
    KeypadDispatcher() = default;

    struct Entry {
        KeypadDelegate* delegate;  // not owned
        bool removed = false;
    };
    void compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_dispatching = 0;
};

}  // namespace engine
