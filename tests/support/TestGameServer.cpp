/*
 * Runs a loopback server whose own thread accepts clients, cuts their byte stream into frames and
 * sends back scripted replies. Bytes travel from serve through onReadable, which collects whole
 * frames, to handle, which picks the reply and writes it with sendChunks. Test threads share the
 * client socket, the record and the scripts with that thread under m_mutex. The mutex is not
 * recursive, so methods ending in Locked expect it to be held, and nothing holding it may call a
 * public method that locks.
 */
#include "TestGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace testing_support {
namespace {

constexpr size_t kHeaderSize = 16;
constexpr uint32_t kMaxFrame = 61440;

}  // namespace

TestGameServer::TestGameServer() {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listenFd < 0) throw std::runtime_error("socket");
    int one = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 8) != 0)
        throw std::runtime_error("bind/listen");
    socklen_t len = sizeof addr;
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    if (::pipe(m_wake) != 0) throw std::runtime_error("pipe");
    // The thread starts last, since serve uses the listening socket and the wake pipe at once.
    m_thread = std::thread([this] { serve(); });
}

TestGameServer::~TestGameServer() {
    // A byte in the pipe ends the poll in serve immediately. The join must come before the
    // descriptors are closed, or the thread could still be polling them.
    char stop = 's';
    (void)!::write(m_wake[1], &stop, 1);
    m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropClientLocked();
    }
    ::close(m_listenFd);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void TestGameServer::answer(uint32_t cmdId, Script reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script[cmdId] = std::move(reply);
}

bool TestGameServer::send(const std::string& bytes) {
    return sendChunks({bytes});
}

bool TestGameServer::sendChunks(const std::vector<std::string>& chunks) {
    // The lock is held across all the chunks, so a scripted reply and a test's own send cannot mix
    // their bytes.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& chunk : chunks)
        if (!writeLocked(chunk)) return false;
    return true;
}

void TestGameServer::closeClient() {
    std::lock_guard<std::mutex> lock(m_mutex);
    dropClientLocked();
}

std::vector<TestFrame> TestGameServer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

size_t TestGameServer::count(uint32_t cmdId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t n = 0;
    for (const TestFrame& f : m_received) n += f.cmdId == cmdId ? 1 : 0;
    return n;
}

bool TestGameServer::waitForConnection(int n, int limitMillis) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The count covers the server's whole life and does not fall when a client leaves, so after
    // one reconnect the test waits for n = 2.
    return m_accepted.wait_for(lock, std::chrono::milliseconds(limitMillis),
                               [&] { return m_connections >= n; });
}

bool TestGameServer::clientGone() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clientGone;
}

void TestGameServer::serve() {
    for (;;) {
        int client;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // With -1 the client is left out of the poll below, yet new connections are still
            // accepted while reading is paused.
            client = m_clientGone || m_paused ? -1 : m_clientFd;
        }
        pollfd fds[3] = {{m_wake[0], POLLIN, 0}, {m_listenFd, POLLIN, 0}, {client, POLLIN, 0}};
        // A short time-out: a client closed from another thread is noticed.
        if (::poll(fds, client >= 0 ? 3 : 2, 20) < 0) continue;
        if (fds[0].revents) return;
        if (fds[1].revents & POLLIN) {
            int fd = ::accept(m_listenFd, nullptr, nullptr);
            if (fd >= 0) {
                int one = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                std::lock_guard<std::mutex> lock(m_mutex);
                // Dropping the old client also clears its half-received bytes, which would
                // otherwise be taken for the start of the new client's first frame.
                dropClientLocked();
                m_clientFd = fd;
                m_clientGone = false;
                ++m_connections;
                m_accepted.notify_all();
            }
        }
        // The descriptor was sampled before the poll and may have been replaced since, so
        // onReadable looks at m_clientFd again under the lock.
        if (client >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) onReadable();
    }
}

void TestGameServer::onReadable() {
    std::vector<TestFrame> frames;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_clientFd < 0) return;
        char chunk[4096];
        // Must not block: the mutex is held here, and a blocked read would stall every public call
        // that needs it.
        ssize_t n = ::recv(m_clientFd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            // Only marks the client as gone. The descriptor stays open until dropClientLocked
            // closes it, so a client that shut down just its sending side can still be written to.
            m_clientGone = true;
            return;
        }
        if (n < 0) return;
        m_pending.append(chunk, static_cast<size_t>(n));
        // One read may hold several frames or part of one. With 50 bytes pending and two frames of
        // 20, both are taken and 10 bytes wait for the next read.
        while (m_pending.size() >= kHeaderSize) {
            TestFrame f = TestFrame::decodeHeader(m_pending.data());
            if (f.length < kHeaderSize || f.length > kMaxFrame) {
                // After an impossible length the next frame's start cannot be found, so all
                // pending bytes are discarded while the connection stays open.
                m_badFrame = true;
                m_pending.clear();
                break;
            }
            if (m_pending.size() < f.length) break;
            f.body = m_pending.substr(kHeaderSize, f.length - kHeaderSize);
            m_pending.erase(0, f.length);
            m_received.push_back(f);
            frames.push_back(f);
        }
    }
    // Replies go out after the lock is released, because handle and sendChunks take it themselves.
    for (const TestFrame& f : frames) handle(f);
}

void TestGameServer::handle(const TestFrame& frame) {
    std::vector<std::string> reply;
    if (frame.cmdId == kHeartbeatCmd) {
        if (m_answerHeartbeats)
            reply.push_back(TestFrame::answer(kHeartbeatCmd, std::string("\x08\x00", 2)));
    } else {
        Script script;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_script.find(frame.cmdId);
            // The script is copied so that it runs without the lock and may itself call send,
            // answer or count.
            if (it != m_script.end()) script = it->second;
        }
        if (script) reply = script(frame);
    }
    if (!reply.empty()) sendChunks(reply);
}

void TestGameServer::dropClientLocked() {
    if (m_clientFd >= 0) ::close(m_clientFd);
    m_clientFd = -1;
    m_clientGone = true;
    m_pending.clear();
}

bool TestGameServer::writeLocked(const std::string& bytes) {
    if (m_clientFd < 0) return false;
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the test program. A send may take only part of the bytes, hence
        // the loop.
        ssize_t n = ::send(m_clientFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace testing_support
