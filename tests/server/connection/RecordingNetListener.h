#pragma once

#include <google/protobuf/message_lite.h>

#include <string>

#include "EventLog.h"
#include "ISvrNetEvent.h"

// Records every call of a connection's listener, in order, as one line each:
// "msg <cmd> <type> <serialised size>", "decode <cmd>", "connect 1|0",
// "close", "error <cmd> <body bytes>", "heart". Safe from any thread.
class RecordingNetListener : public ISvrNetEvent, public EventLog {
public:
    void onGameserverMsg(MsgHead head, ReceivedMessage message) override {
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
};
