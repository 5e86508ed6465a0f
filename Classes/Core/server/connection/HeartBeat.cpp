/*
 * Counts network cycles and unanswered requests under one lock, and calls the listener only
 * between the locked sections. An answer refills the budget; a request sent while reading goes on
 * takes one from it, and at zero the heartbeat switches itself off, so the loss is reported once.
 */
#include "HeartBeat.h"

#include "ISvrNetEvent.h"

HeartBeat::HeartBeat(ISvrNetEvent* listener) : m_listener(listener) {}

HeartBeat::~HeartBeat() {
    Lock lock(m_lock);
    m_listener = nullptr;
}

void HeartBeat::onLoop(bool answersHeld) {
    ISvrNetEvent* listener;
    bool send = false;
    {
        Lock lock(m_lock);
        listener = m_listener;
        if (m_tick > kSendAbove)
            send = m_active;
        else if (m_active)
            ++m_tick;
    }
    if (send) {
        if (listener) listener->onHeartReq();
        Lock lock(m_lock);
        m_tick = 0;
        if (!answersHeld) --m_remaining;
    }
    bool lost = false;
    {
        Lock lock(m_lock);
        if (m_remaining <= 0 && m_active && m_listener) {
            m_active = false;
            lost = true;
            // Read again under the lock: registAdapter may have changed the listener since the
            // cycle began.
            listener = m_listener;
        }
    }
    if (lost) listener->onNetClose();
}

bool HeartBeat::onRecvAlive() {
    Lock lock(m_lock);
    m_remaining = kBudget;
    return true;
}

void HeartBeat::resetTimeOutCount() {
    Lock lock(m_lock);
    // Not 0, so the first request comes early: an active cycle raises the tick to 51 and the next
    // one sends.
    m_tick = kSendAbove;
    m_remaining = kBudget;
}

void HeartBeat::setVisible(bool active) {
    Lock lock(m_lock);
    m_active = active;
}

void HeartBeat::registAdapter(ISvrNetEvent* listener) {
    Lock lock(m_lock);
    m_tick = kSendAbove;
    m_remaining = kBudget;
    m_listener = listener;
}

int HeartBeat::remaining() const {
    Lock lock(m_lock);
    return m_remaining;
}

bool HeartBeat::isActive() const {
    Lock lock(m_lock);
    return m_active;
}
