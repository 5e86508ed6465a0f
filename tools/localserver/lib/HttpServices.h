#pragma once

#include <functional>
#include <memory>
#include <string>

#include "HttpFront.h"
#include "ServerData.h"

namespace localserver {

// The HTTP services of the local server on 127.0.0.1, from the data files:
//   /recommend        recommended servers (recommend.json)
//   /config/<n>_V<v>.xml   the configuration document (gameconfig.xml)
//   /activities, /switches, /items, /offers   the JSON answers
//   /heads/<name>     head pictures (a plain file name: letters, digits, "_",
//                     "-" and "."; never "..")
// Anything else is 404. Requests carry no body here; bodies are refused above
// 64 KiB. Connections come through the front (HttpFront) and are answered by
// httplib's request handling, one request a connection: a slow or silent
// client never holds a worker.
//
// Threads: start/stop from one thread; requests are answered on the front's
// thread.
class HttpServices {
public:
    using LogFn = std::function<void(const std::string& line)>;

    // data not owned, outlives this
    HttpServices(const ServerData& data, LogFn log, HttpLimits limits = HttpLimits());
    ~HttpServices();
    HttpServices(const HttpServices&) = delete;
    HttpServices& operator=(const HttpServices&) = delete;

    // gamePort: the game server's port, filled into the documents.
    bool start(int port, int gamePort, std::string* error);
    void stop();
    int port() const { return m_front.port(); }
    int connectionsOpen() const { return m_front.connectionsOpen(); }

private:
    class Routes;

    void routes();

    const ServerData& m_data;  // not owned
    LogFn m_log;
    std::unique_ptr<Routes> m_routes;
    HttpFront m_front;
    int m_gamePort = 0;
};

}  // namespace localserver
