#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "MyMutex.h"

// One event on its way to the main thread. The payload is owned by the message
// and freed by the deleter it was made with, as the object it is, so a record
// that holds strings or lists frees them too. Move-only.
//
// kind says how the listeners receive the payload: 0 an int and 1 a bool, both
// in the data word itself; 2 a text, as a pointer to its characters; any other
// kind (3 a record, -1 none) the pointer unchanged, null when there is none.
struct ManagerMessage {
    using Deleter = void (*)(void*);
    using Payload = std::unique_ptr<void, Deleter>;

    static constexpr int kInt = 0;
    static constexpr int kBool = 1;
    static constexpr int kText = 2;
    static constexpr int kRecord = 3;
    static constexpr int kNone = -1;

    int eventId = 0;
    int arg = 0;
    int kind = kNone;
    Payload data{nullptr, &freeNothing};

    static ManagerMessage none(int eventId, int arg) {
        ManagerMessage m;
        m.eventId = eventId;
        m.arg = arg;
        return m;
    }
    static ManagerMessage ofInt(int eventId, int arg, int value) {
        return make(eventId, arg, kInt, value);
    }
    static ManagerMessage ofBool(int eventId, int arg, bool value) {
        return make(eventId, arg, kBool, value);
    }
    static ManagerMessage ofText(int eventId, int arg, std::string text) {
        return make(eventId, arg, kText, std::move(text));
    }
    // A copy of the record travels; listeners see a pointer to it.
    template <class Record>
    static ManagerMessage ofRecord(int eventId, int arg, Record record) {
        return make(eventId, arg, kRecord, std::move(record));
    }

    // The data word the listeners receive (valid until the message is gone).
    void* dataWord() const;

private:
    static void freeNothing(void*) {}
    template <class T>
    static void freeAs(void* p) {
        delete static_cast<T*>(p);
    }
    template <class T>
    static ManagerMessage make(int eventId, int arg, int kind, T value) {
        ManagerMessage m;
        m.eventId = eventId;
        m.arg = arg;
        m.kind = kind;
        m.data = Payload(new T(std::move(value)), &freeAs<T>);
        return m;
    }

public:
    ManagerMessage() = default;
    ManagerMessage(ManagerMessage&&) = default;
    ManagerMessage& operator=(ManagerMessage&&) = default;
};

// The first-in first-out queue of events for the main thread, and the results
// of connect attempts, which the main thread acts on (a connect thread may not
// call into the server map).
//
// Threads: push and pushConnect from any thread; take and takeConnect from the
// main thread. The lock guards both queues for one push or one take and is
// never held while the caller fires or acts.
class ManagerQueue {
public:
    struct ConnectResult {
        int serverId = 0;
        bool ok = false;
    };

    ManagerQueue() = default;
    ManagerQueue(const ManagerQueue&) = delete;
    ManagerQueue& operator=(const ManagerQueue&) = delete;

    void push(ManagerMessage message);
    // False when the queue is empty.
    bool take(ManagerMessage& out);
    size_t size() const;

    void pushConnect(int serverId, bool ok);
    bool takeConnect(ConnectResult& out);

private:
    mutable MyMutex m_mutex;
    std::deque<ManagerMessage> m_messages;
    std::deque<ConnectResult> m_connects;
};
