/*
 * Runs the receive loop of a connection: parse() cuts frames off the front of the buffer, looks up
 * the prototype for the command and passes both to deliver(), which parses the body and calls the
 * listener. The lock is held for the buffer and the map and given up around deliver(), so clear()
 * may arrive in the middle; m_parsing and m_clearPending settle that case. Bytes leave the buffer
 * only after the loop, because each frame's body points into it.
 */
#include "FrameReceiver.h"

#include <google/protobuf/message_lite.h>

#include <cstdio>

#include "FrameCodec.h"
#include "ISvrNetEvent.h"
#include "MessagePool.h"
#include "MyMutex.h"
#include "RuntimeLog.h"

namespace {

// Releases a held lock for a scope and takes it again on the way out.
class Unlocked {
public:
    // The caller must hold the lock. The destructor takes it back when an exception leaves the
    // scope, too.
    explicit Unlocked(const IMutex& lock) : m_lock(lock) { m_lock.Unlock(); }
    ~Unlocked() { m_lock.Lock(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    const IMutex& m_lock;
};

void deliver(const FrameCodec::Frame& frame, const google::protobuf::MessageLite* prototype,
             MessagePool& pool, ISvrNetEvent* listener) {
    if (frame.head.isError()) {
        // An error frame's body goes out as received, whatever its flags.
        std::printf("message error cmdid:%d\n", frame.head.cmdId);
        if (listener) listener->onError(frame.head, frame.body, frame.bodyLength);
        return;
    }
    // A command with no prototype is skipped without a report; the loop still steps past its
    // frame.
    if (prototype == nullptr) return;
    // Parsed once, straight into the message the listener keeps.
    ReceivedMessage message = pool.take(frame.head.cmdId, *prototype);
    FrameCodec::BodyResult result;
    std::size_t parsedBytes = 0;
    {
        RuntimeLog::FrameScope oneLineAtMost;
        result =
            FrameCodec::parseBody(frame.head, frame.body, frame.bodyLength, *message, &parsedBytes);
    }
    // A plain body holds what it was parsed from; an inflated one is measured
    // (rare, and the inflating costs far more).
    message.get_deleter().heldAtLeast(frame.head.isGzip()
                                          ? message->ByteSizeLong()
                                          : static_cast<std::size_t>(frame.bodyLength));
    if (result == FrameCodec::BodyResult::Parsed) {
        if (listener) listener->onGameserverMsgOfSize(frame.head, std::move(message), parsedBytes);
    } else {
        if (listener) listener->onDecodeError(frame.head);
    }
}

}  // namespace

FrameReceiver::FrameReceiver(const IMutex& lock)
    : m_lock(lock), m_pool(std::make_shared<MessagePool>()) {
    RuntimeLog::install();
    m_prototypes.reserve(100);
}

FrameReceiver::~FrameReceiver() = default;

void FrameReceiver::registerMessage(int cmdId, google::protobuf::MessageLite* prototype) {
    // Owned before anything can return, so a prototype that emplace refuses as a duplicate is
    // freed here.
    std::unique_ptr<google::protobuf::MessageLite> owned(prototype);
    if (!owned) return;
    m_prototypes.emplace(cmdId, std::move(owned));
}

const google::protobuf::MessageLite* FrameReceiver::prototype(int cmdId) const {
    auto it = m_prototypes.find(cmdId);
    return it == m_prototypes.end() ? nullptr : it->second.get();
}

void FrameReceiver::clear() {
    if (m_parsing)
        m_clearPending = true;
    else
        m_buffer.clear();
}

FrameReceiver::Outcome FrameReceiver::parse(ISvrNetEvent* listener) {
    Outcome outcome = Outcome::Drained;
    int position = 0;
    m_parsing = true;
    for (;;) {
        FrameCodec::Frame frame =
            FrameCodec::cut(m_buffer.data() + position, m_buffer.size() - position);
        if (frame.status == FrameCodec::CutStatus::Incomplete) break;
        if (frame.status == FrameCodec::CutStatus::BadLength) {
            outcome = Outcome::BadLength;
            break;
        }
        // Keeps the object's address, not the iterator: a registration during the unlocked call
        // may rehash the map, which invalidates iterators but leaves the owned prototype where it
        // is.
        const google::protobuf::MessageLite* prototype = nullptr;
        if (!frame.head.isError()) {
            auto it = m_prototypes.find(frame.head.cmdId);
            // Entries are never replaced or removed, so the pointer outlives
            // the unlocked call below.
            if (it != m_prototypes.end()) prototype = it->second.get();
        }
        bool ready;
        {
            Unlocked unlocked(m_lock);
            deliver(frame, prototype, *m_pool, listener);
            // Asked inside the unlocked scope: the lock is not recursive, so a listener that calls
            // back into the connection would deadlock under it.
            ready = listener == nullptr || listener->readyForFrames();
        }
        if (m_clearPending) break;
        // Advanced before the ready test, so a frame already delivered is not delivered again when
        // the loop stops here.
        position += frame.frameLength;
        if (!ready) break;
    }
    m_parsing = false;
    if (m_clearPending || outcome == Outcome::BadLength) {
        m_clearPending = false;
        m_buffer.clear();
    } else {
        // Frames of 20 and 36 bytes followed by 10 bytes of a third give position 56, and those 10
        // stay for the next read to complete.
        m_buffer.consume(position);
    }
    return outcome;
}
