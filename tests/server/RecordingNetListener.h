#pragma once

#include <google/protobuf/message_lite.h>

#include <mutex>
#include <string>
#include <vector>

#include "ISvrNetEvent.h"

// Records every call of a connection's listener, in order, as one line each:
// "msg <cmd> <type> <serialised size>", "decode <cmd>", "connect 1|0",
// "close", "error <cmd> <body bytes>", "heart". Safe from any thread.
class RecordingNetListener : public ISvrNetEvent {
public:
    void onGameserverMsg(MsgHead head, google::protobuf::MessageLite* message) override {
        add("msg " + std::to_string(head.cmdId) + " " + message->GetTypeName() + " " +
            std::to_string(message->ByteSizeLong()));
    }
    void onDecodeError(MsgHead head) override { add("decode " + std::to_string(head.cmdId)); }
    void onNetConnect(bool ok) override { add(ok ? "connect 1" : "connect 0"); }
    void onNetClose() override { add("close"); }
    void onError(MsgHead head, const char* body, int bodyLength) override {
        add("error " + std::to_string(head.cmdId) + " " + std::string(body, bodyLength));
    }
    void onHeartReq() override { add("heart"); }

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

private:
    void add(std::string event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
};
