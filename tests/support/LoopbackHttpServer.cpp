#include "LoopbackHttpServer.h"

#include <stdexcept>

#include "TestEnv.h"

namespace testing_support {

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

void LoopbackHttpServer::start() {
    m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        std::lock_guard<std::mutex> guard(m_mutex);
        ++m_hits[request.path];
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // One request per connection: a connection kept alive by a client would
    // hold stop() up for the server's whole keep-alive time.
    m_server.set_keep_alive_max_count(1);
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("cannot bind a loopback HTTP port");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // stop() before the accept loop runs would not end it.
    if (!waitFor([this] { return m_server.is_running(); }, 10000))
        throw std::runtime_error("loopback HTTP server did not start");
}

void LoopbackHttpServer::stop() {
    if (!m_thread.joinable()) return;
    m_server.stop();
    m_thread.join();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

int LoopbackHttpServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto found = m_hits.find(path);
    return found == m_hits.end() ? 0 : found->second;
}

}  // namespace testing_support
