/*
 * Lends messages to the frame loop and gets them back through their deleter: take() pops a spare
 * or makes a message, and freeing the returned pointer runs MessageReturn, which calls give(). The
 * byte total, guarded by the lock, must rise and fall by the same sum for a message.
 */
#include "MessagePool.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>

void MessageReturn::operator()(google::protobuf::MessageLite* message) const {
    if (m_pool)
        m_pool->give(m_cmdId, message, m_held, m_measured);
    else
        delete message;
}

ReceivedMessage MessagePool::take(int cmdId, const google::protobuf::MessageLite& prototype) {
    google::protobuf::MessageLite* message = nullptr;
    std::size_t held = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_spares.find(cmdId);
        if (it != m_spares.end() && !it->second.empty()) {
            Kept& last = it->second.back();
            held = last.held;
            // Takes off exactly what give() added; the size travels on in the deleter.
            m_bytes -= last.held + kPerMessage;
            message = last.message.release();
            it->second.pop_back();
        }
    }
    if (message == nullptr) message = prototype.New();
    return ReceivedMessage(message, MessageReturn(shared_from_this(), cmdId, held));
}

void MessagePool::give(int cmdId, google::protobuf::MessageLite* message, std::size_t held,
                       bool measured) {
    std::unique_ptr<google::protobuf::MessageLite> owned(message);
    if (!owned) return;
    if (!measured) held = std::max(held, owned->ByteSizeLong());
    if (held > kLargestKept) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Example: a message of 65536 bytes counts as 65664, so seven fit in 524288 and an eighth is
    // deleted.
    if (m_bytes + held + kPerMessage > kBudget) return;  // `owned` deletes it, after the lock
    m_bytes += held + kPerMessage;
    m_spares[cmdId].push_back(Kept{std::move(owned), held});
}

std::size_t MessagePool::keptBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}
