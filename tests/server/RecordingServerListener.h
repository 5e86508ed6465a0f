#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "IGameServerEvent.h"

// Records the server links' reports as lines: "connect <server> 1|0",
// "netclose <server>", "error <server> <code> <text>". Safe from any thread;
// onErrorHook runs on the main thread inside the pump.
class RecordingServerListener : public IGameServerEvent {
public:
    void onConnect(int serverId, bool ok) override {
        add("connect " + std::to_string(serverId) + (ok ? " 1" : " 0"));
    }
    void onNetClose(int serverId) override { add("netclose " + std::to_string(serverId)); }
    void onError(int serverId, int code, std::string message) override {
        add("error " + std::to_string(serverId) + " " + std::to_string(code) + " " + message);
        if (onErrorHook) onErrorHook(serverId);
    }

    std::vector<std::string> events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    size_t count(const std::string& event) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t n = 0;
        for (const auto& e : m_events) n += e == event ? 1 : 0;
        return n;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

    std::function<void(int serverId)> onErrorHook;

private:
    void add(std::string event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
};
