#pragma once

#include <string>
#include <vector>

// The records of the local configuration and of the server's configuration
// document, plain values copied in and out. A field whose attribute was
// missing holds -1, -1.0 or an empty text.

struct LevelInfo {
    int point = 0;  // the point threshold
    std::string level;
    std::string levelname;
};

// One room of a scene.
struct TableConfig {
    int scenetype = -1;
    int multyuser = -1;
    int goldup = -1;  // most coins, -1: no upper limit
    int goldlower = -1;
    int pointup = -1;
    int pointlower = -1;
    int pourcoinup = -1;
    int pourcoinlower = -1;
    int ticket = -1;
    std::string desc;
    int peopleup = -1;
    int peoplelower = -1;
    int skin = -1;
    int flag = -1;  // offered when above 0
    int goodid = -1;
    int goodcount = -1;
    int vipgoodid = -1;
};

// One lobby region.
struct RegionInfo {
    int senceid = -1;
    std::string normalpic;
    std::string touchpic;
    float spacey = -1.0f;
    int sencetype = -1;
    std::string name;
    std::string desc;
};

// One game server.
struct ServerShard {
    int serverid = -1;
    std::string servername;
    std::string serverip;
    int serverport = -1;
};

// One good of a sales channel.
struct GoodInfo {
    int goodid = -1;
    std::string goodname;
    std::string gooddesc;
    std::string goodpic;
    float goodmoney = -1.0f;
    int coin = -1;
    int goodtype = -1;
    int flag = -1;
    int onoff = -1;
    int platcoincount = -1;
    std::string platcointype;
    int extracoins = -1;
    int itemtype = -1;
    int goodstype = -1;
};

// One good of the second shop list.
struct MysShop {
    int goodid = -1;
    std::string goodname;
    float preprice = -1.0f;
    float price = -1.0f;
    std::string desc;
    std::string goodpic;
    int coin = -1;
    int goodtype = -1;
    int flag = -1;
    int onoff = -1;
    int platcoincount = -1;
    std::string platcointype;
};

struct VipInfo {
    int level = -1;
    int toprecharge = -1;
    int givecoin = -1;
    int goodid = -1;
};

struct LoginGiveConf {
    int day = -1;
    int coin = -1;
    int fare = -1;
};

struct TimeGivecConf {
    int time = -1;
    int coin = -1;
    int fare = -1;
};

struct SencePlayGive {
    int playcount = -1;
    int coin = -1;
    int fare = -1;
};

struct PlayGiveConf {
    int senceid = -1;
    std::vector<SencePlayGive> gives;
};

// The bankruptcy protection.
struct ProtectInfo {
    int lowcoin = -1;
    int givecoin = -1;
    int count = -1;
};

struct LanguageInfo {
    std::string name;
    std::string des;
};
