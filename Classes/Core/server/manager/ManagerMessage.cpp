/*
 * Turns the payload a message owns into the one pointer-sized word listeners get, and passes
 * messages and connect results through two locked deques, added at the back and taken from the
 * front.
 */
#include "ManagerMessage.h"

void* ManagerMessage::dataWord() const {
    void* p = data.get();
    switch (kind) {
        case kInt:
            // Going through intptr_t keeps the sign, so -1 is still -1 when the word is cast back
            // to int.
            return reinterpret_cast<void*>(static_cast<intptr_t>(*static_cast<int*>(p)));
        case kBool:
            return reinterpret_cast<void*>(static_cast<intptr_t>(*static_cast<bool*>(p) ? 1 : 0));
        case kText:
            return const_cast<char*>(static_cast<std::string*>(p)->c_str());
        default:
            return p;
    }
}

void ManagerQueue::push(ManagerMessage message) {
    Lock lock(m_mutex);
    m_messages.push_back(std::move(message));
}

bool ManagerQueue::take(ManagerMessage& out) {
    Lock lock(m_mutex);
    if (m_messages.empty()) return false;
    // The move hands the payload to out; whatever payload out held before is freed here, under the
    // lock.
    out = std::move(m_messages.front());
    m_messages.pop_front();
    return true;
}

size_t ManagerQueue::size() const {
    Lock lock(m_mutex);
    return m_messages.size();
}

void ManagerQueue::pushConnect(int serverId, bool ok) {
    Lock lock(m_mutex);
    m_connects.push_back({serverId, ok});
}

bool ManagerQueue::takeConnect(ConnectResult& out) {
    Lock lock(m_mutex);
    if (m_connects.empty()) return false;
    out = m_connects.front();
    m_connects.pop_front();
    return true;
}
