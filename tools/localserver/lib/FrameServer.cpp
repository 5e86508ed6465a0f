/*
 * Serves framed messages to many clients from one thread. Each round of serve sleeps in poll, runs
 * the handler's due work and queued tasks, gives the clients their turn to flush, read and parse,
 * then flushes, expires, closes and accepts. The handler's frames pass through deliver and append
 * into a client's out buffer, and flush sends what the gates let through. A client found finished
 * during its turn is only marked with closeReason and erased later, so references into m_clients
 * hold meanwhile. Other threads come in through call, which queues a task and wakes the poll.
 */
#include "FrameServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FaultInjector.h"

namespace localserver {
namespace {

size_t unparsed(const std::string& in, size_t pos) {
    return in.size() - pos;
}

// Drops what is consumed once it is at least half the buffer, so every byte
// is moved at most once on average.
void compact(std::string& buffer, size_t& pos) {
    // With 60 of 100 bytes consumed the other 40 are moved to the front; with 40 consumed nothing
    // moves yet.
    if (pos == buffer.size()) {
        buffer.clear();
        pos = 0;
    } else if (pos >= buffer.size() / 2) {
        buffer.erase(0, pos);
        pos = 0;
    }
}

}  // namespace

FrameServer::FrameServer(FrameHandler* handler, FrameLimits limits, LogFn log)
    : m_handler(handler),
      m_limits(limits),
      m_log(std::move(log)),
      m_chunk(kReadChunk),
      m_taskWake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

FrameServer::~FrameServer() {
    stop();
    // Closed after stop, because the serving loop polls this descriptor.
    if (m_taskWake >= 0) ::close(m_taskWake);
}

bool FrameServer::start(int port, std::string* error) {
    // The constructor has no way to report a failed eventfd, so it shows up here.
    if (m_taskWake < 0) {
        *error = "game server: no eventfd for its tasks";
        return false;
    }
    return m_listener.start(
        port, "game", [this] { serve(); }, error);
}

bool FrameServer::call(Task task, int limitMillis) {
    // Shared with the queue, so the entry outlives a caller that gives up before the serving
    // thread reaches it.
    auto pending = std::make_shared<PendingCall>();
    pending->task = std::move(task);
    {
        std::lock_guard<std::mutex> lock(m_callMutex);
        m_calls.push_back(pending);
    }
    // Written after the push, so the woken thread finds the entry in the queue.
    uint64_t one = 1;
    (void)!::write(m_taskWake, &one, sizeof one);
    std::unique_lock<std::mutex> lock(pending->mutex);
    auto done = [&] { return pending->state == PendingCall::Done; };
    // The limit covers only the wait for the start. With a limit of 100 ms, a task begun at 90 ms
    // that takes 50 ms makes call return true at about 140 ms. Waiting it out also keeps the
    // caller's locals alive for a task that refers to them.
    if (pending->changed.wait_for(lock, std::chrono::milliseconds(limitMillis), done)) return true;
    // The state changes under the same mutex in runCalls, so either the cancel or the start wins,
    // not both.
    if (pending->state == PendingCall::Waiting) {
        pending->state = PendingCall::Cancelled;
        return false;
    }
    pending->changed.wait(lock, done);  // it has begun: it ends soon
    return true;
}

void FrameServer::runCalls() {
    // The read resets the eventfd and must come before the swap: a call queued after the swap then
    // wakes the next round instead of being lost.
    uint64_t count = 0;
    (void)!::read(m_taskWake, &count, sizeof count);
    std::deque<std::shared_ptr<PendingCall>> calls;
    {
        std::lock_guard<std::mutex> lock(m_callMutex);
        // Taken out in one go, so other threads can queue calls while the tasks run.
        calls.swap(m_calls);
    }
    for (const auto& pending : calls) {
        {
            std::lock_guard<std::mutex> lock(pending->mutex);
            if (pending->state == PendingCall::Cancelled) continue;
            pending->state = PendingCall::Running;
        }
        std::vector<FrameHandler::Out> out;
        pending->task(out);
        // Done tells the caller that the frames have been through deliver, not that they have been
        // sent; flushTouched does that later in the round.
        deliver(out);
        std::lock_guard<std::mutex> lock(pending->mutex);
        pending->state = PendingCall::Done;
        pending->changed.notify_all();
    }
}

void FrameServer::setFaults(FaultInjector* faults, ErrorFrameFn errorFor) {
    m_faults = faults;
    m_errorFor = std::move(errorFor);
}

void FrameServer::stop() {
    // Comes first, because everything below touches m_clients, which otherwise belongs to the
    // serving thread. Frames from onClose are discarded, as every connection is going.
    m_listener.stop();
    std::vector<FrameHandler::Out> ignored;
    for (auto& [id, client] : m_clients) {
        ::close(client.fd);
        m_handler->onClose(id, ignored);
    }
    m_clients.clear();
    m_open = 0;
    m_heldBack = 0;
}

void FrameServer::log(const std::string& line) const {
    if (m_log) m_log(line);
}

void FrameServer::serve() {
    std::vector<pollfd> fds;
    std::vector<int> ids;
    for (;;) {
        // The order of the poll set is fixed: the listener's entries, the task wake-up, then the
        // clients, so that ids[i] belongs to fds[i + kFirstClient]. A stalled client keeps its
        // place with fd -1, which poll skips.
        m_listener.beginPollSet(fds);
        fds.push_back({m_taskWake, POLLIN, 0});
        ids.clear();
        const Clock::time_point roundStart = Clock::now();
        for (auto& [id, client] : m_clients) {
            if (client.stalled && client.stalledUntil <= roundStart) client.stalled = false;
            short events = 0;
            if (wantsInput(client)) events |= POLLIN;
            // Asked for only when something may be sent: a socket with free buffer space would
            // otherwise wake the poll every round.
            if (writable(client, roundStart) > 0) events |= POLLOUT;
            // A stalled client is not polled at all: its hang-up waits too.
            fds.push_back({client.stalled ? -1 : client.fd, events, 0});
            ids.push_back(id);
        }
        // A game's clock wakes the server too.
        Clock::time_point deadline = nextDeadline();
        const int dueMs = m_handler->msUntilDue();
        if (dueMs >= 0)
            deadline = std::min(deadline, Clock::now() + std::chrono::milliseconds(dueMs));
        if (!m_listener.poll(fds, deadline)) return;
        Clock::time_point now = Clock::now();
        std::vector<FrameHandler::Out> due;
        m_handler->onDue(due);
        deliver(due);
        if (fds[LoopbackListener::kFirstOwn].revents & POLLIN) runCalls();
        for (size_t i = 0; i < ids.size(); ++i) {
            auto it = m_clients.find(ids[i]);
            if (it == m_clients.end()) continue;
            Client& client = it->second;
            short revents = fds[i + kFirstClient].revents;
            // Flushing comes before reading, since it can bring the backlog under kOutputPause and
            // let the client be read in the same round.
            if ((revents & (POLLOUT | POLLERR | POLLHUP)) && client.outPos < client.out.size() &&
                !flush(client, now))
                client.closeReason = "";
            if ((revents & (POLLIN | POLLERR | POLLHUP)) && wantsInput(client)) read(client);
            // Runs without new input as well, for frames left over from an earlier turn.
            if (!client.closeReason) parse(ids[i], client, now);
        }
        // Waits until all clients are parsed, because one client's frame may produce output for
        // others. Closing comes before accepting, so freed places count for newcomers.
        flushTouched(now);
        expire(now);
        closeMarked();
        if (LoopbackListener::connecting(fds)) acceptClients(now);
        m_heldBack = static_cast<int>(
            std::count_if(m_clients.begin(), m_clients.end(), [](const auto& entry) {
                return entry.second.out.size() - entry.second.outPos >= kOutputPause;
            }));
    }
}

FrameServer::Clock::time_point FrameServer::nextDeadline() const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& [id, client] : m_clients) {
        // Frames already in the buffer raise no socket event, so the poll must not sleep on them.
        if (client.more && client.out.size() - client.outPos < kOutputPause)
            return Clock::time_point::min();
        next = std::min(next, client.active + std::chrono::milliseconds(m_limits.idleMillis));
        if (client.stalled) next = std::min(next, client.stalledUntil);
        if (!client.gates.empty() && client.outPos < client.out.size())
            next = std::min(next, client.gates.front().until);
        // Counted only while the client is read, as in expire; a deadline that expire does not act
        // on would keep waking the loop.
        if (client.partial && wantsInput(client))
            next = std::min(
                next, client.partialSince + std::chrono::milliseconds(m_limits.partialFrameMillis));
    }
    return next;
}

// Frames already read wait for their turn, and a client is not read while its
// answers back up: what it sends stays in TCP until it takes them.
bool FrameServer::wantsInput(const Client& client) const {
    return !client.closeReason && !client.more && !client.stalled &&
           client.out.size() - client.outPos < kOutputPause;
}

void FrameServer::read(Client& client) {
    for (;;) {
        ssize_t n = ::recv(client.fd, m_chunk.data(), m_chunk.size(), 0);
        if (n > 0) {
            client.in.append(m_chunk.data(), static_cast<size_t>(n));
            return;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // An empty reason is not null: the client is still closed, just without a log line.
        client.closeReason = "";  // the peer closed, or the connection broke
        return;
    }
}

void FrameServer::parse(int id, Client& client, Clock::time_point now) {
    client.more = false;
    std::vector<FrameHandler::Out> out;
    LocalFrame frame;
    for (int turn = 0;; ++turn) {
        // With 70 frames buffered, 64 are handled now and more is set; the poll then does not
        // sleep and the other 6 follow next round, before anything new is read.
        if (turn == kFramesPerTurn || client.out.size() - client.outPos >= kOutputPause) {
            client.more = unparsed(client.in, client.inPos) > 0;
            break;
        }
        LocalFrame::Read read = LocalFrame::take(client.in, &client.inPos, &frame);
        if (read == LocalFrame::Read::Bad) {
            client.closeReason = "impossible frame length";
            break;
        }
        if (read == LocalFrame::Read::NeedMore) {
            bool begun = unparsed(client.in, client.inPos) > 0;
            // Set only when the partial frame is first seen, so sending it byte by byte does not
            // extend its time.
            if (begun && !client.partial) client.partialSince = now;
            client.partial = begun;
            break;
        }
        client.spoken = true;
        client.partial = false;
        client.active = now;
        m_handler->onFrame(id, frame, out);
        // Delivered after each frame rather than after the loop, so the backlog test above sees
        // the answers just made.
        deliver(out);
        if (m_handler->wantsClose(id)) {
            client.closeReason = "";
            break;
        }
    }
    compact(client.in, client.inPos);
}

void FrameServer::expire(Clock::time_point now) {
    for (auto& [id, client] : m_clients) {
        if (client.closeReason) continue;
        // After a stall fault active lies in the future, so the difference is negative and the
        // client does not count as idle.
        if (now - client.active >= std::chrono::milliseconds(m_limits.idleMillis)) {
            client.closeReason = "idle";
        } else if (client.partial && !wantsInput(client)) {
            // Its frame cannot come on while we do not read: the clock starts again.
            client.partialSince = now;
        } else if (client.partial && now - client.partialSince >=
                                         std::chrono::milliseconds(m_limits.partialFrameMillis)) {
            client.closeReason = "a frame begun and not finished in time";
        }
    }
}

void FrameServer::acceptClients(Clock::time_point now) {
    for (int n = 0; n < kAcceptsPerTurn; ++n) {
        int fd = m_listener.acceptOne(nullptr);
        if (fd < 0) return;
        if (m_clients.size() >= m_limits.maxClients && !makeRoom()) {
            ++m_refused;
            log("connection refused: " + std::to_string(m_clients.size()) +
                " clients already, each of them has spoken (" + std::to_string(m_refused) +
                " refused)");
            ::close(fd);
            continue;
        }
        m_refused = 0;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // Ids are not reused, so an old id still held in m_touched or by the handler finds no
        // client instead of a different one.
        int id = m_nextId++;
        Client& client = m_clients[id];
        client.fd = fd;
        client.opened = now;
        client.active = now;
        ++m_accepted;
        ++m_open;
        m_handler->onOpen(id);
    }
}

// A newcomer at the cap may be the well-behaved client that a crowd of
// silent connections would otherwise lock out until their idle limit: the
// oldest of those gives way.
bool FrameServer::makeRoom() {
    auto oldest = m_clients.end();
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        if (it->second.spoken) continue;
        // Clients accepted in one round share the same time; the strict comparison then keeps the
        // lowest id, the one accepted first.
        if (oldest == m_clients.end() || it->second.opened < oldest->second.opened) oldest = it;
    }
    if (oldest == m_clients.end()) return false;
    closeClient(oldest->first, "silent since it opened, its place goes to a newcomer");
    // The handler's farewell frames may have marked other clients.
    closeMarked();
    return true;
}

// False when the connection is broken.
bool FrameServer::flush(Client& client, Clock::time_point now) {
    for (size_t room; (room = writable(client, now)) > 0;) {
        ssize_t n = ::send(client.fd, client.out.data() + client.outPos, room, MSG_NOSIGNAL);
        if (n > 0) {
            client.outPos += static_cast<size_t>(n);
            client.written += static_cast<uint64_t>(n);
            client.active = now;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The socket buffer is full: the rest stays in out and serve asks for POLLOUT.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        return false;
    }
    compact(client.out, client.outPos);
    return true;
}

void FrameServer::deliver(std::vector<FrameHandler::Out>& out) {
    for (FrameHandler::Out& item : out) {
        auto it = m_clients.find(item.connection);
        if (it == m_clients.end() || it->second.closeReason) continue;
        Client& target = it->second;
        append(item.connection, target, item.frame);
        m_touched.push_back(item.connection);
        // Reading stops at 256 KiB of backlog, but frames caused by other clients still arrive; 4
        // MiB is the end for those.
        if (target.out.size() - target.outPos > kMaxPending)
            target.closeReason = "its answers backed up: it reads nothing";
    }
    // Emptied because parse passes the same vector again for its next frame.
    out.clear();
}

size_t FrameServer::writable(Client& client, Clock::time_point now) {
    while (!client.gates.empty() && client.gates.front().until <= now) client.gates.pop_front();
    const size_t waiting = client.out.size() - client.outPos;
    if (client.gates.empty()) return waiting;
    // Gates count from the first byte ever queued, so compact does not disturb them. With 1000
    // bytes written, a gate at 1040 and 100 bytes waiting, 40 may go; after that 0 until the gate
    // opens.
    return static_cast<size_t>(std::min<uint64_t>(waiting, client.gates.front().at - client.written));
}

void FrameServer::append(int id, Client& client, const LocalFrame& frame) {
    std::string bytes = frame.encode();
    // Must run before the frame is added, since gates are placed relative to the current appended
    // count.
    if (m_faults) injectFault(id, client, frame, bytes.size());
    if (client.closeReason) return;
    client.out += bytes;
    client.appended += bytes.size();
}

void FrameServer::injectFault(int id, Client& client, const LocalFrame& frame, size_t bytes) {
    using Write = FaultInjector::Write;
    const Write w = m_faults->onWrite(bytes);
    if (w.kind == Write::None) return;
    log("fault: connection " + std::to_string(id) + ": " + FaultInjector::name(w.kind) +
        " (frame " + std::to_string(frame.cmdId) + ")");
    const Clock::time_point now = Clock::now();
    const auto gate = [&client](uint64_t at, Clock::time_point until) {
        client.gates.push_back({at, until});
    };
    switch (w.kind) {
        case Write::Drop:
            client.closeReason = "";
            break;
        case Write::Stall:
            client.stalled = true;
            client.stalledUntil = now + std::chrono::milliseconds(w.millis);
            // Its silence is ours: the idle clock starts when the stall ends.
            client.active = std::max(client.active, client.stalledUntil);
            // The gate is needed besides the flag, because flushTouched sends without asking poll.
            gate(client.appended, client.stalledUntil);
            break;
        // Both hold the frame and all that is queued behind it; they differ only in the length of
        // the wait.
        case Write::Merge:
        case Write::Delay:
            gate(client.appended, now + std::chrono::milliseconds(w.millis));
            break;
        case Write::Split: {
            // Gaps add up. For a frame starting at byte 500 with cuts 30 and 70 and gaps 20 and 50
            // ms, bytes 500-529 may go at once, 530-569 after 20 ms and the rest after 70 ms.
            Clock::time_point at = now;
            for (size_t i = 0; i < w.cuts.size(); ++i) {
                at += std::chrono::milliseconds(w.gaps[i]);
                gate(client.appended + w.cuts[i], at);
            }
            break;
        }
        case Write::Error:
            if (m_errorFor) {
                const std::string error = m_errorFor(frame).encode();
                // Added directly instead of through append, so the error frame draws no fault of
                // its own.
                client.out += error;
                client.appended += error.size();
            }
            break;
        case Write::None:
            break;
    }
}

void FrameServer::flushTouched(Clock::time_point now) {
    // A client given several frames appears several times; after this it is flushed once, with the
    // frames together.
    std::sort(m_touched.begin(), m_touched.end());
    m_touched.erase(std::unique(m_touched.begin(), m_touched.end()), m_touched.end());
    for (int id : m_touched) {
        auto it = m_clients.find(id);
        if (it != m_clients.end() && !it->second.closeReason && !flush(it->second, now))
            it->second.closeReason = "";
    }
    m_touched.clear();
}

void FrameServer::closeMarked() {
    // Searches from the start each time, since closeClient erases the entry and its frames may
    // mark further clients. Each pass removes one client, so it ends.
    for (;;) {
        auto it = std::find_if(m_clients.begin(), m_clients.end(),
                               [](const auto& entry) { return entry.second.closeReason; });
        if (it == m_clients.end()) return;
        closeClient(it->first, it->second.closeReason);
    }
}

// reason: a log line's end, or empty where the handler's own line says it all.
void FrameServer::closeClient(int id, const char* reason) {
    auto it = m_clients.find(id);
    if (it == m_clients.end()) return;
    if (*reason) log("connection " + std::to_string(id) + " closed: " + reason);
    flush(it->second, Clock::now());  // what was answered before the close still goes out
    ::close(it->second.fd);
    // Erased before onClose is called, so deliver drops any frame the handler still addresses to
    // this id.
    m_clients.erase(it);
    --m_open;
    std::vector<FrameHandler::Out> out;
    m_handler->onClose(id, out);
    deliver(out);
    flushTouched(Clock::now());
}

}  // namespace localserver
