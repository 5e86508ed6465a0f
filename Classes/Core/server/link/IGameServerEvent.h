#pragma once

#include <string>

// The listener of every server link (the game manager). Every operation has an
// empty default body. These are the connection's own reports; the answer
// callbacks join them with the answer handlers.
//
// Threads: onConnect on the link's connect thread, onNetClose on the network
// thread, onError on the main thread.
class IGameServerEvent {
public:
    virtual void onConnect(int /*serverId*/, bool /*ok*/) {}
    virtual void onNetClose(int /*serverId*/) {}
    virtual void onError(int /*serverId*/, int /*code*/, std::string /*message*/) {}

protected:
    ~IGameServerEvent() = default;
};
