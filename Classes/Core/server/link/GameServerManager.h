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
#include "ServerKey.h"

class GameServer;
class IGameServerEvent;

// Owns every server link, keyed by {server id, game id}; runs the one network
// thread that serves all connections once per cycle (100 ms by default); and
// offers the main-thread pump through which each link delivers at most one
// message per frame.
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
    void loopGameServer();
    void onGameServerUpdate();

private:
    using Links = std::vector<std::unique_ptr<GameServer>>;
    template <class Step>
    void walk(Step step);
    // Takes removed links out of the map's hands: kept until the walk ends
    // when one is running, otherwise handed back to be destroyed unlocked.
    void retire(Links& removed);

    const std::chrono::milliseconds m_cycle;
    std::atomic<bool> m_run{true};
    std::atomic<bool> m_started{false};
    std::mutex m_sleepMutex;
    std::condition_variable m_wake;

    std::recursive_mutex m_mapLock;
    std::map<ServerKey, std::unique_ptr<GameServer>> m_servers;
    int m_walkDepth = 0;  // map lock
    Links m_retired;      // map lock
};
