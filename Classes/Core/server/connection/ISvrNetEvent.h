#pragma once

#include <cstddef>
#include <utility>

#include "MsgHead.h"
#include "ReceivedMessage.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The listener of one game-server connection (the server link). The frame
// loop's calls run on the network thread, onNetConnect on the connect thread;
// none is made with a connection lock held, so a listener may append frames.
class ISvrNetEvent {
public:
    // A whole ordinary frame, its body parsed into a message of the command's
    // answer type that is the listener's from here (never null, shared with
    // nobody; freeing it may hand its memory to a later frame).
    virtual void onGameserverMsg(MsgHead head, ReceivedMessage message) = 0;
    // The same, as the frame loop makes it: with the size of the body as it
    // was parsed (inflated, for a gzip body), for a listener that keeps
    // account of what it holds. By default it is onGameserverMsg.
    virtual void onGameserverMsgOfSize(MsgHead head, ReceivedMessage message,
                                       std::size_t bodyBytes) {
        (void)bodyBytes;
        onGameserverMsg(head, std::move(message));
    }
    // An ordinary frame whose body did not parse.
    virtual void onDecodeError(MsgHead head) = 0;
    virtual void onNetConnect(bool ok) = 0;
    // The connection was found lost (reported once per connection).
    virtual void onNetClose() = 0;
    // An error frame; the body points into the receive buffer, valid only
    // during the call.
    virtual void onError(MsgHead head, const char* body, int bodyLength) = 0;
    // Time to send a heartbeat.
    virtual void onHeartReq() = 0;
    // Whether the listener takes more frames now. While it answers false the
    // connection neither reads its socket nor cuts further frames out of its
    // buffer: what the peer sends waits, in order, in the buffer and in TCP.
    // Asked on the network thread, before a read and after every frame.
    virtual bool readyForFrames() { return true; }

protected:
    ~ISvrNetEvent() = default;
};
