#pragma once

#include <map>
#include <string>
#include <vector>

#include "ChessSideColors.h"
#include "GameCfgRecords.h"
#include "GameConfigTypes.h"
#include "RankMatchRecords.h"
#include "Ref.h"
#include "WebRecords.h"

class BaseGamePlat;
class GameSDK;
class XMLParse;

// The first-time flags of isNewUser, one per kind; only kind 0 (the daily-login
// reward) is asked for.
enum NEW_TYPE : int {
    NEW_TYPE_CONTINUE_LOGIN = 0,
};

// The client state that every screen shares, held in the one global g_lobby:
// the game-manager holder and the platform bridge (set by Game::initGame, not
// owned), the piece colours of the two sides (1 blue, 2 red; kept in the state
// library so that the rules can read them), login and display flags, the open
// rooms, the last game-server configuration, the mail list, the activities,
// the sound map (kept below the shell, where the sound table fills it) and the
// extra-configuration reader.
//
// Building it schedules the frame tick, updateGameSDK, which pumps the bridge
// and the game manager once a frame for the life of the process.
//
// Main thread only: nothing here is locked, and producers on other threads
// never touch it.
class GlobalValue : public engine::Ref {
public:
    GlobalValue();
    ~GlobalValue() override;
    GlobalValue(const GlobalValue&) = delete;
    GlobalValue& operator=(const GlobalValue&) = delete;

    // The frame tick: the bridge's pump, then the manager's (each fires at
    // most one queued message).
    void updateGameSDK(float dt);
    // true schedules the tick every frame (again: only the interval changes);
    // false removes it, except while the game screen (layer 100) is current.
    void setUpdateGameSDK(bool on);
    // True the first time a kind is asked for the logged-in user; a kind
    // above 0 is always false.
    bool isNewUser(NEW_TYPE type);

    GameSDK* getGameSDK() const { return m_pGameSDK; }
    void setGameSDK(GameSDK* sdk) { m_pGameSDK = sdk; }
    BaseGamePlat* getGamePlat() const { return m_pGamePlat; }
    void setGamePlat(BaseGamePlat* plat) { m_pGamePlat = plat; }
    int getMyChessColor() const { return chessSideColors().mine; }
    void setMyChessColor(int color) { chessSideColors().mine = color; }
    int getOtherChessColor() const { return chessSideColors().other; }
    void setOtherChessColor(int color) { chessSideColors().other = color; }
    bool getLoginState() const { return m_bLoginState; }
    void setLoginState(bool on) { m_bLoginState = on; }
    bool getShowActivity() const { return m_bShowActivity; }
    void setShowActivity(bool on) { m_bShowActivity = on; }
    int getSceneType() const { return m_nSceneType; }
    void setSceneType(int type) { m_nSceneType = type; }
    int getMailCount() const { return m_nMailCount; }
    void setMailCount(int count) { m_nMailCount = count; }
    bool getShowMailCount() const { return m_bShowMailCount; }
    void setShowMailCount(bool on) { m_bShowMailCount = on; }
    bool getShowActivityNum() const { return m_bShowActivityNum; }
    void setShowActivityNum(bool on) { m_bShowActivityNum = on; }
    std::vector<TableConfig> getTableConfig() const { return m_tableConfig; }
    void setTableConfig(std::vector<TableConfig> rooms) { m_tableConfig = std::move(rooms); }
    GsGameCfg getGameCfg() const { return m_gameCfg; }
    void setGameCfg(GsGameCfg cfg) { m_gameCfg = std::move(cfg); }
    GameMailList getMailList() const { return m_mailList; }
    void setMailList(GameMailList mails) { m_mailList = std::move(mails); }
    ActiveConfigList getActiveList() const { return m_activeList; }
    void setActiveList(ActiveConfigList list) { m_activeList = std::move(list); }
    std::map<int, std::string> getSoundMap() const;
    void setSoundMap(std::map<int, std::string> soundMap);
    XMLParse* getXmlParse() const { return m_pXmlParse; }
    void setXmlParse(XMLParse* parse) { m_pXmlParse = parse; }

private:
    GameSDK* m_pGameSDK = nullptr;       // owned by g_game
    BaseGamePlat* m_pGamePlat = nullptr;  // owned by g_game
    bool m_bLoginState = false;
    bool m_bShowActivity = false;
    std::vector<TableConfig> m_tableConfig;
    GsGameCfg m_gameCfg;
    int m_nSceneType = 0;
    GameMailList m_mailList;
    int m_nMailCount = 0;
    bool m_bShowMailCount = true;
    ActiveConfigList m_activeList;
    bool m_bShowActivityNum = true;
    XMLParse* m_pXmlParse = nullptr;  // the process-wide reader, set when the document arrives
};

extern GlobalValue g_lobby;
