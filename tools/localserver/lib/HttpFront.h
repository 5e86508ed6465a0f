#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "LoopbackListener.h"

namespace localserver {

// How long and how many the HTTP front allows its clients.
struct HttpLimits {
    // Connections at once. At the cap a newcomer takes the place of the
    // oldest connection whose request has not come whole; when every one is
    // being answered, the newcomer is refused.
    size_t maxConnections = 256;
    // The whole request (line, headers, body) must come within this.
    int requestMillis = 5000;
    // The whole answer must be taken within this.
    int answerMillis = 10000;
};

// The HTTP services' own accept front on 127.0.0.1: one thread in poll
// collects each connection's request until it is whole (at most
// kMaxHeaderBytes of line and headers, at most kMaxBodyBytes of a body with a
// Content-Length), hands the bytes to the answer function and writes what it
// returns, then closes the connection (one request a connection). A client
// that sends slowly or not at all holds only a slot of the front and only
// until its deadline, so no worker is ever waiting on one.
//
// Threads: start/stop from one thread, connectionsOpen from any; the answer
// function and the log run on the front's thread.
class HttpFront {
public:
    using LogFn = std::function<void(const std::string& line)>;
    // The whole answer to the whole request's bytes; remotePort: the peer's port.
    using AnswerFn = std::function<std::string(const std::string& request, int remotePort)>;

    static constexpr size_t kMaxHeaderBytes = 16 << 10;
    static constexpr size_t kMaxBodyBytes = 64 << 10;
    static constexpr size_t kReadChunk = 16 << 10;
    static constexpr int kAcceptsPerTurn = 64;

    HttpFront(HttpLimits limits, AnswerFn answer, LogFn log);  // log may be empty
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    bool start(int port, std::string* error);
    void stop();
    int port() const { return m_listener.port(); }
    int connectionsOpen() const { return m_open; }

private:
    using Clock = LoopbackListener::Clock;

    struct Connection {
        int fd = -1;
        int remotePort = 0;
        Clock::time_point opened;
        Clock::time_point deadline;
        std::string in;
        size_t headerScan = 0;  // "\r\n\r\n" is not before this
        size_t wanted = 0;      // request bytes in all, once the header is whole
        bool answering = false;
        std::string out;
        size_t outPos = 0;
        const char* closeReason = nullptr;  // set: closed at the end of the round
    };

    void serve();
    Clock::time_point nextDeadline() const;
    void read(Connection& c, Clock::time_point now);
    void answer(Connection& c, Clock::time_point now);
    void write(Connection& c);
    void acceptConnections(Clock::time_point now);
    bool makeRoom();
    void closeMarked();
    void log(const std::string& line) const;

    HttpLimits m_limits;
    AnswerFn m_answer;
    LogFn m_log;
    LoopbackListener m_listener;
    std::atomic<int> m_open{0};
    // Front thread only:
    int m_nextId = 1;
    std::map<int, Connection> m_connections;
    int m_refused = 0;  // newcomers refused since the last one admitted
};

}  // namespace localserver
