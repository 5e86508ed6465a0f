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

// One whole request as httplib reads it, and the answer as it writes it.
class RequestStream : public httplib::Stream {
public:
    RequestStream(const std::string& request, int remotePort)
        : m_request(request), m_remotePort(remotePort) {}
    std::string& answer() { return m_answer; }

    bool is_readable() const override { return m_readPos < m_request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        size_t n = std::min(size, m_request.size() - m_readPos);
        m_request.copy(ptr, n, m_readPos);
        m_readPos += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        m_answer.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = m_remotePort;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    const std::string& m_request;
    size_t m_readPos = 0;
    int m_remotePort;
    std::string m_answer;
};

}  // namespace

// The routes, and httplib's handling of one request that the front has read
// whole; the answer always closes the connection.
class HttpServices::Routes : public httplib::Server {
public:
    std::string answer(const std::string& request, int remotePort) {
        RequestStream stream(request, remotePort);
        bool closed = false;
        process_request(stream, true, closed, [](httplib::Request&) {});
        return std::move(stream.answer());
    }
};

HttpServices::HttpServices(const ServerData& data, LogFn log, HttpLimits limits)
    : m_data(data),
      m_log(std::move(log)),
      m_routes(std::make_unique<Routes>()),
      m_front(limits,
              [this](const std::string& request, int remotePort) {
                  return m_routes->answer(request, remotePort);
              },
              m_log) {}

HttpServices::~HttpServices() {
    stop();
}

void HttpServices::routes() {
    auto serve = [this](const char* file) {
        return [this, file](const httplib::Request&, httplib::Response& res) {
            std::string text;
            if (!m_data.document(file, m_gamePort, port(), &text)) {
                res.status = 404;
                return;
            }
            res.set_content(text, contentTypeOf(file));
        };
    };
    m_routes->Get("/recommend", serve("recommend.json"));
    m_routes->Get(R"(/config/\d+_V-?\d+\.xml)", serve("gameconfig.xml"));
    m_routes->Get("/activities", serve("activities.json"));
    m_routes->Get("/switches", serve("switches.json"));
    m_routes->Get("/items", serve("items.json"));
    m_routes->Get("/offers", serve("offers.json"));
    // The pattern admits plain names only; ".." alone is refused as well.
    m_routes->Get(R"(/heads/([A-Za-z0-9_][A-Za-z0-9_.\-]{0,63}))",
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
    m_routes->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (m_log) m_log("http " + req.method + " " + req.path + " " + std::to_string(res.status));
    });
}

bool HttpServices::start(int port, int gamePort, std::string* error) {
    m_gamePort = gamePort;
    routes();
    m_routes->set_payload_max_length(HttpFront::kMaxBodyBytes);
    return m_front.start(port, error);
}

void HttpServices::stop() {
    m_front.stop();
}

}  // namespace localserver
