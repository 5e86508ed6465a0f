#pragma once

#include <string>
#include <vector>

// The plain records the web services answer with. Every field starts with the
// value a fresh record has; an answer member that is missing or of the wrong
// type leaves its field at that value.

// One scene and the ids of the game servers recommended for it.
struct SenceServer {
    int senceid = -1;
    std::vector<int> serverids;
};

// One activity of the activity-list service, with the resource pack it needs.
struct ActiveConfigStr {
    int type = -1;
    std::string activename;
    int activeid = -1;
    int activesubid = -1;
    std::string activelink;
    int servertime = -1;
    int starttime = -1;
    int endtime = -1;
    std::string module;
    int version = 0;
    std::string url;
};
using ActiveConfigList = std::vector<ActiveConfigStr>;

// The feature switches.
struct Switch {
    bool highPay = false;
    std::vector<int> sceneSwitch;
    std::vector<int> coinlevel;
    bool openSingle = false;
    bool smsConfirm = false;
    bool hdopen = false;
    std::string scenePaytype;
    std::string payBtnContent;
};

// One goods item sold through the web shop.
struct WebItem {
    int itemId = -1;
    int coins = -1;
    std::string name;
    float money = -1.0f;
    std::string desc;
    std::string htmlMsg;
    std::string icon;
    int extra = -1;
};

// One cheap-item offer: how many may be bought and how many were.
struct CheapItem {
    int itemid = -1;
    int maxbuy = -1;
    int curbuy = -1;
};
