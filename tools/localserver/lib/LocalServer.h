#pragma once

#include <functional>
#include <memory>
#include <string>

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
// Threads: start/stop from one thread; each server serves on its own.
class LocalServer {
public:
    struct Options {
        std::string dataFolder;
        int gamePort = 0;
        int httpPort = 0;
        JunqiTable::Options game;                          // the games' clocks and time-out limit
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
    int loggedIn() const { return m_protocol ? m_protocol->loggedIn() : 0; }

private:
    std::function<void(const std::string&)> m_log;
    ServerData m_data;
    std::unique_ptr<GameProtocol> m_protocol;
    std::unique_ptr<FrameServer> m_frames;
    std::unique_ptr<HttpServices> m_http;
};

}  // namespace localserver
