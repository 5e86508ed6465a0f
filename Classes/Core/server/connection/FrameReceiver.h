#pragma once

#include <memory>
#include <unordered_map>

#include "NetBuffer.h"

class IMutex;
class ISvrNetEvent;
class MessagePool;
namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The receive side of one connection: the receive buffer, the answer
// prototypes by command id, and the frame loop that cuts whole frames out of
// the buffer and hands each to the listener. A prototype only names its
// command's answer type: each body is parsed into a message of that type of
// its own (a new one, or a spent one of the same command kept by the pool),
// which the listener then owns. The prototypes themselves are never written.
//
// Threads: everything here is guarded by the owner's connection lock, which
// the caller holds for every call. parse() releases it around each listener
// call and holds it again when it returns. Only the network thread adds bytes
// and parses; clear() may come from any thread: when it meets a frame loop
// inside a listener call, the loop drops the bytes as it comes back instead
// of reading a buffer changed under it.
class FrameReceiver {
public:
    explicit FrameReceiver(const IMutex& lock);
    ~FrameReceiver();
    FrameReceiver(const FrameReceiver&) = delete;
    FrameReceiver& operator=(const FrameReceiver&) = delete;

    // Takes ownership; a command keeps its first prototype, a later one is freed.
    void registerMessage(int cmdId, google::protobuf::MessageLite* prototype);
    const google::protobuf::MessageLite* prototype(int cmdId) const;

    NetBuffer& buffer() { return m_buffer; }
    void clear();

    enum class Outcome {
        Drained,    // every whole frame delivered; a partial one waits
        BadLength,  // a header with an impossible length; the bytes are dropped
    };
    // The frame loop. `listener` may be null (frames are consumed unheard).
    // It stops early, leaving the rest in the buffer, when the listener takes
    // no more frames.
    Outcome parse(ISvrNetEvent* listener);

private:
    const IMutex& m_lock;
    NetBuffer m_buffer;
    std::unordered_map<int, std::unique_ptr<google::protobuf::MessageLite>> m_prototypes;
    // Shared with every message handed out, which goes back to it when freed.
    std::shared_ptr<MessagePool> m_pool;
    bool m_parsing = false;
    bool m_clearPending = false;
};
