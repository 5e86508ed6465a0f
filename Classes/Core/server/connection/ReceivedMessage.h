#pragma once

#include <cstddef>
#include <memory>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

class MessagePool;

// How a received message goes when its owner is done with it: back to the
// pool of the connection that parsed it (which may keep it, so the next frame
// of the same command parses into memory already there), or plainly deleted
// when it came from elsewhere.
class MessageReturn {
public:
    MessageReturn() = default;
    // `held`: the most the message has held so far (serialised bytes).
    MessageReturn(std::shared_ptr<MessagePool> pool, int cmdId, std::size_t held)
        : m_pool(std::move(pool)), m_cmdId(cmdId), m_held(held) {}
    // A message made with new (an error frame's, a test's): deleted as usual.
    template <class T>
    MessageReturn(std::default_delete<T>) {}  // NOLINT: implicit on purpose

    // What filled the message knows how much it holds (the frame loop: the
    // body it parsed): the pool then need not measure it when it comes back.
    void heldAtLeast(std::size_t bytes) {
        if (bytes > m_held) m_held = bytes;
        m_measured = true;
    }

    void operator()(google::protobuf::MessageLite* message) const;

private:
    std::shared_ptr<MessagePool> m_pool;
    int m_cmdId = 0;
    std::size_t m_held = 0;
    bool m_measured = false;  // m_held covers this use too
};

// A received message and its sole owner. The frame loop creates it and hands
// it over; the owner may move it on (the server link queues it) and frees it
// by letting it go.
using ReceivedMessage = std::unique_ptr<google::protobuf::MessageLite, MessageReturn>;
