#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestFrame.h"

namespace testing_support {

// A game server on 127.0.0.1 (a free port, see port()) that speaks the framed
// protocol with its own codec. It records every frame it receives, answers
// heartbeats (unless told to stay silent) and answers other commands from a
// script; tests can also push any bytes they like, split over several writes,
// and close the connection. One client at a time: a new connection replaces
// the old one.
//
// Threads: one serving thread of its own; every public call may come from any
// thread.
class TestGameServer {
public:
    // The byte chunks to write back for a received frame, one write each.
    using Script = std::function<std::vector<std::string>(const TestFrame& request)>;

    static constexpr uint32_t kHeartbeatCmd = 105;

    TestGameServer();
    ~TestGameServer();
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    int port() const { return m_port; }

    void answer(uint32_t cmdId, Script reply);
    void answerHeartbeats(bool on) { m_answerHeartbeats = on; }
    // A server that stops reading lets the client's writes back up.
    void pauseReading(bool paused) { m_paused = paused; }

    // Writes to the current client; false when there is none or the write failed.
    bool send(const std::string& bytes);
    bool sendChunks(const std::vector<std::string>& chunks);
    void closeClient();

    std::vector<TestFrame> received() const;
    size_t count(uint32_t cmdId) const;
    // Connections accepted so far.
    int connections() const { return m_connections; }
    // Waits up to the limit until the n-th connection has been accepted, so
    // that what the test sends next goes to that client. A client's connect
    // completes in the kernel before this server has accepted it: a test that
    // acts on the client's word alone races with the accept.
    bool waitForConnection(int n, int limitMillis = 5000) const;
    // Whether the current client has closed its end (or there is none).
    bool clientGone() const;
    // Whether a client sent a frame whose length is impossible.
    bool sawBadFrame() const { return m_badFrame; }

private:
    void serve();
    void onReadable();
    void handle(const TestFrame& frame);
    void dropClientLocked();
    bool writeLocked(const std::string& bytes);

    int m_listenFd = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::atomic<bool> m_answerHeartbeats{true};
    std::atomic<bool> m_paused{false};
    std::atomic<int> m_connections{0};
    mutable std::condition_variable m_accepted;  // with m_mutex
    std::atomic<bool> m_badFrame{false};

    mutable std::mutex m_mutex;  // guards everything below
    int m_clientFd = -1;
    bool m_clientGone = true;
    std::string m_pending;  // received bytes not yet a whole frame
    std::vector<TestFrame> m_received;
    std::map<uint32_t, Script> m_script;

    std::thread m_thread;
};

}  // namespace testing_support
