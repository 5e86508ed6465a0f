#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CThread.h"
#include "NetWakeup.h"
#include "ServerKey.h"

class GameServer;
class IGameServerEvent;

// Owns every server link, keyed by {server id, game id}; runs the one network
// thread that serves all connections once per cycle (100 ms by default); and
// offers the main-thread pump through which each link delivers at most one
// message per frame.
//
// Between two cycles the network thread does not sleep blind: it waits on the
// links' sockets and on a wake-up for the rest of the cycle's time. Received
// bytes, a request appended to an empty send buffer, a connection that came
// up or a queue drained below its bound make it serve every link at once
// (each link's receive step, then its send step) without ticking the
// heartbeats: only the whole cycles, one per period, count for them.
//
// Threads and the map lock: the network cycle and the pump each hold the map
// lock for their whole walk, so a dispatch never overlaps a network cycle.
// The lock is recursive: answer handlers inside the pump may add, look up and
// remove links on the same thread. Every change takes the lock, so it never
// meets a walk on another thread. A link removed during a walk leaves the map
// at once but is destroyed only after the walk, never while one of its
// messages is being dispatched; links are destroyed without the map lock.
// Calls come from the main thread. A connect thread must not call into the
// map: it would wait for the map lock while its owner may be waiting for it.
class GameServerManager : public CThread {
public:
    explicit GameServerManager(std::chrono::milliseconds cycle = std::chrono::milliseconds(100));
    // Stops the network thread, then destroys every link (without onClose).
    ~GameServerManager() override;
    GameServerManager(const GameServerManager&) = delete;
    GameServerManager& operator=(const GameServerManager&) = delete;

    // A new link (its construction starts the connect), or, for a key already
    // present, that link redirected to the address.
    void addGameServer(int serverId, int gameId, std::string host, int port, bool heartbeat,
                       IGameServerEvent* listener);
    // Owned by the map; valid until the link is removed.
    GameServer* getGameServer(int serverId, int gameId);
    void delGameServer(int serverId, int gameId);
    // Closes and removes every link but the given key's.
    void delGameServerExcept(int serverId, int gameId);

    // Starts the network thread unless it runs already.
    void startNetworkThread();
    bool isStarted() const { return m_started; }
    void setVisible(bool run);

    void Run() override;
    // One whole cycle: each link's receive step, heartbeat tick, send step.
    void loopGameServer();
    // Serving between cycles: each link's receive and send steps, no tick.
    void wakeGameServer();
    void onGameServerUpdate();

private:
    using Links = std::vector<std::unique_ptr<GameServer>>;
    template <class Step>
    void walk(Step step);
    // Takes removed links out of the map's hands: kept until the walk ends
    // when one is running, otherwise handed back to be destroyed unlocked.
    void retire(Links& removed);
    // Waits at most `left` for a socket or the wake-up; answers whether one
    // of them asks to be served.
    bool waitForWork(std::chrono::steady_clock::duration left);

    const std::chrono::milliseconds m_cycle;
    std::atomic<bool> m_run{true};
    std::atomic<bool> m_started{false};
    // The fallback wait, for when the wake-up has no descriptor.
    std::mutex m_sleepMutex;
    std::condition_variable m_wake;
    // Before the links: every link holds it until it goes.
    NetWakeup m_wakeup;

    std::recursive_mutex m_mapLock;
    std::map<ServerKey, std::unique_ptr<GameServer>> m_servers;
    int m_walkDepth = 0;  // map lock
    Links m_retired;      // map lock
};
