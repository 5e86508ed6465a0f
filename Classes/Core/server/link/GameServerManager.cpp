/*
 * Runs one network thread over a keyed set of server links, while the main thread adds, looks up,
 * removes and pumps them. Run alternates a whole cycle over the links with a wait for the rest of
 * the period; waitForWork can end that wait early, and the links are then served without a
 * heartbeat tick. Both threads reach the links through walk, which holds the map lock across its
 * steps and copes with a step that changes the map.
 */
#include "GameServerManager.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "GameServer.h"

GameServerManager::GameServerManager(std::chrono::milliseconds cycle)
    : CThread(true), m_cycle(cycle) {}

GameServerManager::~GameServerManager() {
    // Clears m_run and wakes the thread first, so that it leaves its wait rather than sleeping out
    // the period.
    setVisible(false);
    Stop();
    std::map<ServerKey, std::unique_ptr<GameServer>> servers;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapLock);
        servers.swap(m_servers);
    }
}

void GameServerManager::addGameServer(int serverId, int gameId, std::string host, int port,
                                      bool heartbeat, IGameServerEvent* listener) {
    std::lock_guard<std::recursive_mutex> lock(m_mapLock);
    ServerKey key{serverId, gameId};
    auto it = m_servers.find(key);
    if (it != m_servers.end()) {
        it->second->reLocation(std::move(host), port, heartbeat, listener);
        return;
    }
    m_servers.emplace(key, std::make_unique<GameServer>(serverId, gameId, std::move(host), port,
                                                        heartbeat, listener, &m_wakeup));
}

GameServer* GameServerManager::getGameServer(int serverId, int gameId) {
    std::lock_guard<std::recursive_mutex> lock(m_mapLock);
    auto it = m_servers.find(ServerKey{serverId, gameId});
    return it == m_servers.end() ? nullptr : it->second.get();
}

void GameServerManager::delGameServer(int serverId, int gameId) {
    // Declared outside the locked block so that links left in it by retire are destroyed after the
    // unlock.
    Links removed;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapLock);
        auto it = m_servers.find(ServerKey{serverId, gameId});
        if (it == m_servers.end()) return;
        removed.push_back(std::move(it->second));
        m_servers.erase(it);
        retire(removed);
    }
}

void GameServerManager::delGameServerExcept(int serverId, int gameId) {
    ServerKey keep{serverId, gameId};
    Links removed;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapLock);
        for (auto it = m_servers.begin(); it != m_servers.end();) {
            if (it->first == keep) {
                ++it;
                continue;
            }
            it->second->onClose();
            removed.push_back(std::move(it->second));
            it = m_servers.erase(it);
        }
        retire(removed);
    }
}

void GameServerManager::retire(Links& removed) {
    if (m_walkDepth == 0) return;
    for (auto& link : removed) m_retired.push_back(std::move(link));
    removed.clear();
}

void GameServerManager::startNetworkThread() {
    // The exchange lets one caller through. Run clears the flag when it ends, so a later call can
    // start the thread again, provided m_run is true by then.
    if (m_started.exchange(true)) return;
    onStart();
    if (!IsRunning()) m_started = false;
}

void GameServerManager::setVisible(bool run) {
    {
        // Changed under the mutex although it is atomic: otherwise the notify could fall between a
        // waiter's test and its sleep and be lost.
        std::lock_guard<std::mutex> lock(m_sleepMutex);
        m_run = run;
        m_wake.notify_all();
    }
    m_wakeup.wake();
}

void GameServerManager::Run() {
    using Clock = std::chrono::steady_clock;
    m_started = true;
    while (m_run && IsRunning()) {
        loopGameServer();
        // The period stays the cycle plus the cycle's own work, as the
        // heartbeat's cadence expects.
        Clock::time_point cycleEnd = Clock::now() + m_cycle;
        for (;;) {
            // Measured anew on each pass, so early serving does not move the cycle's end: with a
            // 100 ms cycle, a wake-up at 30 ms that takes 10 ms to serve leaves a wait of 60 ms.
            Clock::duration left = cycleEnd - Clock::now();
            if (left <= Clock::duration::zero() || !m_run || !IsRunning()) break;
            if (waitForWork(left)) wakeGameServer();
        }
    }
    m_started = false;
}

bool GameServerManager::waitForWork(std::chrono::steady_clock::duration left) {
    if (m_wakeup.fd() == -1) {
        std::unique_lock<std::mutex> lock(m_sleepMutex);
        m_wake.wait_for(lock, left, [this] { return !m_run || !IsRunning(); });
        return false;
    }
    // Gathered afresh for every wait: links come and go, connect and fill
    // their queues. A descriptor closed meanwhile only wakes us once more.
    std::vector<pollfd> watched;
    watched.push_back(pollfd{m_wakeup.fd(), POLLIN, 0});
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapLock);
        for (const auto& entry : m_servers) {
            int fd = entry.second->pollDescriptor();
            if (fd != -1) watched.push_back(pollfd{fd, POLLIN, 0});
        }
    }
    // Rounded up: a wait of no time would spin through the last millisecond.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                      left + std::chrono::milliseconds(1) - std::chrono::nanoseconds(1))
                      .count();
    // The clamp keeps the value from turning negative, which would make poll wait without limit.
    // The rounding above turns 0.3 ms into 1 and leaves an exact 5 ms at 5.
    int timeout = static_cast<int>(std::min<long long>(millis, INT_MAX));
    int rc = ::poll(watched.data(), static_cast<nfds_t>(watched.size()), timeout);
    // A timeout and an interrupted poll end alike: Run recomputes the time left and waits again if
    // there is any.
    if (rc <= 0) return false;
    if (watched[0].revents != 0) m_wakeup.drain();
    return true;
}

template <class Step>
void GameServerManager::walk(Step step) {
    Links retired;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mapLock);
        ++m_walkDepth;
        // Looked up again after every step: a step may add or remove links.
        for (auto it = m_servers.begin(); it != m_servers.end();) {
            // Copied because the step may erase this entry. With keys 1, 2 and 3, a step at 2 that
            // removes 2 and 3 and adds 4 continues at 4; a key added below 2 waits for the next
            // walk.
            ServerKey key = it->first;
            step(*it->second);
            it = m_servers.upper_bound(key);
        }
        // A nested walk leaves the retired links alone, since an outer step may still be running
        // on one of them.
        if (--m_walkDepth == 0) retired.swap(m_retired);
    }
}

void GameServerManager::loopGameServer() {
    walk([](GameServer& link) {
        link.parseBufferMessage();
        link.sendBufferMessage();
    });
}

void GameServerManager::wakeGameServer() {
    walk([](GameServer& link) {
        link.recvBufferMessage();
        link.sendBufferMessage();
    });
}

void GameServerManager::onGameServerUpdate() {
    walk([](GameServer& link) { link.onServerUpdate(); });
}
