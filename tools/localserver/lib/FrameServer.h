#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LocalFrame.h"

namespace localserver {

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

// A TCP server on 127.0.0.1 for the framed game-server protocol. It accepts
// any number of clients at once and serves them all from one thread that
// sleeps in poll until a socket or the stop pipe wakes it. A frame whose
// length is impossible closes its connection. A client that stops reading
// while its output backs up beyond kMaxPending bytes is dropped.
//
// Threads: start/stop and the counters from any thread; the handler runs on
// the serving thread.
class FrameServer {
public:
    static constexpr size_t kMaxPending = 4 << 20;
    static constexpr size_t kMaxClients = 256;

    explicit FrameServer(FrameHandler* handler);  // not owned, outlives the server
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Listens on the port (0: a free one) and starts serving. False (with the
    // reason in *error) when the port cannot be had.
    bool start(int port, std::string* error);
    void stop();
    int port() const { return m_port; }
    int connectionsAccepted() const { return m_accepted; }

private:
    struct Client {
        int fd = -1;
        std::string in;
        std::string out;
    };

    void serve();
    void acceptClients();
    // False when the client is to be closed.
    bool readClient(int id, Client& client);
    void flush(Client& client);
    void closeClient(int id);
    void deliver(std::vector<FrameHandler::Out>& out);

    FrameHandler* m_handler;  // not owned
    int m_listenFd = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<int> m_accepted{0};
    int m_nextId = 1;
    std::map<int, Client> m_clients;  // serving thread only
    std::thread m_thread;
};

}  // namespace localserver
