/*
 * Loads the data folder once into memory and answers lookups from it. load reads players, scenes
 * and documents first, then mail, rewards, signing keys and goods, because mail is attached to
 * players already read and goods come from the stored gameconfig.xml. A required file that cannot
 * be used ends the load with a reason, while single entries that break a rule are mostly skipped
 * without a word. document later hands out filled copies of the stored texts.
 */
#include "ServerData.h"

#include <json/json.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace localserver {
namespace {

// Of these only gameconfig.xml is required. Another one that is absent or too large is left out of
// m_documents, and document answers false for it.
const char* const kDocuments[] = {"gameconfig.xml", "recommend.json", "activities.json",
                                  "switches.json",  "items.json",     "offers.json"};

bool parseJson(const std::string& text, Json::Value* root, std::string* error) {
    Json::CharReaderBuilder builder;
    // Bounds how deeply values may nest, since the reader recurses once per level.
    builder["stackLimit"] = 64;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), root, error);
}

// Falls back when v is no object, the member is absent, or its value is no int: both "5" in quotes
// and 3000000000 give the fallback. The isObject test comes first because jsoncpp does not allow a
// lookup by key on other kinds of value, such as a string.
int intOf(const Json::Value& v, const char* key, int fallback) {
    const Json::Value& m = v.isObject() ? v[key] : Json::Value::nullSingleton();
    return m.isInt() ? m.asInt() : fallback;
}

std::string textOf(const Json::Value& v, const char* key) {
    const Json::Value& m = v.isObject() ? v[key] : Json::Value::nullSingleton();
    return m.isString() ? m.asString() : std::string();
}

bool flagOf(const Json::Value& v, const char* key) {
    const Json::Value& m = v.isObject() ? v[key] : Json::Value::nullSingleton();
    return m.isBool() && m.asBool();
}

// The root of a data file that must be a JSON object with an array under key.
bool readList(const std::string& path, const char* key, Json::Value* root, std::string* error) {
    std::string text;
    std::string why;
    if (readFileLimited(path, ServerData::kMaxFileSize, &text) && parseJson(text, root, &why) &&
        root->isObject() && (*root)[key].isArray())
        return true;
    *error = path + " is missing or malformed " + why;
    return false;
}

// An attribute of an XML element as a number; fallback when absent or no number.
int xmlNumber(xmlNode* node, const char* name, int fallback) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return fallback;
    char* end = nullptr;
    long v = std::strtol(reinterpret_cast<const char*>(value), &end, 10);
    // The whole attribute must be a number: an empty one, "12a" and a value outside 32 bits all
    // give the fallback.
    bool ok = *value && !*end && v >= INT32_MIN && v <= INT32_MAX;
    // end points into value, so the test above has to be done before the buffer is freed.
    xmlFree(value);
    return ok ? static_cast<int>(v) : fallback;
}

bool named(xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE &&
           xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement is not itself searched again
    // and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool readFileLimited(const std::string& path, size_t limit, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Asks for one byte more than allowed: receiving limit + 1 bytes shows that the file is too
    // large, while a file of exactly limit bytes passes. *out is written only on success.
    std::string data(limit + 1, '\0');
    in.read(&data[0], static_cast<std::streamsize>(limit + 1));
    size_t got = static_cast<size_t>(in.gcount());
    if (got > limit) return false;
    data.resize(got);
    *out = std::move(data);
    return true;
}

bool ServerData::load(const std::string& folder, std::string* error) {
    // File names are appended directly, so "data" becomes "data/"; an empty folder stays empty and
    // means the working directory.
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
        player.fare = intOf(p, "fare", 0);
        player.keepDays = intOf(p, "keepDays", 0);
        player.signedToday = flagOf(p, "signedToday");
        // An entry without a positive id or without a key is dropped, as are those beyond
        // kMaxPlayers; the load itself goes on.
        if (player.userId > 0 && !player.key.empty() && m_players.size() < kMaxPlayers)
            m_players.push_back(player);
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
        scene.fareTotal = intOf(s, "fareTotal", 0);
        scene.fareRemain = intOf(s, "fareRemain", 0);
        scene.fareReleaseSeconds = intOf(s, "fareReleaseSeconds", 3600);
        // A period of zero or less is treated like a missing one and becomes an hour, so the
        // stored period is at least one second.
        if (scene.fareReleaseSeconds < 1) scene.fareReleaseSeconds = 3600;
        if (s["rooms"].isArray())
            for (const Json::Value& r : s["rooms"]) {
                Room room{intOf(r, "roomid", 0), intOf(r, "tables", 0), intOf(r, "tabletype", 0)};
                // A room needs 1 to 1000 tables to be kept. Its scene is added either way, even if
                // no room is left.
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
    // Stops at the first failure, whose reason is then the one in *error.
    return loadMail(error) && loadRewards(error) && loadKeys(error) && loadGoods(error);
}

bool ServerData::loadMail(std::string* error) {
    Json::Value root;
    if (!readList(m_folder + "mail.json", "mails", &root, error)) return false;
    for (const Json::Value& m : root["mails"]) {
        Mail mail;
        mail.mailId = intOf(m, "mailId", 0);
        mail.typeId = intOf(m, "typeId", 0);
        mail.subTypeId = intOf(m, "subTypeId", 0);
        mail.time = intOf(m, "time", 0);
        mail.read = flagOf(m, "read");
        mail.content = textOf(m, "content");
        // Mail that is too long is dropped, not cut; content of exactly kMaxMailBytes still
        // passes.
        if (mail.mailId <= 0 || mail.content.size() > kMaxMailBytes) continue;
        for (Player& p : m_players) {
            if (p.userId != intOf(m, "userId", 0) || p.mails.size() >= kMaxMailsPerPlayer) continue;
            bool taken = false;
            // Mail ids need to be unique only within one mailbox. On a repeat the first mail
            // stays, and another player may hold the same id.
            for (const Mail& other : p.mails) taken |= other.mailId == mail.mailId;
            if (!taken) p.mails.push_back(mail);
        }
    }
    return true;
}

bool ServerData::loadRewards(std::string* error) {
    Json::Value root;
    if (!readList(m_folder + "rewards.json", "days", &root, error)) return false;
    m_maxKeep = intOf(root, "maxKeep", 30);
    for (const Json::Value& d : root["days"]) {
        if (m_dayRewards.size() >= kMaxRewardDays) break;
        DayReward r;
        // The day comes from the entry's position, not from the file: the third entry is day 3.
        // Reordering the list therefore changes which day earns what.
        r.day = static_cast<int>(m_dayRewards.size()) + 1;
        r.coins = intOf(d, "coins", 0);
        r.points = intOf(d, "points", 0);
        r.fare = intOf(d, "fare", 0);
        m_dayRewards.push_back(r);
    }
    // Later code can count on at least one reward day and a longest streak of at least 1.
    if (m_dayRewards.empty() || m_maxKeep < 1) {
        *error = m_folder + "rewards.json names no day or no longest streak";
        return false;
    }
    return true;
}

bool ServerData::loadKeys(std::string* error) {
    std::string text;
    std::string why;
    Json::Value root;
    // A failure here is not reported on the spot: the keys stay empty, and the check below covers
    // an unreadable file and a missing key alike.
    if (readFileLimited(m_folder + "services.json", kMaxFileSize, &text) &&
        parseJson(text, &root, &why)) {
        m_profileSignKey = textOf(root, "profileSignKey");
        m_paySignKey = textOf(root, "paySignKey");
    }
    if (m_profileSignKey.empty() || m_paySignKey.empty()) {
        *error = m_folder + "services.json is missing, malformed or names no keys " + why;
        return false;
    }
    return true;
}

bool ServerData::loadGoods(std::string* error) {
    // load has already made sure that this entry exists. The text is the stored one, with its
    // {{...}} marks not yet filled in.
    const std::string& text = m_documents["gameconfig.xml"];
    // XML_PARSE_NONET keeps the parser from fetching anything over the network; the other two
    // flags keep it from printing, as the caller reports failure through *error.
    xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "gameconfig.xml",
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!root) {
        if (doc) xmlFreeDoc(doc);
        *error = m_folder + "gameconfig.xml is no XML document";
        return false;
    }
    for (xmlNode* list = root->children; list; list = list->next) {
        if (!named(list, "goods")) continue;
        for (xmlNode* g = list->children; g; g = g->next) {
            if (!named(g, "good") || m_goods.size() >= kMaxGoods) continue;
            // The fallback -1 marks a missing or malformed id, which the next test rejects; id 0
            // is valid. A missing coin count becomes 0 and is accepted.
            Goods goods{xmlNumber(g, "goodid", -1), xmlNumber(g, "coin", 0)};
            // this-> is needed because the local variable hides the method of the same name. The
            // lookup makes the first entry win when an id is repeated.
            if (goods.goodsId >= 0 && goods.coin >= 0 && !this->goods(goods.goodsId))
                m_goods.push_back(goods);
        }
    }
    // The goods hold plain numbers, so nothing refers to the tree once it is freed.
    xmlFreeDoc(doc);
    return true;
}

// The pointer leads into m_goods, so it holds only as long as that list is unchanged.
const Goods* ServerData::goods(int goodsId) const {
    for (const Goods& g : m_goods)
        if (g.goodsId == goodsId) return &g;
    return nullptr;
}

bool ServerData::document(const std::string& name, int gamePort, int httpPort,
                          std::string* out) const {
    // Uses find, not [], so that asking for an unknown name adds no empty document; the method is
    // const as well.
    auto it = m_documents.find(name);
    if (it == m_documents.end()) return false;
    *out = it->second;
    // Works on the caller's copy. The stored text keeps its marks, so each call can fill in the
    // ports it is given.
    replaceAll(*out, "{{GAME_PORT}}", std::to_string(gamePort));
    replaceAll(*out, "{{HTTP_PORT}}", std::to_string(httpPort));
    replaceAll(*out, "{{SERVER_ID}}", std::to_string(m_serverId));
    return true;
}

}  // namespace localserver
