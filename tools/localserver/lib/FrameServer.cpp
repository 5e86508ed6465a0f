#include "FrameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace localserver {
namespace {

void setNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

FrameServer::FrameServer(FrameHandler* handler) : m_handler(handler) {}

FrameServer::~FrameServer() {
    stop();
}

bool FrameServer::start(int port, std::string* error) {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) {
        *error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 64) != 0) {
        *error = "game port " + std::to_string(port) + ": " + std::strerror(errno);
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    setNonBlocking(m_listenFd);
    if (::pipe2(m_wake, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    m_thread = std::thread([this] { serve(); });
    return true;
}

void FrameServer::stop() {
    if (m_thread.joinable()) {
        char stop = 's';
        (void)!::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    std::vector<FrameHandler::Out> ignored;
    for (auto& [id, client] : m_clients) {
        ::close(client.fd);
        m_handler->onClose(id, ignored);
    }
    m_clients.clear();
    for (int* fd : {&m_listenFd, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void FrameServer::serve() {
    std::vector<pollfd> fds;
    std::vector<int> ids;
    for (;;) {
        fds.clear();
        ids.clear();
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({m_listenFd, POLLIN, 0});
        for (auto& [id, client] : m_clients) {
            short events = POLLIN;
            if (!client.out.empty()) events |= POLLOUT;
            fds.push_back({client.fd, events, 0});
            ids.push_back(id);
        }
        if (::poll(fds.data(), fds.size(), m_handler->msUntilDue()) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents) return;
        std::vector<FrameHandler::Out> due;
        m_handler->onDue(due);
        deliver(due);
        if (fds[1].revents & POLLIN) acceptClients();
        for (size_t i = 0; i < ids.size(); ++i) {
            auto it = m_clients.find(ids[i]);
            if (it == m_clients.end()) continue;
            short revents = fds[i + 2].revents;
            bool keep = true;
            if (revents & (POLLIN | POLLHUP | POLLERR)) keep = readClient(ids[i], it->second);
            if (keep && (revents & POLLOUT)) flush(it->second);
            if (!keep || it->second.out.size() > kMaxPending) closeClient(ids[i]);
        }
    }
}

void FrameServer::acceptClients() {
    for (;;) {
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (m_clients.size() >= kMaxClients) {
            ::close(fd);
            continue;
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        int id = m_nextId++;
        m_clients[id].fd = fd;
        ++m_accepted;
        m_handler->onOpen(id);
    }
}

bool FrameServer::readClient(int id, Client& client) {
    char chunk[16384];
    for (;;) {
        ssize_t n = ::recv(client.fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            client.in.append(chunk, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        return false;
    }
    std::vector<FrameHandler::Out> out;
    LocalFrame frame;
    LocalFrame::Read read;
    while ((read = LocalFrame::take(client.in, &frame)) == LocalFrame::Read::Frame) {
        m_handler->onFrame(id, frame, out);
        if (m_handler->wantsClose(id)) break;
    }
    deliver(out);
    if (read == LocalFrame::Read::Bad) return false;
    return !m_handler->wantsClose(id);
}

void FrameServer::flush(Client& client) {
    while (!client.out.empty()) {
        ssize_t n = ::send(client.fd, client.out.data(), client.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            client.out.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return;  // full (EAGAIN) or broken: poll tells which
    }
}

void FrameServer::closeClient(int id) {
    auto it = m_clients.find(id);
    if (it == m_clients.end()) return;
    flush(it->second);  // what was answered before the close still goes out
    ::close(it->second.fd);
    m_clients.erase(it);
    std::vector<FrameHandler::Out> out;
    m_handler->onClose(id, out);
    deliver(out);
}

void FrameServer::deliver(std::vector<FrameHandler::Out>& out) {
    for (FrameHandler::Out& item : out) {
        auto it = m_clients.find(item.connection);
        if (it == m_clients.end()) continue;
        it->second.out += item.frame.encode();
    }
    for (FrameHandler::Out& item : out) {
        auto it = m_clients.find(item.connection);
        if (it != m_clients.end()) flush(it->second);
    }
    out.clear();
}

}  // namespace localserver
