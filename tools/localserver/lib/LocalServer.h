#pragma once

#include <functional>
#include <memory>
#include <string>

#include "FaultInjector.h"
#include "FrameServer.h"
#include "GameProtocol.h"
#include "HttpServices.h"
#include "ServerData.h"

namespace localserver {

// Every server the client talks to, on 127.0.0.1: the game server and the
// HTTP services, from one data folder. Ports 0 take free ones; the documents
// served name the ports actually taken. The program junqi-localserver and the
// tests both run this.
//
// The HTTP services change the players' records through the game server's
// thread (RecordDesk), so the records have one owner and need no lock.
//
// Threads: start/stop from one thread; each server serves on its own.
class LocalServer : private RecordDesk {
public:
    struct Options {
        std::string dataFolder;
        int gamePort = 0;
        int httpPort = 0;
        FrameLimits frameLimits;
        HttpLimits httpLimits;
        JunqiTable::Options game;                          // the games' clocks and time-out limit
        GameProtocol::WallClock wallClock;                 // empty: the system's
        FaultInjector::Options faults;                     // off by default
        std::function<void(const std::string& line)> log;  // may be empty
    };

    LocalServer() = default;
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool start(const Options& options, std::string* error);
    void stop();

    int gamePort() const { return m_frames ? m_frames->port() : 0; }
    int httpPort() const { return m_http ? m_http->port() : 0; }
    int connectionsAccepted() const { return m_frames ? m_frames->connectionsAccepted() : 0; }
    int connectionsOpen() const { return m_frames ? m_frames->connectionsOpen() : 0; }
    int clientsHeldBack() const { return m_frames ? m_frames->clientsHeldBack() : 0; }
    int httpConnectionsOpen() const { return m_http ? m_http->connectionsOpen() : 0; }
    int loggedIn() const { return m_protocol ? m_protocol->loggedIn() : 0; }

private:
    // How long an HTTP request waits for the game server's thread.
    static constexpr int kDeskMillis = 5000;

    std::string changeProfile(const GameProtocol::ProfileChange& change) override;
    std::string creditPurchase(const GameProtocol::Purchase& purchase, int* coin) override;

    std::function<void(const std::string&)> m_log;
    ServerData m_data;
    std::unique_ptr<FaultInjector> m_faults;  // only in fault mode
    std::unique_ptr<GameProtocol> m_protocol;
    std::unique_ptr<FrameServer> m_frames;
    std::unique_ptr<HttpServices> m_http;
};

}  // namespace localserver
