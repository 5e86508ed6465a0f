#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameConfigTypes.h"

struct _xmlNode;
struct _xmlDoc;

// The client's configuration store. Building it reads the local asset
// "game_config.xml" (game id, configuration version, levels, web addresses,
// debug server); parseGameConfig later takes in the server's configuration
// document, which adds web addresses and fills the room, region, server,
// shop, VIP, switch, language and common-data tables.
//
// Readers never fail on a missing attribute: it becomes -1, -1.0 or an empty
// text, and "xml parse failed : %s" is logged with its name. A document that
// is not well-formed XML is logged and leaves the tables empty.
//
// Threads: main thread only.
class GameConfig {
public:
    GameConfig();
    ~GameConfig();
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // Reads "game_config.xml" through the engine's search paths.
    void parseConfig();
    // Reads the server's document; 1 when read, 0 when it is not well-formed
    // XML or its root element is empty. The text is kept either way.
    int parseGameConfig(const char* data, unsigned long length);

    // -1 when the "game" element lacked "gameid" or was never read.
    int getGameID();
    // The first level whose point is above the given one, else the last; a
    // record with point 0 when there are no levels.
    LevelInfo getLevel(int point);
    std::vector<LevelInfo> getLevelInfos();

    // Empty for an unknown key.
    std::string getWebUrl(std::string key);
    std::string getPlatLoginUrl();       // "loginurl"
    std::string getServerListUtl();      // "serverurl"
    std::string getVerUpdateUrl();       // "updateurl"
    std::string getModifyUserInfoUrl();  // "modifyurl"
    std::string getGameConfigUrl();      // "gameconfigurl"
    std::string getExchangeUrl();        // "exchangeurl"
    std::string getNoticeUrl();          // "noticeurl"
    std::string getMoreGameUrl();        // "moregameurl"
    std::string getRecommondUrl();       // "recommondurl"

    std::vector<TableConfig> getTableConfigs();
    // Pointers into the tables: valid until the next parseGameConfig. Null
    // when no record has the id.
    TableConfig* getTableConfig(int scenetype);
    std::vector<RegionInfo> getRegionInfos();
    RegionInfo* getRegionInfo(int senceid);
    std::vector<LanguageInfo> getLanguageInfos();

    // A channel "91.3" counts as "91"; a channel without goods answers the
    // "default" list.
    std::vector<GoodInfo> getGoodsInfo(std::string channel);
    // False, out untouched, when the channel's goods lack the id.
    bool getGoodInfo(int goodid, GoodInfo& out, std::string channel);
    std::vector<MysShop> getMysShop(std::string channel);
    // A record with goodid -1 when none matches.
    MysShop getMysShop(int goodid, std::string channel);

    // False for a key the document did not give.
    bool isSwitchOpen(std::string key);
    std::string getCommondata(std::string key);
    ProtectInfo getProptectInfo();
    // The text last passed to parseGameConfig.
    std::string getGameXmlInfo();
    // The first child element of the kept document's root with that name, or
    // null. The element belongs to this object and stays valid until the
    // next parseGameConfig.
    _xmlNode* getNode(std::string name);
    // Changes with each document parseGameConfig reads successfully, and is
    // unique in the process (0 before the first): readers of the kept
    // document (the extra lists) read again when it changes.
    int getGameXmlSerial() const { return m_gameXmlSerial; }

    // Read directly by their users.
    int m_confVersion = -1;  // "confversion" of the local file
    bool m_isDebug = false;  // debug server of the local file
    std::string m_debugIp;
    int m_debugPort = -1;
    std::vector<ServerShard> m_serverShards;   // configured game servers
    std::map<std::string, int> m_resVersions;  // resource version by module
    std::map<int, VipInfo> m_vipInfos;         // by level
    std::vector<LoginGiveConf> m_loginGives;
    std::vector<PlayGiveConf> m_playGives;
    std::vector<TimeGivecConf> m_timeGives;

private:
    struct DocFree {
        void operator()(_xmlDoc* doc) const;
    };

    void clearDocumentTables();
    void readWebs(_xmlNode* node);
    void readLocal(_xmlNode* node);
    void readGiveCoins(_xmlNode* node);
    void readServerSection(_xmlNode* node);

    int m_gameId = -1;
    std::vector<LevelInfo> m_levels;
    std::map<std::string, std::string> m_webUrls;
    std::vector<TableConfig> m_tableConfigs;
    std::map<std::string, std::vector<GoodInfo>> m_goods;
    std::vector<RegionInfo> m_regions;
    ProtectInfo m_protect;
    std::vector<LanguageInfo> m_languages;
    std::map<std::string, std::vector<MysShop>> m_mysShops;
    std::map<std::string, bool> m_switches;
    std::map<std::string, std::string> m_commonDatas;

    std::string m_gameXml;
    int m_gameXmlSerial = 0;
    std::unique_ptr<_xmlDoc, DocFree> m_nodeDoc;  // parsed from m_gameXml for getNode
    bool m_nodeDocParsed = false;
};

// The one configuration store, made once at start-up and never freed; null
// until then.
extern GameConfig* g_pGameConfig;
