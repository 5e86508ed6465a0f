#pragma once

#include <string>
#include <vector>

struct _xmlNode;
class GameConfig;

// One feature switch of the extra configuration.
struct _switch {
    int switchid = -1;
    std::string switchname;
    int status = -1;
};

// One consecutive-login entry.
struct continueLogin {
    int id = -1;
    std::string des;
    std::string goodpic;
};

// One game-time setting: id 0 holds the time-out tip threshold, id 1 the
// repeated-move threshold (timetips), id 2 the saved-placement limit
// (timetotal).
struct _gameConfig {
    int id = -1;
    std::string des;
    int timetotal = -1;
    int timetips = -1;
};

// The four extra lists of the server's configuration document ("switch",
// "promotionspay", "continuelogin", "gameconfig"), read through
// g_pGameConfig->getNode.
//
// The lists are read at the first Instance() call and read again whenever
// g_pGameConfig has read another document successfully since (or is another
// object), so a document that arrives after the first call is seen. Without
// a document the lists are empty and the promotion pay times is 3.
//
// Threads: main thread only.
class XMLParse {
public:
    static XMLParse* Instance();

    XMLParse(const XMLParse&) = delete;
    XMLParse& operator=(const XMLParse&) = delete;

    // Each replaces the argument with a copy of its list, unless the list is
    // empty: the argument then keeps what it held.
    void getSwitch(std::vector<_switch>& out);
    void getContinueLogin(std::vector<continueLogin>& out);
    void getGameConfig(std::vector<_gameConfig>& out);
    void getPromotionspay(int& times);

    // Each list reader empties its list, then appends one record per child
    // of the list's name; a null node leaves the list empty. The promotion
    // reader takes "times" of the last "promotionspay" child (-1 when the
    // attribute is missing) and leaves the value alone without one.
    static void XMLParseSwitch(_xmlNode* node, std::vector<_switch>& out);
    static void XMLParsePromotionspay(_xmlNode* node, int& times);
    static void XMLParseContinueLogin(_xmlNode* node, std::vector<continueLogin>& out);
    static void XMLParseGameConfig(_xmlNode* node, std::vector<_gameConfig>& out);

private:
    XMLParse() = default;
    void refresh();

    std::vector<_switch> m_switches;
    int m_promotionsPayTimes = 3;
    std::vector<continueLogin> m_continueLogins;
    std::vector<_gameConfig> m_gameConfigs;

    const GameConfig* m_readFrom = nullptr;  // the store the lists came from
    int m_readSerial = -1;                   // its document serial at that time
};
