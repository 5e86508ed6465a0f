#include "HttpFront.h"

#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace localserver {
namespace {

// The Content-Length of a whole header (empty text: none or unreadable).
std::string contentLength(const std::string& in, size_t headerEnd) {
    static const char kName[] = "content-length:";
    const size_t nameSize = sizeof kName - 1;
    size_t line = in.find("\r\n");
    while (line != std::string::npos && line + 2 < headerEnd) {
        line += 2;
        size_t end = in.find("\r\n", line);
        if (end - line > nameSize && ::strncasecmp(in.data() + line, kName, nameSize) == 0) {
            std::string value = in.substr(line + nameSize, end - line - nameSize);
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
            return value;
        }
        line = end;
    }
    return std::string();
}

// How many bytes the request has in all, once its header has come whole. A
// body beyond the bound is not waited for: the services answer that request
// as too large from its header alone.
size_t requestSize(const std::string& in, size_t headerEnd) {
    std::string text = contentLength(in, headerEnd);
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return headerEnd;
    size_t length = std::strtoul(text.c_str(), nullptr, 10);
    return length > HttpFront::kMaxBodyBytes ? headerEnd : headerEnd + length;
}

}  // namespace

HttpFront::HttpFront(HttpLimits limits, AnswerFn answer, LogFn log)
    : m_limits(limits), m_answer(std::move(answer)), m_log(std::move(log)) {}

HttpFront::~HttpFront() {
    stop();
}

bool HttpFront::start(int port, std::string* error) {
    return m_listener.start(
        port, "http", [this] { serve(); }, error);
}

void HttpFront::stop() {
    m_listener.stop();
    for (auto& [id, c] : m_connections) ::close(c.fd);
    m_connections.clear();
    m_open = 0;
}

void HttpFront::log(const std::string& line) const {
    if (m_log) m_log("http: " + line);
}

void HttpFront::serve() {
    std::vector<pollfd> fds;
    std::vector<int> ids;
    for (;;) {
        m_listener.beginPollSet(fds);
        ids.clear();
        for (auto& [id, c] : m_connections) {
            fds.push_back({c.fd, static_cast<short>(c.answering ? POLLOUT : POLLIN), 0});
            ids.push_back(id);
        }
        if (!m_listener.poll(fds, nextDeadline())) return;
        Clock::time_point now = Clock::now();
        for (size_t i = 0; i < ids.size(); ++i) {
            Connection& c = m_connections.at(ids[i]);
            short revents = fds[i + LoopbackListener::kFirstOwn].revents;
            if (revents && c.answering) {
                write(c);
            } else if (revents) {
                read(c, now);
            }
            if (!c.closeReason && now >= c.deadline)
                c.closeReason =
                    c.answering ? "answer not taken in time" : "no whole request in time";
        }
        closeMarked();
        if (LoopbackListener::connecting(fds)) acceptConnections(now);
    }
}

HttpFront::Clock::time_point HttpFront::nextDeadline() const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& [id, c] : m_connections) next = std::min(next, c.deadline);
    return next;
}

void HttpFront::read(Connection& c, Clock::time_point now) {
    size_t limit = c.wanted ? c.wanted : kMaxHeaderBytes;
    char chunk[kReadChunk];
    ssize_t n = ::recv(c.fd, chunk, std::min(sizeof chunk, limit - c.in.size()), 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n <= 0) {
        c.closeReason = "";  // the client went away
        return;
    }
    c.in.append(chunk, static_cast<size_t>(n));
    if (!c.wanted) {
        size_t end = c.in.find("\r\n\r\n", c.headerScan);
        if (end == std::string::npos) {
            c.headerScan = c.in.size() < 3 ? 0 : c.in.size() - 3;
            if (c.in.size() >= kMaxHeaderBytes) c.closeReason = "request header too long";
            return;
        }
        c.wanted = requestSize(c.in, end + 4);
    }
    if (c.in.size() >= c.wanted) {
        c.in.resize(c.wanted);
        answer(c, now);
    }
}

void HttpFront::answer(Connection& c, Clock::time_point now) {
    c.out = m_answer(c.in, c.remotePort);
    c.in = std::string();
    c.answering = true;
    c.deadline = now + std::chrono::milliseconds(m_limits.answerMillis);
    write(c);
}

void HttpFront::write(Connection& c) {
    while (c.outPos < c.out.size()) {
        ssize_t n = ::send(c.fd, c.out.data() + c.outPos, c.out.size() - c.outPos, MSG_NOSIGNAL);
        if (n > 0) {
            c.outPos += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        c.closeReason = "";  // the client went away
        return;
    }
    ::shutdown(c.fd, SHUT_WR);
    c.closeReason = "";
}

void HttpFront::acceptConnections(Clock::time_point now) {
    for (int n = 0; n < kAcceptsPerTurn; ++n) {
        int remotePort = 0;
        int fd = m_listener.acceptOne(&remotePort);
        if (fd < 0) return;
        if (m_connections.size() >= m_limits.maxConnections && !makeRoom()) {
            ++m_refused;
            log("connection refused: " + std::to_string(m_connections.size()) +
                " connections already, each being answered (" + std::to_string(m_refused) +
                " refused)");
            ::close(fd);
            continue;
        }
        m_refused = 0;
        Connection& c = m_connections[m_nextId++];
        c.fd = fd;
        c.remotePort = remotePort;
        c.opened = now;
        c.deadline = now + std::chrono::milliseconds(m_limits.requestMillis);
        ++m_open;
    }
}

// A newcomer at the cap may be the well-behaved client that a crowd of slow
// or silent connections would otherwise lock out until their deadline: the
// oldest of those gives way.
bool HttpFront::makeRoom() {
    auto oldest = m_connections.end();
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (it->second.answering) continue;
        if (oldest == m_connections.end() || it->second.opened < oldest->second.opened) oldest = it;
    }
    if (oldest == m_connections.end()) return false;
    oldest->second.closeReason = "request not whole yet, its place goes to a newcomer";
    closeMarked();
    return true;
}

void HttpFront::closeMarked() {
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        if (!it->second.closeReason) {
            ++it;
            continue;
        }
        if (*it->second.closeReason)
            log("connection from port " + std::to_string(it->second.remotePort) +
                " closed: " + it->second.closeReason);
        ::close(it->second.fd);
        it = m_connections.erase(it);
        --m_open;
    }
}

}  // namespace localserver
