#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A real HTTP server on 127.0.0.1 at a port the system picks, for tests of
// everything that talks HTTP. Register handlers on server() first, then
// start(); the destructor stops it. Handlers run on the server's own threads.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() = default;
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& server() { return m_server; }

    // Binds and serves; returns once the server accepts requests. Throws when
    // no port can be bound.
    void start();
    void stop();

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "") const;

    // How many requests arrived for the path so far (counted before the
    // handler runs).
    int hits(const std::string& path) const;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = -1;

    mutable std::mutex m_mutex;
    std::map<std::string, int> m_hits;
};

}  // namespace testing_support
