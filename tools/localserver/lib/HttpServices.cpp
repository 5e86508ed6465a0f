#include "HttpServices.h"

#include <httplib.h>
#include <json/json.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "Md5.h"

namespace localserver {
namespace {

constexpr size_t kMaxPictureSize = 1 << 20;
const char kHeadAddressPrefix[] = "mirzel://cg/user/head?id=";

using Query = std::map<std::string, std::string>;

// A query value that is a plain decimal number within the bounds.
bool numberIn(const Query& query, const char* key, long long low, long long high,
              long long* out) {
    auto it = query.find(key);
    if (it == query.end() || it->second.empty() || it->second.size() > 19) return false;
    const std::string& text = it->second;
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] < '0' || text[i] > '9') && !(i == 0 && text[i] == '-' && text.size() > 1))
            return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(it->second.c_str(), &end, 10);
    if (errno || *end || v < low || v > high) return false;
    *out = v;
    return true;
}

std::string answerJson(int ret, const std::string& msg, int coin = -1) {
    Json::Value root(Json::objectValue);
    root["ret"] = ret;
    root["msg"] = msg;
    if (coin >= 0) root["coin"] = coin;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root);
}

// Whether the signed fields, the expiry and the key give the signature sent.
// The expiry is checked first: an expired request is refused whatever it says.
std::string signatureRefusal(const Query& query, const std::string& signedText,
                             long long expire) {
    long long t = std::time(nullptr);
    if (expire < t) return "the signature has expired";
    if (expire > t + HttpServices::kMaxExpiryAhead) return "the signature expires too far ahead";
    auto key = query.find("key");
    if (key == query.end() || !sameText(key->second, md5Hex(signedText)))
        return "wrong signature";
    return std::string();
}

// A profile JSON member that must be a text when present.
bool textMember(const Json::Value& root, const char* key, bool* has, std::string* out) {
    *has = root.isMember(key);
    if (!*has) return true;
    if (!root[key].isString()) return false;
    *out = root[key].asString();
    return true;
}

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

HttpServices::HttpServices(const ServerData& data, LogFn log, HttpLimits limits, RecordDesk* desk)
    : m_data(data),
      m_log(std::move(log)),
      m_desk(desk),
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
    // A query whose key repeats is ambiguous: refused as a whole.
    auto signedService = [this](std::string (HttpServices::*service)(const Query&)) {
        return [this, service](const httplib::Request& req, httplib::Response& res) {
            Query query;
            for (const auto& [key, value] : req.params) {
                if (!query.emplace(key, value).second) {
                    res.set_content(answerJson(-1, "the query names " + key + " twice"),
                                    "application/json; charset=utf-8");
                    return;
                }
            }
            res.set_content((this->*service)(query), "application/json; charset=utf-8");
        };
    };
    m_routes->Get("/modify", signedService(&HttpServices::modify));
    m_routes->Get("/pay", signedService(&HttpServices::pay));
    m_routes->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (m_log) m_log("http " + req.method + " " + req.path + " " + std::to_string(res.status));
    });
}

std::string HttpServices::modify(const Query& query) {
    auto refuse = [this](const std::string& why) {
        if (m_log) m_log("http: profile change refused: " + why);
        return answerJson(-1, why);
    };
    long long userId = 0;
    long long gameId = 0;
    long long expire = 0;
    if (!numberIn(query, "userID", 1, INT32_MAX, &userId) ||
        !numberIn(query, "gameID", INT32_MIN, INT32_MAX, &gameId) ||
        !numberIn(query, "expireTime", 0, INT64_MAX / 2, &expire) || !query.count("modiStr"))
        return refuse("the query lacks userID, gameID, expireTime or modiStr");
    if (gameId != m_data.gameId()) return refuse("wrong game");
    std::string why = signatureRefusal(
        query, std::to_string(userId) + "|" + std::to_string(expire) + "|" + m_data.profileSignKey(),
        expire);
    if (!why.empty()) return refuse(why);

    const std::string& text = query.at("modiStr");
    if (text.size() > kMaxProfileBytes) return refuse("the profile text is too long");
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = 4;
    builder["rejectDupKeys"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string parseError;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &parseError) ||
        !root.isObject())
        return refuse("the profile text is no JSON object");
    GameProtocol::ProfileChange change;
    change.userId = static_cast<int>(userId);
    bool hasGender = false;
    bool hasIcon = false;
    bool hasDefined = false;
    std::string gender;
    std::string icon;
    std::string defined;
    if (!textMember(root, "NickName", &change.hasNick, &change.nick) ||
        !textMember(root, "Gender", &hasGender, &gender) ||
        !textMember(root, "Icon", &hasIcon, &icon) ||
        !textMember(root, "DefineIcon", &hasDefined, &defined))
        return refuse("a profile member is no text");
    if (hasGender) {
        if (gender != "M" && gender != "F") return refuse("a gender is M or F");
        change.hasSex = true;
        change.sex = gender == "F" ? 0 : 1;
    }
    if (hasIcon) {
        Query number{{"icon", icon}};
        long long head = 0;
        if (!numberIn(number, "icon", 0, GameProtocol::kHeads - 1, &head))
            return refuse("no such head: " + icon);
        change.hasHead = true;
        change.head = static_cast<int>(head);
    }
    if (hasDefined && (!hasIcon || defined != kHeadAddressPrefix + icon))
        return refuse("the head address does not name the head");
    if (!change.hasNick && !change.hasSex && !change.hasHead) return refuse("nothing to change");
    if (!m_desk) return refuse("profiles are not kept here");
    why = m_desk->changeProfile(change);
    if (!why.empty()) return refuse(why);
    return answerJson(0, "profile changed");
}

std::string HttpServices::pay(const Query& query) {
    auto refuse = [this](const std::string& why) {
        if (m_log) m_log("http: payment refused: " + why);
        return answerJson(-1, why);
    };
    long long userId = 0;
    long long goodsId = 0;
    long long count = 0;
    long long expire = 0;
    auto order = query.find("order");
    if (!numberIn(query, "userID", 1, INT32_MAX, &userId) ||
        !numberIn(query, "goodsID", 0, INT32_MAX, &goodsId) ||
        !numberIn(query, "count", 1, kMaxCount, &count) ||
        !numberIn(query, "expireTime", 0, INT64_MAX / 2, &expire) || order == query.end())
        return refuse("the query lacks userID, goodsID, count (1 to " + std::to_string(kMaxCount) +
                      "), order or expireTime");
    const std::string& id = order->second;
    if (id.empty() || id.size() > kMaxOrderBytes ||
        id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") !=
            std::string::npos)
        return refuse("an order is 1 to " + std::to_string(kMaxOrderBytes) +
                      " letters, digits, _ and -");
    std::string why = signatureRefusal(
        query,
        std::to_string(userId) + "|" + std::to_string(goodsId) + "|" + std::to_string(count) + "|" +
            id + "|" + std::to_string(expire) + "|" + m_data.paySignKey(),
        expire);
    if (!why.empty()) return refuse(why);
    if (!m_desk) return refuse("purchases are not kept here");
    GameProtocol::Purchase purchase{static_cast<int>(userId), static_cast<int>(goodsId),
                                    static_cast<int>(count), id};
    int coin = 0;
    why = m_desk->creditPurchase(purchase, &coin);
    if (!why.empty()) return refuse(why);
    return answerJson(0, "paid", coin);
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
