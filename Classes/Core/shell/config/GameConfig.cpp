/*
 * Turns two XML documents into lookup tables: the local file on construction, the server's
 * document whenever parseGameConfig is called. Each top-level element goes by its name to a
 * reader, which uses a field table to map attributes onto record members. The getters then search
 * those tables, mostly returning copies. The server document's text is kept as well, and getNode
 * parses it a second time on first use for callers that want raw elements. Both parse methods
 * empty the tables before reading, so a failed read does not bring the earlier contents back.
 */
#include "GameConfig.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <utility>

#include "FileUtils.h"
#include "Log.h"
#include "XmlRead.h"

GameConfig* g_pGameConfig = nullptr;

using xmlread::children;
using xmlread::Field;
using xmlread::integer;
using xmlread::read;
using xmlread::readAll;
using xmlread::text;

namespace {

// These field tables are vectors filled during static initialisation, so a GameConfig must not be
// constructed from another source file's static initialiser, where they could still be empty. The
// quoted names are matched against the document: a spelling such as "senceid" is part of its
// format and cannot be corrected on this side alone.
const std::vector<Field<LevelInfo>> kLevelFields = {
    {"point", &LevelInfo::point},
    {"level", &LevelInfo::level},
    {"levelname", &LevelInfo::levelname},
};

// scenetype and peopleup carry a second attribute name, so documents using either spelling can be
// read.
const std::vector<Field<TableConfig>> kTableFields = {
    {"scenetype", &TableConfig::scenetype, "sencetype"},
    {"multyuser", &TableConfig::multyuser},
    {"goldup", &TableConfig::goldup},
    {"goldlower", &TableConfig::goldlower},
    {"pointup", &TableConfig::pointup},
    {"pointlower", &TableConfig::pointlower},
    {"pourcoinup", &TableConfig::pourcoinup},
    {"pourcoinlower", &TableConfig::pourcoinlower},
    {"ticket", &TableConfig::ticket},
    {"desc", &TableConfig::desc},
    {"peopleup", &TableConfig::peopleup, "people"},
    {"peoplelower", &TableConfig::peoplelower},
    {"skin", &TableConfig::skin},
    {"flag", &TableConfig::flag},
    {"goodid", &TableConfig::goodid},
    {"goodcount", &TableConfig::goodcount},
    {"vipgoodid", &TableConfig::vipgoodid},
};

const std::vector<Field<RegionInfo>> kRegionFields = {
    {"senceid", &RegionInfo::senceid},     {"normalpic", &RegionInfo::normalpic},
    {"touchpic", &RegionInfo::touchpic},   {"spacey", &RegionInfo::spacey, xmlread::FromInteger{}},
    {"sencetype", &RegionInfo::sencetype}, {"name", &RegionInfo::name},
    {"desc", &RegionInfo::desc},
};

const std::vector<Field<ServerShard>> kServerFields = {
    {"serverid", &ServerShard::serverid},
    {"servername", &ServerShard::servername},
    {"serverip", &ServerShard::serverip},
    {"serverport", &ServerShard::serverport},
};

const std::vector<Field<GoodInfo>> kGoodFields = {
    {"goodid", &GoodInfo::goodid},
    {"goodname", &GoodInfo::goodname},
    {"gooddesc", &GoodInfo::gooddesc},
    {"goodpic", &GoodInfo::goodpic},
    {"goodmoney", &GoodInfo::goodmoney},
    {"coin", &GoodInfo::coin},
    {"goodtype", &GoodInfo::goodtype},
    {"flag", &GoodInfo::flag},
    {"onoff", &GoodInfo::onoff},
    {"platcoincount", &GoodInfo::platcoincount},
    {"platcointype", &GoodInfo::platcointype},
    {"extracoins", &GoodInfo::extracoins},
    {"itemtype", &GoodInfo::itemtype},
    {"goodstype", &GoodInfo::goodstype},
};

const std::vector<Field<MysShop>> kMysShopFields = {
    {"goodid", &MysShop::goodid},
    {"goodname", &MysShop::goodname},
    {"preprice", &MysShop::preprice},
    {"price", &MysShop::price},
    {"desc", &MysShop::desc},
    {"goodpic", &MysShop::goodpic},
    {"coin", &MysShop::coin},
    {"goodtype", &MysShop::goodtype},
    {"flag", &MysShop::flag},
    {"onoff", &MysShop::onoff},
    {"platcoincount", &MysShop::platcoincount},
    {"platcointype", &MysShop::platcointype},
};

const std::vector<Field<VipInfo>> kVipFields = {
    {"level", &VipInfo::level},
    {"toprecharge", &VipInfo::toprecharge},
    {"givecoin", &VipInfo::givecoin},
    {"goodid", &VipInfo::goodid},
};

const std::vector<Field<ProtectInfo>> kProtectFields = {
    {"lowcoin", &ProtectInfo::lowcoin},
    {"givecoin", &ProtectInfo::givecoin},
    {"count", &ProtectInfo::count},
};

const std::vector<Field<LoginGiveConf>> kLoginGiveFields = {
    {"day", &LoginGiveConf::day},
    {"coin", &LoginGiveConf::coin},
    {"fare", &LoginGiveConf::fare},
};

const std::vector<Field<TimeGivecConf>> kTimeGiveFields = {
    {"time", &TimeGivecConf::time},
    {"coin", &TimeGivecConf::coin},
    {"fare", &TimeGivecConf::fare},
};

const std::vector<Field<SencePlayGive>> kPlayGiveFields = {
    {"playcount", &SencePlayGive::playcount},
    {"coin", &SencePlayGive::coin},
    {"fare", &SencePlayGive::fare},
};

const std::vector<Field<LanguageInfo>> kLanguageFields = {
    {"name", &LanguageInfo::name},
    {"des", &LanguageInfo::des},
};

// Takes the new records by value so that a temporary from readAll is moved in, not copied.
// Document order is kept, which matters to the lookups that answer the first match.
template <class Record>
void append(std::vector<Record>& to, std::vector<Record> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// "91.3" counts as "91"; a dot at the very start is part of the name.
std::string channelKey(const std::string& channel) {
    // Stops at the first dot, so "91.3.2" also becomes "91", while ".3" has its dot at position 0
    // and stays whole.
    size_t dot = channel.find('.');
    return dot != std::string::npos && dot > 0 ? channel.substr(0, dot) : channel;
}

// Uses the "default" list both when the channel is unknown and when its list is present but empty.
// The choice is made for the whole list; the two lists are never merged.
template <class Record>
std::vector<Record> byChannel(const std::map<std::string, std::vector<Record>>& lists,
                              const std::string& channel) {
    auto it = lists.find(channelKey(channel));
    if (it != lists.end() && !it->second.empty()) return it->second;
    it = lists.find("default");
    return it != lists.end() ? it->second : std::vector<Record>();
}

}  // namespace

// Defined here because the header only forward-declares the libxml types. Freeing the document
// frees its whole tree, including any element getNode has handed out.
void GameConfig::DocFree::operator()(_xmlDoc* doc) const {
    xmlFreeDoc(doc);
}

GameConfig::GameConfig() {
    parseConfig();
}

GameConfig::~GameConfig() = default;

// Web addresses are left alone on purpose: parseGameConfig calls this too, and the addresses from
// the local file must survive it. parseConfig clears them itself.
void GameConfig::clearDocumentTables() {
    m_tableConfigs.clear();
    m_goods.clear();
    m_regions.clear();
    m_serverShards.clear();
    m_resVersions.clear();
    m_vipInfos.clear();
    m_mysShops.clear();
    m_switches.clear();
}

// Calling this again after parseGameConfig also drops the tables cleared here that came from the
// server, so that document has to be read again afterwards. If the file cannot be read, the game
// id, configuration version and debug settings keep their earlier values.
void GameConfig::parseConfig() {
    m_levels.clear();
    m_webUrls.clear();
    clearDocumentTables();

    std::string data;
    if (!engine::FileUtils::getInstance().getContents("game_config.xml", &data)) {
        engine::log("game_config.xml is missing or unreadable");
        return;
    }
    // The tree lives only until this method returns, so the readers must copy what they need and
    // keep no node pointers.
    xmlread::Doc doc = xmlread::parse(data.data(), data.size(), "game_config.xml");
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) return;
    for (xmlNode* node : children(root)) readLocal(node);
}

// Elements with other names are skipped, so the file may hold sections this client does not know.
void GameConfig::readLocal(xmlNode* node) {
    if (xmlread::isNamed(node, "game")) {
        m_gameId = integer(node, "gameid");
        m_confVersion = integer(node, "confversion");
    } else if (xmlread::isNamed(node, "levels")) {
        append(m_levels, readAll(node, "level", kLevelFields));
    } else if (xmlread::isNamed(node, "webs")) {
        readWebs(node);
    } else if (xmlread::isNamed(node, "debug")) {
        // Only the exact text "true" turns debugging on; "1" or "True" leaves it off.
        m_isDebug = text(node, "switch", "isdebug") == "true";
        m_debugIp = text(node, "ip");
        m_debugPort = integer(node, "port");
    }
}

// Serves both documents. A repeated key overwrites, so an address in the server's document
// replaces the local one with the same key, and local keys the server does not mention stay.
void GameConfig::readWebs(xmlNode* node) {
    for (xmlNode* web : children(node, "web")) {
        std::string key = text(web, "webkey");
        m_webUrls[key] = text(web, "weburl");
    }
}

// "protect" is a single record that a later element replaces, while the login, play and time
// entries are lists that are added to.
void GameConfig::readGiveCoins(xmlNode* node) {
    for (xmlNode* child : children(node)) {
        if (xmlread::isNamed(child, "protect")) {
            m_protect = read(child, kProtectFields);
        } else if (xmlread::isNamed(child, "logincoins")) {
            append(m_loginGives, readAll(child, "logincoin", kLoginGiveFields));
        } else if (xmlread::isNamed(child, "playcoins")) {
            // Each "playcoin" holds a scene id and its own nested list of "give" steps, so it is
            // built by hand instead of through one field table.
            for (xmlNode* play : children(child, "playcoin")) {
                PlayGiveConf conf;
                conf.senceid = integer(play, "senceid");
                conf.gives = readAll(play, "give", kPlayGiveFields);
                m_playGives.push_back(std::move(conf));
            }
        } else if (xmlread::isNamed(child, "timecoins")) {
            append(m_timeGives, readAll(child, "timecoin", kTimeGiveFields));
        }
    }
}

// Finds the reader for one top-level element by name and runs it; an element without an entry is
// ignored. A new kind of section needs an entry in this table.
void GameConfig::readServerSection(xmlNode* node) {
    using Reader = void (*)(GameConfig&, xmlNode*);
    // Built once and shared by every call. The lambdas capture nothing, so they convert to plain
    // function pointers, and the object is passed in as c. Being written inside a member function,
    // they may still use private members.
    static const std::pair<const char*, Reader> kSections[] = {
        {"webs", [](GameConfig& c, xmlNode* n) { c.readWebs(n); }},
        {"regions", [](GameConfig& c,
                       xmlNode* n) { append(c.m_regions, readAll(n, "region", kRegionFields)); }},
        {"goods",
         [](GameConfig& c, xmlNode* n) {
             // Channel names are stored as written, but lookups cut theirs at the dot. A list must
             // therefore be filed under "91", not "91.3", to be found. A second section for the
             // same channel replaces the first.
             std::string channel = text(n, "channel");
             c.m_goods[channel] = readAll(n, "good", kGoodFields);
         }},
        {"scenes", [](GameConfig& c,
                      xmlNode* n) { append(c.m_tableConfigs, readAll(n, "table", kTableFields)); }},
        {"servers",
         [](GameConfig& c, xmlNode* n) {
             append(c.m_serverShards, readAll(n, "server", kServerFields));
         }},
        {"givecoins", [](GameConfig& c, xmlNode* n) { c.readGiveCoins(n); }},
        {"resources",
         [](GameConfig& c, xmlNode* n) {
             for (xmlNode* r : children(n, "resource")) {
                 std::string module = text(r, "module");
                 c.m_resVersions[module] = integer(r, "resversion", "ersversion");
             }
         }},
        {"vips",
         [](GameConfig& c, xmlNode* n) {
             // Keyed by level, so when a level appears twice the later record wins.
             for (const VipInfo& vip : readAll(n, "vip", kVipFields)) c.m_vipInfos[vip.level] = vip;
         }},
        {"mysshop",
         [](GameConfig& c, xmlNode* n) {
             std::string channel = text(n, "channel");
             c.m_mysShops[channel] = readAll(n, "good", kMysShopFields);
         }},
        {"switchs",
         [](GameConfig& c, xmlNode* n) {
             for (xmlNode* s : children(n, "switch")) {
                 std::string key = text(s, "key", "switchkey");
                 // Only a positive value opens a switch: 1 is open, 0 is closed, and a missing
                 // value reads as -1 and is closed too.
                 c.m_switches[key] = integer(s, "value", "switchValue") > 0;
             }
         }},
        {"Languages", [](GameConfig& c,
                         xmlNode* n) { c.m_languages = readAll(n, "Language", kLanguageFields); }},
        {"commondatas",
         [](GameConfig& c, xmlNode* n) {
             for (xmlNode* d : children(n, "commondata")) {
                 std::string key = text(d, "key");
                 c.m_commonDatas[key] = text(d, "data");
             }
         }},
    };
    for (const auto& [name, reader] : kSections) {
        if (xmlread::isNamed(node, name)) {
            reader(*this, node);
            return;
        }
    }
}

// The order matters: the old tables and the old node tree go first, then the new text is parsed.
// On a 0 return the serial stays as it was, although getGameXmlInfo already answers the new text
// and the cleared tables are empty.
int GameConfig::parseGameConfig(const char* data, unsigned long length) {
    clearDocumentTables();
    // A null pointer counts as an empty text whatever the length says. Otherwise exactly length
    // bytes are copied, so the buffer needs no terminating zero and may be released after the
    // call.
    m_gameXml = data ? std::string(data, length) : std::string();
    // Frees the tree behind earlier getNode results and clears the flag, so that the next getNode
    // parses the new text.
    m_nodeDoc.reset();
    m_nodeDocParsed = false;

    xmlread::Doc doc =
        xmlread::parse(m_gameXml.data(), m_gameXml.size(), "the game config document");
    if (!doc) return 0;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    // A root such as <config/> parses correctly but has no children, and is treated as a failure.
    if (!root || !root->children) {
        engine::log("the game config document has no content");
        return 0;
    }
    for (xmlNode* node : children(root)) readServerSection(node);
    // The counter is shared by all GameConfig objects, not kept per object. If one store reads a
    // document it gets 1, a second store then gets 2, and the first gets 3 on its next read, so
    // equal non-zero serials mean the same read.
    static int s_lastSerial = 0;
    m_gameXmlSerial = ++s_lastSerial;
    return 1;
}

int GameConfig::getGameID() {
    return m_gameId;
}

// Relies on the file listing levels by rising point, as nothing sorts them. With points 100, 300
// and 700, a score of 50 answers the 100 record, 100 answers the 300 record because the comparison
// is strict, and 900 answers the last.
LevelInfo GameConfig::getLevel(int point) {
    if (m_levels.empty()) return LevelInfo();
    for (const LevelInfo& level : m_levels)
        if (level.point > point) return level;
    return m_levels.back();
}

std::vector<LevelInfo> GameConfig::getLevelInfos() {
    return m_levels;
}

std::string GameConfig::getWebUrl(std::string key) {
    // Uses find because operator[] would insert an empty entry for each unknown key asked about.
    auto it = m_webUrls.find(key);
    return it != m_webUrls.end() ? it->second : std::string();
}

std::string GameConfig::getPlatLoginUrl() {
    return getWebUrl("loginurl");
}
std::string GameConfig::getServerListUtl() {
    return getWebUrl("serverurl");
}
std::string GameConfig::getVerUpdateUrl() {
    return getWebUrl("updateurl");
}
std::string GameConfig::getModifyUserInfoUrl() {
    return getWebUrl("modifyurl");
}
std::string GameConfig::getGameConfigUrl() {
    return getWebUrl("gameconfigurl");
}
std::string GameConfig::getExchangeUrl() {
    return getWebUrl("exchangeurl");
}
std::string GameConfig::getNoticeUrl() {
    return getWebUrl("noticeurl");
}
std::string GameConfig::getMoreGameUrl() {
    return getWebUrl("moregameurl");
}
std::string GameConfig::getRecommondUrl() {
    return getWebUrl("recommondurl");
}

std::vector<TableConfig> GameConfig::getTableConfigs() {
    return m_tableConfigs;
}

// If two records share a scenetype, the first in document order is answered. The pointer leads
// into the store itself, so writing through it changes what later callers read.
TableConfig* GameConfig::getTableConfig(int scenetype) {
    for (TableConfig& table : m_tableConfigs)
        if (table.scenetype == scenetype) return &table;
    return nullptr;
}

std::vector<RegionInfo> GameConfig::getRegionInfos() {
    return m_regions;
}

// Like getTableConfig, this answers the first match and exposes the stored record, not a copy.
RegionInfo* GameConfig::getRegionInfo(int senceid) {
    for (RegionInfo& region : m_regions)
        if (region.senceid == senceid) return &region;
    return nullptr;
}

std::vector<LanguageInfo> GameConfig::getLanguageInfos() {
    return m_languages;
}

std::vector<GoodInfo> GameConfig::getGoodsInfo(std::string channel) {
    return byChannel(m_goods, channel);
}

// An id missing from the channel's own list is not looked up in "default"; that list is used only
// when the channel has no goods at all. Each call copies the whole list, so fetch it once with
// getGoodsInfo when checking many ids.
bool GameConfig::getGoodInfo(int goodid, GoodInfo& out, std::string channel) {
    for (const GoodInfo& good : getGoodsInfo(channel)) {
        if (good.goodid == goodid) {
            out = good;
            return true;
        }
    }
    return false;
}

std::vector<MysShop> GameConfig::getMysShop(std::string channel) {
    return byChannel(m_mysShops, channel);
}

// Searches the list the overload above picks, with the same channel fallback.
MysShop GameConfig::getMysShop(int goodid, std::string channel) {
    for (const MysShop& item : getMysShop(channel))
        if (item.goodid == goodid) return item;
    return MysShop();
}

bool GameConfig::isSwitchOpen(std::string key) {
    auto it = m_switches.find(key);
    // The end test must come first, since an end iterator must not be dereferenced.
    return it != m_switches.end() && it->second;
}

std::string GameConfig::getCommondata(std::string key) {
    auto it = m_commonDatas.find(key);
    return it != m_commonDatas.end() ? it->second : std::string();
}

ProtectInfo GameConfig::getProptectInfo() {
    return m_protect;
}

std::string GameConfig::getGameXmlInfo() {
    return m_gameXml;
}

// Parses the kept text on the first call after each parseGameConfig and holds that tree, because
// parseGameConfig frees its own on return. Callers must not free the element.
xmlNode* GameConfig::getNode(std::string name) {
    if (!m_nodeDocParsed) {
        // Set before parsing so that a text that fails to parse is tried only once; later calls
        // then answer null without parsing and logging again.
        m_nodeDocParsed = true;
        // The parser's result and m_nodeDoc are different smart pointer types, so ownership is
        // handed over through release() and reset().
        m_nodeDoc.reset(
            xmlread::parse(m_gameXml.data(), m_gameXml.size(), "the game config document")
                .release());
    }
    xmlNode* root = m_nodeDoc ? xmlDocGetRootElement(m_nodeDoc.get()) : nullptr;
    if (!root) return nullptr;
    std::vector<xmlNode*> found = children(root, name.c_str());
    return found.empty() ? nullptr : found.front();
}
