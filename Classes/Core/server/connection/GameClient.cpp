#include "GameClient.h"

#include <google/protobuf/message_lite.h>
#include <sys/socket.h>

#include "ISvrNetEvent.h"
#include "NetWakeup.h"

GameClient::GameClient(std::string host, int port, int timeLimit, ISvrNetEvent* listener,
                       const NetWakeup* wakeup)
    : CThread(true),
      m_host(std::move(host)),
      m_port(port),
      m_timeLimit(timeLimit),
      m_listener(listener),
      m_wakeup(wakeup),
      m_receiver(m_lock) {}

GameClient::~GameClient() {
    {
        Lock lock(m_lock);
        m_listener = nullptr;
        m_connected = false;
    }
    Stop();
    Lock lock(m_lock);
    m_socket.Close();
}

void GameClient::relocation(std::string host, int port, int timeLimit, ISvrNetEvent* listener) {
    Lock lock(m_lock);
    m_host = std::move(host);
    m_port = port;
    m_timeLimit = timeLimit;
    m_listener = listener;
}

void GameClient::onConnect() {
    Stop();
    onStart();
}

void GameClient::Run() {
    std::string host;
    int port;
    int timeLimit;
    {
        Lock lock(m_lock);
        m_send.clear();
        m_receiver.clear();
        m_connected = false;
        m_sendable = false;
        m_socket.Close();
        host = m_host;
        port = m_port;
        timeLimit = m_timeLimit;
    }

    // The new descriptor is this thread's alone until the connect succeeds;
    // an abandoned or failed attempt closes it on the way out.
    ODSocket socket;
    bool ok = socket.Create(AF_INET, SOCK_STREAM, 0) &&
              socket.Connect(host.c_str(), static_cast<unsigned short>(port & 0xffff), timeLimit,
                             [this] { return IsRunning(); });
    if (!IsRunning()) return;  // abandoned for a newer attempt or the destructor

    ISvrNetEvent* listener;
    {
        Lock lock(m_lock);
        if (ok) {
            m_socket = std::move(socket);
            m_connected = true;
            m_sendable = true;
        }
        listener = m_listener;
    }
    // The network thread starts watching the new descriptor at once: a server
    // that speaks first is heard without waiting for a cycle.
    if (ok && m_wakeup) m_wakeup->wake();
    if (listener) listener->onNetConnect(ok);
}

void GameClient::registerMessage(int cmdId, google::protobuf::MessageLite* prototype) {
    Lock lock(m_lock);
    m_receiver.registerMessage(cmdId, prototype);
}

bool GameClient::knowsAnswer(int cmdId) const {
    Lock lock(m_lock);
    return m_receiver.prototype(cmdId) != nullptr;
}

int GameClient::sendMsg(const char* frame, int length) {
    bool first;
    {
        Lock lock(m_lock);
        first = m_send.empty();
        if (frame == nullptr || !m_send.append(frame, length)) return -1;
    }
    // Frames appended behind one already waiting go out with it: only the
    // first wakes the network thread.
    if (first && m_wakeup) m_wakeup->wake();
    return length;
}

int GameClient::sendMessage() {
    Lock lock(m_lock);
    return flushLocked();
}

int GameClient::flushLocked() {
    if (!m_sendable) return 0;
    int written = 0;
    int held = m_send.size();
    int rc = m_socket.Send(m_send.data(), held, 0, &written);
    if (rc == -1) {
        m_send.consume(written);
        return -1;
    }
    m_send.clear();
    return rc;
}

bool GameClient::recvMsg() {
    {
        Lock lock(m_lock);
        if (!m_connected) return false;
        NetBuffer& buffer = m_receiver.buffer();
        int n = m_socket.Recv(buffer.tail(), buffer.room(), 0);
        if (n > 0) {
            buffer.grow(n);
            return true;
        }
        if (n == 0) return false;
        // Cleared before the report: a reconnect that the report leads to
        // must not find it cleared behind its back.
        m_sendable = false;
    }
    close(false);
    return false;
}

bool GameClient::parseMessage() {
    FrameReceiver::Outcome outcome;
    {
        Lock lock(m_lock);
        outcome = m_receiver.parse(m_listener);
        if (outcome == FrameReceiver::Outcome::BadLength) m_sendable = false;
    }
    if (outcome == FrameReceiver::Outcome::BadLength) close(false);
    return true;
}

void GameClient::recvMessage() {
    ISvrNetEvent* listener;
    {
        Lock lock(m_lock);
        listener = m_listener;
    }
    if (listener && !listener->readyForFrames()) return;
    recvMsg();
    parseMessage();
}

int GameClient::close(bool quiet) {
    ISvrNetEvent* listener;
    {
        Lock lock(m_lock);
        if (!m_connected) return 0;
        m_connected = false;
        // What was appended before the close still goes out, as far as the
        // socket takes it without waiting: the last heartbeat request of a
        // connection found dead is appended in the same cycle that closes it.
        flushLocked();
        // Closed before the report, while the descriptor is surely still ours.
        m_socket.Close();
        listener = m_listener;
    }
    if (!quiet && listener) listener->onNetClose();
    return 0;
}

bool GameClient::isConnected() const {
    Lock lock(m_lock);
    return m_connected;
}

int GameClient::descriptor() const {
    Lock lock(m_lock);
    return m_connected ? m_socket.fd() : -1;
}

bool GameClient::isSendable() const {
    Lock lock(m_lock);
    return m_sendable;
}
