#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "GameProtocol.h"
#include "HttpFront.h"
#include "ServerData.h"

namespace localserver {

// What the HTTP services change in the game server's records. Each call runs
// the change where the records live (the game server's thread) and returns
// once it is done: "" then, otherwise why it was refused.
class RecordDesk {
public:
    virtual ~RecordDesk() = default;
    virtual std::string changeProfile(const GameProtocol::ProfileChange& change) = 0;
    virtual std::string creditPurchase(const GameProtocol::Purchase& purchase, int* coin) = 0;
};

// The HTTP services of the local server on 127.0.0.1, from the data files:
//   /recommend        recommended servers (recommend.json)
//   /config/<n>_V<v>.xml   the configuration document (gameconfig.xml)
//   /activities, /switches, /items, /offers   the JSON answers
//   /heads/<name>     head pictures (a plain file name: letters, digits, "_",
//                     "-" and "."; never "..")
//   /modify           the profile change: ?userID=&gameID=&expireTime=&key=
//                     &modiStr=, key the MD5 of "userID|expireTime|" and the
//                     profile signing key, modiStr the JSON of NickName,
//                     Gender, Icon and DefineIcon; answers {"ret", "msg"}, ret
//                     0 when changed and -1 when refused
//   /pay              a paid order, told by the host's payment side:
//                     ?userID=&goodsID=&count=&order=&expireTime=&key=, key
//                     the MD5 of "userID|goodsID|count|order|expireTime|" and
//                     the payment signing key; the goods' coins are credited
//                     once per order; answers {"ret", "msg", "coin"}
// A signature is refused when it is wrong, has expired, or expires more than
// kMaxExpiryAhead seconds ahead. Anything else is 404. Requests carry no body here; bodies are refused above
// 64 KiB. Connections come through the front (HttpFront) and are answered by
// httplib's request handling, one request a connection: a slow or silent
// client never holds a worker.
//
// Threads: start/stop from one thread; requests are answered on the front's
// thread.
class HttpServices {
public:
    using LogFn = std::function<void(const std::string& line)>;

    static constexpr long kMaxExpiryAhead = 600;
    static constexpr size_t kMaxProfileBytes = 1024;
    static constexpr size_t kMaxOrderBytes = 64;
    static constexpr int kMaxCount = 99;

    // data and desk not owned, outlive this; desk may be null (no changes).
    HttpServices(const ServerData& data, LogFn log, HttpLimits limits = HttpLimits(),
                 RecordDesk* desk = nullptr);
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
    std::string modify(const std::map<std::string, std::string>& query);
    std::string pay(const std::map<std::string, std::string>& query);

    const ServerData& m_data;  // not owned
    LogFn m_log;
    RecordDesk* m_desk;  // not owned; may be null
    std::unique_ptr<Routes> m_routes;
    HttpFront m_front;
    int m_gamePort = 0;
};

}  // namespace localserver
