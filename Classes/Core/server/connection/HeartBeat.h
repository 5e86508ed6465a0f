#pragma once

#include <cstdint>

#include "MyMutex.h"

class ISvrNetEvent;

// Notices a dead game server: ticked once per network cycle, it asks its
// listener for a heartbeat request about every 52 cycles and reports the
// connection lost once five requests in a row went unanswered. It does no
// input or output itself.
//
// Threads: onLoop and onRecvAlive on the network thread; resetTimeOutCount,
// setVisible and registAdapter on the connect or main thread. Its own lock
// guards the counters and the active flag; the listener is never called with
// it held.
class HeartBeat {
public:
    // The command of the heartbeat request and of its answer.
    static constexpr int kCmdId = 105;
    static constexpr int kSendAbove = 50;
    static constexpr int kBudget = 5;

    explicit HeartBeat(ISvrNetEvent* listener);
    ~HeartBeat();
    HeartBeat(const HeartBeat&) = delete;
    HeartBeat& operator=(const HeartBeat&) = delete;

    // One network cycle. The loss report is its very last action, so the
    // listener may destroy the heartbeat from inside it.
    // `answersHeld`: the link stopped reading during this cycle because its
    // receive queue was full, so answers may be waiting unread behind it. A
    // request sent on such a cycle still goes out but does not count as
    // unanswered: a server is never taken for dead while we are the ones not
    // listening.
    void onLoop(bool answersHeld = false);
    bool onRecvAlive();
    void resetTimeOutCount();
    void setVisible(bool active);
    void registAdapter(ISvrNetEvent* listener);

    int remaining() const;
    bool isActive() const;

private:
    mutable MyMutex m_lock;
    uint8_t m_tick = 0;
    int m_remaining = kBudget;
    bool m_active = true;
    ISvrNetEvent* m_listener;  // not owned
};
