#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ServerData.h"

namespace httplib {
class Server;
}

namespace localserver {

// The HTTP services of the local server on 127.0.0.1, from the data files:
//   /recommend        recommended servers (recommend.json)
//   /config/<n>_V<v>.xml   the configuration document (gameconfig.xml)
//   /activities, /switches, /items, /offers   the JSON answers
//   /heads/<name>     head pictures (a plain file name: letters, digits, "_",
//                     "-" and "."; never "..")
// Anything else is 404. Requests carry no body here; bodies are refused above
// 64 KiB.
//
// Threads: start/stop from one thread; requests are served on httplib's pool.
class HttpServices {
public:
    using LogFn = std::function<void(const std::string& line)>;

    HttpServices(const ServerData& data, LogFn log);  // data not owned, outlives this
    ~HttpServices();
    HttpServices(const HttpServices&) = delete;
    HttpServices& operator=(const HttpServices&) = delete;

    // gamePort: the game server's port, filled into the documents.
    bool start(int port, int gamePort, std::string* error);
    void stop();
    int port() const { return m_port; }

private:
    void routes();

    const ServerData& m_data;  // not owned
    LogFn m_log;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    int m_gamePort = 0;
    std::atomic<bool> m_loopEnded{false};
    std::thread m_thread;
};

}  // namespace localserver
