#include "ServerData.h"

#include <json/json.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace localserver {
namespace {

const char* const kDocuments[] = {"gameconfig.xml", "recommend.json", "activities.json",
                                  "switches.json",  "items.json",     "offers.json"};

bool parseJson(const std::string& text, Json::Value* root, std::string* error) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = 64;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), root, error);
}

int intOf(const Json::Value& v, const char* key, int fallback) {
    const Json::Value& m = v.isObject() ? v[key] : Json::Value::nullSingleton();
    return m.isInt() ? m.asInt() : fallback;
}

std::string textOf(const Json::Value& v, const char* key) {
    const Json::Value& m = v.isObject() ? v[key] : Json::Value::nullSingleton();
    return m.isString() ? m.asString() : std::string();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool readFileLimited(const std::string& path, size_t limit, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string data(limit + 1, '\0');
    in.read(&data[0], static_cast<std::streamsize>(limit + 1));
    size_t got = static_cast<size_t>(in.gcount());
    if (got > limit) return false;
    data.resize(got);
    *out = std::move(data);
    return true;
}

bool ServerData::load(const std::string& folder, std::string* error) {
    m_folder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::string text;
    Json::Value root;
    std::string why;

    if (!readFileLimited(m_folder + "players.json", kMaxFileSize, &text) ||
        !parseJson(text, &root, &why) || !root["players"].isArray()) {
        *error = m_folder + "players.json is missing or malformed " + why;
        return false;
    }
    for (const Json::Value& p : root["players"]) {
        Player player;
        player.userId = intOf(p, "userId", 0);
        player.key = textOf(p, "key");
        player.nickName = textOf(p, "nickName");
        player.picUrl = textOf(p, "picUrl");
        player.sex = intOf(p, "sex", 1);
        player.coin = intOf(p, "coin", 0);
        player.points = intOf(p, "points", 0);
        player.win = intOf(p, "win", 0);
        player.loss = intOf(p, "loss", 0);
        player.equal = intOf(p, "equal", 0);
        player.esc = intOf(p, "esc", 0);
        if (player.userId > 0 && !player.key.empty()) m_players.push_back(player);
    }

    if (!readFileLimited(m_folder + "tables.json", kMaxFileSize, &text) ||
        !parseJson(text, &root, &why) || !root["scenes"].isArray()) {
        *error = m_folder + "tables.json is missing or malformed " + why;
        return false;
    }
    m_gameId = intOf(root, "gameId", 0);
    m_serverId = intOf(root, "serverId", 1);
    for (const Json::Value& s : root["scenes"]) {
        Scene scene;
        scene.senceId = intOf(s, "senceid", 0);
        scene.enterCoinLower = intOf(s, "enterCoinLower", 0);
        scene.enterCoinUpper = intOf(s, "enterCoinUpper", -1);
        scene.playCoinLower = intOf(s, "playCoinLower", 0);
        scene.playCoinUpper = intOf(s, "playCoinUpper", 0);
        scene.tipCoin = intOf(s, "tipCoin", 0);
        if (s["rooms"].isArray())
            for (const Json::Value& r : s["rooms"]) {
                Room room{intOf(r, "roomid", 0), intOf(r, "tables", 0), intOf(r, "tabletype", 0)};
                if (room.tables > 0 && room.tables <= 1000) scene.rooms.push_back(room);
            }
        m_scenes.push_back(scene);
    }

    for (const char* name : kDocuments) {
        if (readFileLimited(m_folder + name, kMaxFileSize, &text)) m_documents[name] = text;
    }
    if (!m_documents.count("gameconfig.xml")) {
        *error = m_folder + "gameconfig.xml is missing or too large";
        return false;
    }
    return true;
}

bool ServerData::document(const std::string& name, int gamePort, int httpPort,
                          std::string* out) const {
    auto it = m_documents.find(name);
    if (it == m_documents.end()) return false;
    *out = it->second;
    replaceAll(*out, "{{GAME_PORT}}", std::to_string(gamePort));
    replaceAll(*out, "{{HTTP_PORT}}", std::to_string(httpPort));
    replaceAll(*out, "{{SERVER_ID}}", std::to_string(m_serverId));
    return true;
}

}  // namespace localserver
