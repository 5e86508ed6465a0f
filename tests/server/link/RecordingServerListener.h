#pragma once

#include <functional>
#include <string>

#include "EventLog.h"
#include "IGameServerEvent.h"

// Records the server links' reports as lines: "connect <server> 1|0",
// "netclose <server>", "error <server> <code> <text>". Safe from any thread;
// onErrorHook runs on the main thread inside the pump.
class RecordingServerListener : public IGameServerEvent, public EventLog {
public:
    void onConnect(int serverId, bool ok) override {
        add("connect " + std::to_string(serverId) + (ok ? " 1" : " 0"));
    }
    void onNetClose(int serverId) override { add("netclose " + std::to_string(serverId)); }
    void onError(int serverId, int code, std::string message) override {
        add("error " + std::to_string(serverId) + " " + std::to_string(code) + " " + message);
        if (onErrorHook) onErrorHook(serverId);
    }

    std::function<void(int serverId)> onErrorHook;
};
