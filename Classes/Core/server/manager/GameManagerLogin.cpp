// Login and choice of server: init, the recommendation, connecting, the
// connect result with its failover, the login answer, quick start, match
// application, re-login, the server-sent move and the end of a connection.
#include "GameManager.h"

#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameServer.h"
#include "FileUtils.h"
#include "Log.h"
#include "RecommondServer.h"
#include "Utils.h"

#include <json/json.h>

namespace {

// The code of a login that never reached the server (the frame was refused:
// too long for a frame, or no room in the send buffer). No answer can come,
// so it is reported as a refused login at once.
constexpr int kLoginNotSent = -1;

// An index in 0..n-1, each with the same chance (n > 0).
size_t drawIndex(size_t n) {
    // The cast cuts off the fraction: with n = 3 a draw of 2.7 gives 2. A draw of exactly 3.0
    // would give 3, one past the end, and is brought back to 2. With n = 0 the fallback n - 1
    // would wrap round, so callers rule out empty lists first.
    size_t i = static_cast<size_t>(random(0.0, static_cast<double>(n)));
    return i < n ? i : n - 1;
}

// The result points into the list passed in and is good until that list is changed or replaced.
const SenceServer* findScene(const std::vector<SenceServer>& scenes, int sceneId) {
    for (const auto& scene : scenes)
        if (scene.senceid == sceneId) return &scene;
    return nullptr;
}

bool contains(const std::vector<int>& ids, int id) {
    for (int x : ids)
        if (x == id) return true;
    return false;
}

}  // namespace

void GameManager::init(int gameId, PlatUserInfo* user) {
    // A null user is treated as a default record, so the steps below need no further checks.
    PlatUserInfo host = user ? *user : PlatUserInfo();
    // Has to be compared before the next line overwrites the last id. onUserLevelUp reads the
    // flag.
    m_userChanged = m_lastUserId != host.userId;
    m_lastUserId = host.userId;
    // The mode decides what follows a recommendation and a login answer: 0 runs the full start-up,
    // 1 enters the target scene, 2 applies for the pending match.
    m_loginMode = 0;
    m_gameId = gameId;
    m_packageName = "com.velkora.mobile." + int2string(gameId);
    m_platUser = host;

    GameInfoSave* save = GameInfoSave::instance();
    save->setNickName(host.userId, host.nickName);
    save->setHeadIndex(host.userId, host.icon);
    // The host record keeps the gender as 0 for "F", 1 otherwise.
    save->setMan(host.userId, host.gender != 0);

    // A copy of the configured servers, empty when there is no configuration. Later lookups use
    // this copy, so a change in the configuration counts from the next init or ReLogin.
    m_serverShards = g_pGameConfig ? g_pGameConfig->m_serverShards : std::vector<ServerShard>();
    if (m_serverShards.empty()) {
        fireEvent(0, 208, false);
        return;
    }
    reqRecommondServer();
}

void GameManager::reqRecommondServer() {
    // Built on first use and kept for later requests. The callback and the address are set each
    // time, before the request, because the game and its package name can change with init.
    if (!m_pRecommondServer) m_pRecommondServer.reset(new RecommondServer());
    m_pRecommondServer->setWebCallBack(this);
    m_pRecommondServer->setWebBase(g_pGameConfig ? g_pGameConfig->getRecommondUrl() : "",
                                   m_packageName);
    m_pRecommondServer->reqRecommondServer(m_gameId);
}

// Points into m_serverShards, which init and ReLogin replace; callers therefore copy the entry
// into m_curShard instead of keeping the pointer.
const ServerShard* GameManager::configuredServer(int serverId) const {
    for (const auto& shard : m_serverShards)
        if (shard.serverid == serverId) return &shard;
    return nullptr;
}

void GameManager::onRecommondServer(bool ok, std::vector<SenceServer> scenes) {
    m_failoverIndex = 0;
    // In mode 1 startGame has already chosen the scene and it must survive. Otherwise the target
    // is dropped, and failover then has no list to walk until a scene is picked below.
    if (m_loginMode != 1) m_targetScene = -1;
    // Without a recommendation a scene change stays on the current server and a first login takes
    // a configured server at random. Mode 2 does nothing here.
    if (!ok) {
        if (m_loginMode == 1) enterAtOnce();
        if (m_loginMode == 0) connectToAnyServer();
        return;
    }
    m_recommendServers = std::move(scenes);

    if (m_loginMode == 0) {
        // Takes the first scene whose drawn server is configured. There is one draw per scene: if
        // it gives an unknown id, the next scene is tried, not another id of the same one.
        for (const auto& scene : m_recommendServers) {
            if (scene.serverids.empty()) continue;
            const ServerShard* shard = configuredServer(scene.serverids[drawIndex(scene.serverids.size())]);
            if (!shard) continue;
            m_targetScene = scene.senceid;
            m_curShard = *shard;
            connectServer();
            return;
        }
        connectToAnyServer();
        return;
    }
    if (m_loginMode != 1) return;

    const SenceServer* scene = findScene(m_recommendServers, m_targetScene);
    // No reconnect when the scene is unknown, has no servers or already lists the current one. On
    // server 12, a scene with {8, 12} is entered at once, while {8, 9} leads to a draw and a new
    // connection.
    if (!scene || scene->serverids.empty() || contains(scene->serverids, m_curShard.serverid)) {
        enterAtOnce();
        return;
    }
    const ServerShard* shard = configuredServer(scene->serverids[drawIndex(scene->serverids.size())]);
    if (!shard) {
        enterAtOnce();
        return;
    }
    m_curShard = *shard;
    connectServer();  // the login answer enters the table
}

// Names the scene alone, with -1 for room and table. The ready wish is cleared afterwards even if
// there was no server, so it counts for one entry and cannot leak into a later one.
void GameManager::enterAtOnce() {
    if (m_pCurServer) m_pCurServer->reqEnterTable(0, -1, -1, -1, m_targetScene, m_autoReady);
    m_autoReady = false;
}

void GameManager::connectToAnyServer() {
    // drawIndex needs at least one entry. With none, no connection is started.
    if (m_serverShards.empty()) return;
    m_curShard = m_serverShards[drawIndex(m_serverShards.size())];
    connectServer();
}

void GameManager::connectServer() {
    // A debug build of the configuration swaps the address but keeps the server id. The change
    // lands in the m_curShard copy, so the configured list stays intact.
    if (g_pGameConfig && g_pGameConfig->m_isDebug) {
        m_curShard.serverip = g_pGameConfig->m_debugIp;
        m_curShard.serverport = g_pGameConfig->m_debugPort;
    }
    engine::log("connect server %d %s:%d", m_curShard.serverid, m_curShard.serverip.c_str(),
                m_curShard.serverport);
    // The server has to be added before it can be looked up and made current, and the network
    // thread is started last, once, when there is a server for it to work on.
    m_serverManager.addGameServer(m_curShard.serverid, m_gameId, m_curShard.serverip,
                                  m_curShard.serverport, true, this);
    setCurServer(m_serverManager.getGameServer(m_curShard.serverid, m_gameId));
    if (!m_serverManager.isStarted()) m_serverManager.startNetworkThread();
}

void GameManager::onConnect(int serverId, bool ok) {
    // Connect thread: the result waits for the main thread.
    engine::log("connect result %s", ok ? "success" : "false");
    m_msgQueue.pushConnect(serverId, ok);
}

void GameManager::onConnectResult(int serverId, bool ok) {
    if (ok) {
        // Sent ahead of the login so that it is the first thing on the new connection from here.
        sendTGW();
        // Looked up by id because the result waited in the queue and the server may have been
        // removed since; in that case nothing is sent.
        GameServer* server = m_serverManager.getGameServer(serverId, m_gameId);
        if (server && !server->accountLogin(0, m_platUser, "pf")) loginNotSent(serverId);
        return;
    }
    failover(serverId);
}

// Walks the target scene's list by position, starting after the position
// tried last (the recommendation resets it to 0, not to the first choice).
void GameManager::failover(int serverId) {
    if (m_targetScene < 0) {
        pushManagerMsg(ManagerMessage::none(108, serverId));
        return;
    }
    // With servers {5, 7, 9} and the index at 0, the first failure tries 7, the next one 9, and
    // the one after starts at 3, finds nothing and reports 108. The index is stored before the
    // search, so repeated failures move forward and the walk ends.
    int start = m_failoverIndex >= 0 ? m_failoverIndex + 1 : 0;
    m_failoverIndex = start;
    for (const auto& scene : m_recommendServers) {
        if (scene.senceid != m_targetScene) continue;
        for (size_t i = static_cast<size_t>(start); i < scene.serverids.size(); ++i) {
            const ServerShard* shard = configuredServer(scene.serverids[i]);
            // An id without a configured address cannot be connected to, so the walk goes on to
            // the next position.
            if (!shard) continue;
            m_failoverIndex = static_cast<int>(i);
            m_curShard = *shard;
            connectServer();
            return;
        }
    }
    pushManagerMsg(ManagerMessage::none(108, serverId));
}

void GameManager::loginNotSent(int serverId) {
    engine::log("login not sent to server %d: the frame was refused", serverId);
    // The whole record is reset, so getLoginRet cannot return fields of an earlier login beside
    // the new code.
    m_loginRet = LoginRet();
    m_loginRet.Ret = kLoginNotSent;
    if (m_pGamePlat) m_pGamePlat->doAction(static_cast<platActionID>(39), "0");
    fireEvent(serverId, 102, kLoginNotSent);
}

// Uses g_pGameConfig unchecked: onLoginRet tests it before calling. Without a configured value the
// platform is given "7" as time_stamp.
void GameManager::headCacheClean() {
    std::string stamp = g_pGameConfig->getCommondata("picClean");
    Json::Value root;
    root["path"] = engine::FileUtils::getInstance().getWritablePath() + "Head";
    root["time_stamp"] = stamp.empty() ? "7" : stamp;
    Json::FastWriter writer;
    doAction(static_cast<platActionID>(53), writer.write(root));
}

void GameManager::onLoginRet(int /*extra*/, int serverId, LoginRet ret) {
    // Kept before the checks below, so getLoginRet also shows a refused login.
    m_loginRet = ret;
    engine::log("login retcode:%d", ret.Ret);
    if (!g_pGameConfig) {
        engine::log("error:the game config is null");
        return;
    }
    headCacheClean();
    if (ret.Ret != 0) {
        if (m_pGamePlat) m_pGamePlat->doAction(static_cast<platActionID>(39), "0");
        fireEvent(serverId, 102, ret.Ret);
        return;
    }

    // The other connections go only after the new server has accepted the login, so a move that is
    // refused has not yet dropped the old link.
    m_serverManager.delGameServerExcept(m_curShard.serverid, m_gameId);
    if (m_pCurServer) {
        // The table is tied to the new server before any entry request below, so that it is
        // already listening when table answers come.
        m_pCurServer->registGameTableEvent(&m_table);
        m_pCurServer->reqSceneCount();
        m_table.setUserId(getUserId());
        m_table.setGameServer(m_pCurServer);
    }
    // Modes 1 and 2 return before the start-up requests and before event 102. Listeners thus see
    // 102 with 0 for a full login only, though a refusal is reported in each mode.
    if (m_loginMode == 1) {
        enterAtOnce();
        return;
    }
    if (m_loginMode == 2) {
        forward(&GameServer::reqMatchApply, m_pendingMatchId);
        return;
    }
    startUpRequests(serverId);
    if (m_pGamePlat) m_pGamePlat->doAction(static_cast<platActionID>(39), "1");
    fireEvent(serverId, 102, 0);
}

void GameManager::startUpRequests(int serverId) {
    // The table lists, one request per configured region, and the relief and achievement states
    // need the server object and are skipped without it. The remaining requests go through the
    // manager's own methods.
    if (GameServer* server = m_serverManager.getGameServer(serverId, m_gameId)) {
        for (const auto& region : g_pGameConfig->getRegionInfos())
            server->reqTableList(0, m_gameId, region.senceid, std::vector<int>());
        server->reqBankruptyProtect(0);
        server->reqAchieve(0, getUserId());
    }
    reqGameCfg();
    reqNewGameCfg();
    reqContinueLogin();
    req3dayLogin();
    reqRank();
    reqJinRiZhiXing();
    reqKeepLoginAward();
    reqMatchCfg();
    reqPropList();
    reqGradeGivingReq();
    reqMyGiftMsg();
}

void GameManager::startGame(int sceneId, bool autoReady) {
    // The scene is already the target, so it is entered on the current server without asking for a
    // recommendation.
    if (sceneId == m_targetScene) {
        if (m_pCurServer) m_pCurServer->reqEnterTable(0, -1, -1, -1, sceneId, autoReady);
        return;
    }
    // The entry happens later, in enterAtOnce, so the wish is stored. Mode and target must be set
    // before the request too, as onRecommondServer reads both.
    m_autoReady = autoReady;
    m_loginMode = 1;
    m_targetScene = sceneId;
    reqRecommondServer();
}

void GameManager::reqMatchApply(int matchId) {
    m_loginMode = 2;
    const MatchCfgStruct* found = nullptr;
    for (const auto& cfg : m_matchCfgs.MatchCfgList)
        if (cfg.MatchID == matchId) found = &cfg;  // the last one counts
    // If the match is on server 8 and the current one is 3, the match id is stored, 8 is connected
    // to and onLoginRet sends the application. An unknown match, the same server or an
    // unconfigured one leads to an application on the current server.
    if (found && found->ServerID != m_curShard.serverid) {
        if (const ServerShard* shard = configuredServer(found->ServerID)) {
            m_pendingMatchId = matchId;
            m_curShard = *shard;
            connectServer();
            return;
        }
    }
    forward(&GameServer::reqMatchApply, matchId);
}

void GameManager::reqEnterRoom(int sceneId, int roomId, int tableId, bool autoReady) {
    if (m_pCurServer) m_pCurServer->reqEnterTable(0, roomId, tableId, -1, sceneId, autoReady);
}

// Connects again to the server chosen last without a new recommendation. Mode 0 makes the login
// answer run the whole start-up again.
void GameManager::ReLogin() {
    m_loginMode = 0;
    m_serverShards = g_pGameConfig ? g_pGameConfig->m_serverShards : std::vector<ServerShard>();
    if (m_serverShards.empty()) {
        fireEvent(0, 208, false);
        return;
    }
    connectServer();
}

// An unknown id is ignored and the current server stays. The mode is untouched, so the login
// answer from the new server goes on with whatever was last under way.
void GameManager::onRecommendServer(int serverId) {
    const ServerShard* shard = configuredServer(serverId);
    if (!shard) return;
    m_curShard = *shard;
    m_serverManager.addGameServer(shard->serverid, m_gameId, shard->serverip, shard->serverport,
                                  true, this);
    setCurServer(m_serverManager.getGameServer(shard->serverid, m_gameId));
}

void GameManager::onNetClose(int serverId) {
    // Network thread: only the current link's loss is reported.
    if (serverId == m_curServerId.load()) pushManagerMsg(ManagerMessage::none(108, serverId));
}

LoginRet GameManager::getLoginRet() { return m_loginRet; }

void GameManager::loginOut() { forward(&GameServer::loginOut, 0); }

// The logout is handed to the server before the platform is told to exit.
void GameManager::exitGame(bool flag) {
    loginOut();
    if (m_pGamePlat) m_pGamePlat->exitGame(flag);
}
