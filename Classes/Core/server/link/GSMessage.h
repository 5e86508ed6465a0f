#pragma once

#include <google/protobuf/message_lite.h>

#include <cstddef>

#include "MsgHead.h"
#include "ReceivedMessage.h"

// One received message on its way from the network thread to the main thread:
// the header as received and the message (none when the command has no
// answer type). The queue owns it, then the dispatch.
struct GSMessage {
    MsgHead head;
    ReceivedMessage message;
    // What the message counts against the receive queue's byte bound.
    std::size_t bytes = 0;
};
