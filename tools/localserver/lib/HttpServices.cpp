#include "HttpServices.h"

#include <httplib.h>

namespace localserver {
namespace {

constexpr size_t kMaxPictureSize = 1 << 20;

const char* contentTypeOf(const std::string& name) {
    auto ends = [&](const char* tail) {
        std::string t(tail);
        return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    if (ends(".xml")) return "text/xml; charset=utf-8";
    if (ends(".json")) return "application/json; charset=utf-8";
    if (ends(".png")) return "image/png";
    if (ends(".jpg")) return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace

HttpServices::HttpServices(const ServerData& data, LogFn log)
    : m_data(data), m_log(std::move(log)), m_server(std::make_unique<httplib::Server>()) {}

HttpServices::~HttpServices() {
    stop();
}

void HttpServices::routes() {
    auto serve = [this](const char* file) {
        return [this, file](const httplib::Request&, httplib::Response& res) {
            std::string text;
            if (!m_data.document(file, m_gamePort, m_port, &text)) {
                res.status = 404;
                return;
            }
            res.set_content(text, contentTypeOf(file));
        };
    };
    m_server->Get("/recommend", serve("recommend.json"));
    m_server->Get(R"(/config/\d+_V-?\d+\.xml)", serve("gameconfig.xml"));
    m_server->Get("/activities", serve("activities.json"));
    m_server->Get("/switches", serve("switches.json"));
    m_server->Get("/items", serve("items.json"));
    m_server->Get("/offers", serve("offers.json"));
    // The pattern admits plain names only; ".." alone is refused as well.
    m_server->Get(R"(/heads/([A-Za-z0-9_][A-Za-z0-9_.\-]{0,63}))",
                  [this](const httplib::Request& req, httplib::Response& res) {
                      std::string name = req.matches[1];
                      std::string bytes;
                      if (name.find("..") != std::string::npos ||
                          !readFileLimited(m_data.folder() + "heads/" + name, kMaxPictureSize,
                                           &bytes)) {
                          res.status = 404;
                          return;
                      }
                      res.set_content(bytes, contentTypeOf(name));
                  });
    m_server->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (m_log) m_log("http " + req.method + " " + req.path + " " + std::to_string(res.status));
    });
}

bool HttpServices::start(int port, int gamePort, std::string* error) {
    m_gamePort = gamePort;
    routes();
    m_server->set_payload_max_length(64 * 1024);
    m_server->set_read_timeout(5);
    m_server->set_write_timeout(5);
    if (port == 0) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
    } else if (m_server->bind_to_port("127.0.0.1", port)) {
        m_port = port;
    } else {
        m_port = -1;
    }
    if (m_port <= 0) {
        *error = "http port " + std::to_string(port) + " cannot be had";
        return false;
    }
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_loopEnded = true;
    });
    return true;
}

void HttpServices::stop() {
    if (!m_thread.joinable()) return;
    // A stop before the accept loop runs would not end it: let it start first.
    while (!m_server->is_running() && !m_loopEnded) std::this_thread::yield();
    m_server->stop();
    m_thread.join();
}

}  // namespace localserver
