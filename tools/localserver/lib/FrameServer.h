#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LocalFrame.h"
#include "LoopbackListener.h"

namespace localserver {

class FaultInjector;

// What a frame server hands its connections to. Every call comes on the
// server's one serving thread, so a handler needs no lock of its own for the
// state only these calls touch.
class FrameHandler {
public:
    // Frames to write, each to one connection.
    struct Out {
        int connection;
        LocalFrame frame;
    };

    virtual ~FrameHandler() = default;
    virtual void onOpen(int connection) = 0;
    // A whole frame from the connection; the frames to write go to out, in order.
    virtual void onFrame(int connection, const LocalFrame& frame, std::vector<Out>& out) = 0;
    // The connection is gone (the peer closed it, sent an impossible frame,
    // or the handler asked for it to be closed); frames for the others go to out.
    virtual void onClose(int connection, std::vector<Out>& out) = 0;
    // Whether the connection is to be closed after its frames are written.
    virtual bool wantsClose(int connection) = 0;
    // Milliseconds until the handler has something due of its own (a game's
    // clock), -1 for nothing; onDue is called after every wake-up.
    virtual int msUntilDue() { return -1; }
    virtual void onDue(std::vector<Out>& out) { (void)out; }
};

// How long and how many a frame server allows its clients.
struct FrameLimits {
    // Clients at once. At the cap a newcomer takes the place of the oldest
    // client that has not sent one whole frame yet; when every client has, the
    // newcomer is refused.
    size_t maxClients = 256;
    // A client that neither sends a whole frame nor takes any of its answers
    // for this long is closed. The game client sends a heartbeat about every
    // 5 s, so a live one never comes near.
    int idleMillis = 30000;
    // A frame begun and not finished within this closes its connection.
    int partialFrameMillis = 10000;
};

// A TCP server on 127.0.0.1 for the framed game-server protocol, serving all
// its clients from one thread that sleeps in poll until a socket, a deadline
// or the stop pipe wakes it. No client can hold the others up or grow the
// server without bound:
// - each poll round gives every client one turn: one read of at most
//   kReadChunk bytes and at most kFramesPerTurn frames, parsed in place;
// - a client whose answers waiting to be written reach kOutputPause is not
//   read (TCP holds what it sends) until it takes them;
// - a client whose waiting output passes kMaxPending (it reads nothing of
//   what others' actions send it) is closed;
// - the time limits and the cap of FrameLimits, each closing or refusal
//   with a log line.
// A frame whose length is impossible closes its connection.
//
// With a fault injector (setFaults) the server misbehaves on purpose in its
// writes: each frame it writes may drop or stall its connection, go out in
// pieces or behind a wait, or follow an error frame (FaultInjector); each
// fault is logged ("fault: connection 3: split (frame 302)").
//
// Other threads hand the handler work through call, which runs it on the
// serving thread between two poll rounds (an eventfd wakes the thread).
//
// Threads: start/stop from one thread, call and the counters from any other
// thread; the handler, the tasks of call and the log run on the serving
// thread.
class FrameServer {
public:
    using LogFn = std::function<void(const std::string& line)>;

    static constexpr size_t kReadChunk = 64 << 10;
    static constexpr int kFramesPerTurn = 64;
    static constexpr int kAcceptsPerTurn = 64;
    static constexpr size_t kOutputPause = 256 << 10;
    static constexpr size_t kMaxPending = 4 << 20;

    // handler not owned, outlives the server; log may be empty.
    FrameServer(FrameHandler* handler, FrameLimits limits = FrameLimits(), LogFn log = nullptr);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Listens on the port (0: a free one) and starts serving. False (with the
    // reason in *error) when the port cannot be had.
    bool start(int port, std::string* error);
    void stop();

    // Work for the serving thread; the frames it adds to out are written.
    using Task = std::function<void(std::vector<FrameHandler::Out>& out)>;
    // Runs the task on the serving thread and returns once it has run. False
    // when it has not begun within limitMillis (the server is stopped or
    // busy): it then never runs. Never from the serving thread.
    bool call(Task task, int limitMillis);
    // Before start. faults not owned, outlives the server; errorFor makes
    // the error frame that goes before an answer.
    using ErrorFrameFn = std::function<LocalFrame(const LocalFrame& answer)>;
    void setFaults(FaultInjector* faults, ErrorFrameFn errorFor);
    int port() const { return m_listener.port(); }
    int connectionsAccepted() const { return m_accepted; }
    int connectionsOpen() const { return m_open; }
    // Clients not read at the moment because their answers back up.
    int clientsHeldBack() const { return m_heldBack; }

private:
    using Clock = LoopbackListener::Clock;
    // Where the clients begin in the poll set: after the listener's own and
    // the task wake-up.
    static constexpr size_t kFirstClient = LoopbackListener::kFirstOwn + 1;

    struct PendingCall {
        enum State { Waiting, Running, Done, Cancelled };
        Task task;
        std::mutex mutex;
        std::condition_variable changed;
        State state = Waiting;  // guarded by mutex
    };

    struct Client {
        int fd = -1;
        std::string in;
        size_t inPos = 0;  // the first byte not parsed yet
        std::string out;
        size_t outPos = 0;  // the first byte not written yet
        Clock::time_point opened;
        Clock::time_point active;        // the last whole frame in, or bytes out
        Clock::time_point partialSince;  // when the unfinished frame was first waited for
        bool spoken = false;             // a whole frame has come
        bool partial = false;            // in ends with part of a frame
        bool more = false;               // frames may wait parsed no further (turn or output spent)
        const char* closeReason = nullptr;  // set: closed at the end of the round
        // Faults only: the bytes of out from `at` on (counted from the first
        // byte ever put in out) wait until `until`; nothing is read while stalled.
        struct Gate {
            uint64_t at;
            Clock::time_point until;
        };
        std::deque<Gate> gates;
        uint64_t appended = 0;  // bytes ever put in out
        uint64_t written = 0;   // bytes ever sent
        bool stalled = false;
        Clock::time_point stalledUntil;
    };

    void serve();
    Clock::time_point nextDeadline() const;
    bool wantsInput(const Client& client) const;
    void read(Client& client);
    void parse(int id, Client& client, Clock::time_point now);
    void expire(Clock::time_point now);
    void acceptClients(Clock::time_point now);
    bool makeRoom();
    bool flush(Client& client, Clock::time_point now);
    void deliver(std::vector<FrameHandler::Out>& out);
    // Puts the frame in the client's output, through the fault injector when there is one.
    void append(int id, Client& client, const LocalFrame& frame);
    void injectFault(int id, Client& client, const LocalFrame& frame, size_t bytes);
    // The waiting bytes that may be written now: all, or those before a closed gate.
    static size_t writable(Client& client, Clock::time_point now);
    void flushTouched(Clock::time_point now);
    void closeMarked();
    void closeClient(int id, const char* reason);
    void runCalls();
    void log(const std::string& line) const;

    FrameHandler* m_handler;  // not owned
    FrameLimits m_limits;
    LogFn m_log;
    LoopbackListener m_listener;
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_open{0};
    std::atomic<int> m_heldBack{0};
    // Serving thread only:
    int m_nextId = 1;
    std::map<int, Client> m_clients;
    std::vector<int> m_touched;  // clients given output since the last flush
    std::vector<char> m_chunk;
    int m_refused = 0;  // newcomers refused since the last one admitted
    FaultInjector* m_faults = nullptr;  // not owned; null: no faults
    ErrorFrameFn m_errorFor;

    int m_taskWake = -1;  // eventfd: calls are waiting
    std::mutex m_callMutex;
    std::deque<std::shared_ptr<PendingCall>> m_calls;  // guarded by m_callMutex
};

}  // namespace localserver
