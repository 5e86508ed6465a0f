/*
 * Joins the request path and the answer path of the client. A screen's request enters as an
 * IGameManager operation and can go through forward() to the current server link; the answer comes
 * back on the main thread through an IGameServerEvent or IWeb operation, is kept in a member and
 * is read back by a getter, usually as a copy. Connect results and messages from pushManagerMsg
 * take a detour through m_msgQueue and surface in onGameUpdate, so that has to run each frame.
 * setCurServer, the WebObject deleter and the order of the members carry the rules on lifetime and
 * threads.
 */
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameEventProducer.h"
#include "GameServerManager.h"
#include "IGameManager.h"
#include "IGameServerEvent.h"
#include "IWeb.h"
#include "ManagerMessage.h"
#include "ManagerTypes.h"
#include "Table.h"

class GameServer;
// Declared here and not included: the WebObject members need the full types just where their
// deleter is instantiated, which is why the destructor is defined in GameManager.cpp, after the
// headers of all seven request classes.
class ModifyUserInfo;
class ReqGameConfig;
class RecommondServer;
class ActiveConfig;
class SwitchInfo;
class ReqWebItemCfg;
class ReqCheapItemCfg;

// The one object between the screens and everything networked. It is the
// screens' facade (IGameManager), the listener of every game-server link
// (IGameServerEvent), the callback of every web request (IWeb), the event
// source the screens listen to (GameEventProducer) and the platform's sink
// of profile changes (IGamePlatEvent). It owns the table, the server links,
// the web request objects, the event queue and one copy of each answer the
// screens read back.
//
// Threads:
// - main thread: every IGameManager, IWeb and answer operation, init,
//   onGameUpdate, regGame, construction and destruction;
// - connect thread of a link: onConnect, which only queues the result; the
//   main thread logs in or fails over from it on its next frame, since a
//   connect thread may not call into the server map;
// - network thread: onNetClose, which only queues event 108 when the link is
//   the current one (read through an atomic copy of its id).
// The queue's lock guards the queue alone and is never held while an event
// is fired. Nothing else is locked: every other member is main-thread only.
class GameManager : public IGameServerEvent,
                    public IWeb,
                    public IGameManager,
                    public GameEventProducer,
                    public IGamePlatEvent {
public:
    GameManager();
    // Works in two stages. The body unhooks the head-picture callback and lets go of the web
    // objects while every member still exists; then the members go in reverse order of
    // declaration, which ends the links' threads before the queue they write to.
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Operations outside the interfaces. The login with the host user sits
    // beside the interface's init(int, string), which keeps its default.
    void init(int gameId, PlatUserInfo* user);
    using IGameManager::init;
    // Meant for one call per frame on the main thread. With ten events queued and nothing added,
    // the tenth fires in the tenth call, while connect results do not wait behind them: they are
    // all handled at the start of the call. An event handler that queues another message has it
    // fired in a later call.
    void onGameUpdate();
    // The message is moved into the queue and destroyed after it has fired, together with its
    // payload, so a listener has to copy whatever it needs once its handler returns. Queueing does
    // not fire on the spot, even on the main thread.
    void pushManagerMsg(ManagerMessage message);
    void regGame(IGame* game);
    void connectServer();
    void reqRecommondServer();
    void sendTGW() {}
    // Sent through forward(), so without a current server the call does nothing and no answer
    // follows; the caller is not told.
    void reqGameCfg();
    void reqNewGameCfg();
    virtual void reqGameTask(int a);
    virtual void getTimeGift(int a);
    virtual void reqTimeGift(int a);

    // The server links (tests reach the current one through it).
    GameServerManager& serverManager() { return m_serverManager; }
    // Null while no server is current. The link belongs to m_serverManager, so use the pointer at
    // once and fetch it again later instead of storing it.
    GameServer* curServer() const { return m_pCurServer; }
    Table& table() { return m_table; }
    // The player's items as last listed and patched (screens read them from
    // event 128).
    const PropItemList& propList() const { return m_propList; }

    // IGameServerEvent.
    void onLoginRet(int extra, int serverId, LoginRet) override;
    void onUserGameInfo(int serverId, UserInfo) override;
    void onTableList(int, const TableList&) override;
    void onPushDialogBox(int, PushMsg) override;
    void onConnect(int serverId, bool ok) override;
    // Has to compare ids through m_curServerId, since m_pCurServer may be changing on the main
    // thread at that moment. With server 5 current, a close of link 3 queues nothing; with none
    // current, the stored INT_MIN matches no ordinary id.
    void onNetClose(int serverId) override;
    void onNewGive(int, NewUserAward) override;
    void onBankruptcyProtect(int, DailyGiving) override;
    void onError(int serverId, int code, std::string message) override;
    void onAchieveList(int, AchieveList) override;
    void onAchieveComplete(int, AchieveComplete) override;
    void onScenePlayerNum(int, ScenePlayerNum) override;
    void onKeepLogin(int, KeepLogin) override;
    void onNotifyMsg(NotifyStru) override;
    void onKeepLoginGet(int, int) override;
    void onEnterTable(EnterTable) override;
    void onQueryGameTask(int, QueryMyTask) override;
    void onFinishTask(FinishMyTask) override;
    void onQueryTimeGift(int, TimeGiftBQuery) override;
    void onGetTimeGift(int, TimeGiftGiving) override;
    void onKicked(NormalReturn) override;
    void onMailCount(GameMailCountMsg) override;
    void onMailList(GameMailList) override;
    void onDelMail(NormalReturn) override;
    void on3DayQuery(NewSevenQuery) override;
    void onRecommendServer(int serverId) override;
    void onGamePrivateMsg(PrivateMsg) override;
    void onLimitItem(LimitItem) override;
    void on7DayQuery(NewSevenQuery) override;
    void onGet7Day(NewSevenGive) override;
    void onSearchTable(SearchTable) override;
    void onMyFare(MyFareCoinsInfo) override;
    void onApllyFare(NormalReturn) override;
    void onRemainFare(SearchGameRemainFare) override;
    void onRankFare(StarFareRet) override;
    void onPointRank(RankList) override;
    void onCoinRank(RankList) override;
    void onMyRank(SelfRank) override;
    void onTodayStar(TodayStar) override;
    void onAchieveRank(AchieveRankList) override;
    void onPlayCountRank(PlayCardCountRankList) override;
    void onGradeActiveRank(GradeActiveRankList) override;
    void onPayCoinRank(PayCoinRankList) override;
    void onWinCoinRank(WinCoinRankList) override;
    void onMatchPointsRank(MatchPointsRankList) override;
    void onWeekMatchPointsRank(MatchPointsRankList) override;
    void onGlamourvalRank(GlamourValList) override;
    void onPaycoinAward(int) override;
    void onGameFriendsInfo(const GameFriends&) override;
    void onGameFriendsGivingResult(const GameFriendGiving&) override;
    void onPetFetchNumRank(PetFetchRankList) override;
    void onMatchApply(NormalReturn) override;
    void onMatchCancle(NormalReturn) override;
    void onMatchExit(NormalReturn) override;
    void onMatchApplyInfo(MyApplyMatchInfo) override;
    void onMatchStart(MatchStart) override;
    void onMatchUserInfo(UserMatchInfoStru) override;
    void onMatchPlayerList(MatchPlayerList) override;
    void onMatchMyResult(MyMatchResult) override;
    void onMatchResult(MatchResultList) override;
    void onMatchInfo(MatchInfoStru) override;
    void onMatchCfg(MatchCfgArr) override;
    void onMatchCurInfo(UserCurMatch) override;
    void onMatchTurnRemain(TurnRemain) override;
    void onMatchTurnRank(UserCurRankInfo) override;
    void onFixedMatchToCancel(FixedMatchToCancel) override;
    void onFixedMatchNotifyBefore(FixedMatchNotifyBefore) override;
    void onGameStartToNotify(GameStartToNotify) override;
    void onNotifyUserToPay(NotifyUserToPay) override;
    void onMultMatchInfo(std::vector<MatchInfoStru>) override;
    void onPropList(PropItemList) override;
    void onUseProp(UsePropItem) override;
    void onSaleProp(PropSaleItem) override;
    void onPropUpdate(PropUpdateItem) override;
    void onPropEffect(PropItemEffectList) override;
    void onBuyProp(PropBuyItem) override;
    void onSearchProp(HadBoughtItems) override;
    void onTimeLimitGoods(ReqTimeLimitGoodsList) override;
    void onTimeLimitGoods(GetTimeLimitGoodsList) override;
    void onGameCfg(GsGameCfg) override;
    void onGameCfgUpdate() override;
    void onNewGameCfg(GsNewGameCfg) override;
    void onNewGameCfgUpdate() override;
    void onStageIsopen(int) override;
    void onGetPayawardinfo(GetMyPayAwardMsg) override;
    void onGetPayAward(DoMyPayAwardMsg) override;
    void onGetAchieveAward(GetAchieveAwardMsg) override;
    void onReqVip(ReqVipGiving) override;
    void onGetVip(GetVipGiving) override;
    void onReqGradeGiving(QueryGradeGiving) override;
    void onGetGradeGiving(GetGradeGiving) override;
    void onFirstPayMsg(GetMyFirstPayMsg) override;
    void onQueryMoneyTree(MoneyTree) override;
    void onGetMoneyTree(TreefruitList) override;
    void onQueryCrazyTree(CrazyTreeInfo) override;
    void onGetCrazyTree(GetCrazyTreeReward) override;
    void onExchangeToCoins(ExchangeCoins) override;
    void onUserInfoChange(UserInfoChg) override;
    void onQueryRankAward(QueryRankAward) override;
    void onGetRankAwark(GetRankAwark) override;
    void onUserLevelUp(int userId, int level) override;
    void onUnlockLevels(GetMyStageMsg) override;
    void onCurrentLevelInfo(GetMyStageInfo) override;
    void onStageInfo(NewMyStageInfo) override;
    void onStartLevelGame(NormalReturn) override;
    void onRestartLevelGame(NormalReturn) override;
    void onOpenLevel() override;
    void onFinishLevel(FinishStage) override;
    void onNoFinishLevel(NotFinishStage) override;
    void onLevelTaskInfo(CurrentTaskInfo) override;
    void onLevelAward(UserAward) override;
    void onLevelStar(UserStarLevel) override;
    void onLevelOnceUnlock(LevelOnceUnlock) override;
    void onFinishAllLevel() override;
    void onContinueWin(int) override;
    void onMyContinueWin(ContinueWinMsg) override;
    void onGetDoPrayMammon(DoPrayMammon) override;
    void onGetPushBox(OpenPushBox) override;
    void onMyGiftMsg(MyGiftInfo) override;
    void onMyPetMsg(MyPetInfoMsg) override;
    void onPetSearchThings(NormalReturn) override;
    void onPetFetchAwards(GetFetchAwards) override;
    void onPetStopSearch(NormalReturn) override;
    void onPetRiseLevel(NormalReturn) override;
    void onPetFeedFull(NormalReturn) override;
    void onPetSearchCountAwards(SearchCountAward) override;
    void onPetChangeName(NormalReturn) override;

    // IGameManager.
    void reqMailCount() override;
    void reqMailContent(int) override;
    void reqDelMail(int*, int) override;
    void reqContinueLogin() override;
    void req3dayLogin() override;
    void reqRank() override;
    void reqAchieveList(int) override;
    void reqSetAchieve(int, int) override;
    void reqAchieveRank(int) override;
    void reqJinRiZhiXing() override;
    void reqMyRank() override;
    // Returned by value, like the other records read back here: the screen gets a snapshot that
    // later answers do not alter, and it has to ask again after the matching event. Each call may
    // copy a whole list, so keep the result in a local variable instead of calling in a loop.
    TableList getTableList() override;
    UserInfo getUserInfo() override;
    TableInfo getEnterTableInfo() override;
    RankList getPointRank() override;
    RankList getCoinRank() override;
    AchieveRankList getAchieveRank() override;
    PlayCardCountRankList getPlayCardCountRank() override;
    GradeActiveRankList getGradeActiveRank() override;
    PayCoinRankList getPayCoinRank() override;
    WinCoinRankList getWinCoinRank() override;
    MatchPointsRankList getMatchPointsRank() override;
    MatchPointsRankList getWeekMatchPointsRank() override;
    GlamourValList getGlamourValRank() override;
    PetFetchRankList getPetFetchList() override;
    SelfRank getSelfRank() override;
    TodayStar getMRZX() override;
    NewSevenQuery getContinueLogin() override;
    NewSevenQuery get3dayLogin() override;
    DailyGiving getPcbhRemain() override;
    int getFares() override;
    int getPayCoinAward() override;
    std::string getRegPwd() override;
    AchieveList getAchieveList() override;
    AchieveComplete getAchieveCom() override;
    KeepLogin getKeepLoginInfo() override;
    ScenePlayerNum getScenePlayerNum() override;
    NewSevenGive getNewSevenGive() override;
    int getUserId() override;
    LoginRet getLoginRet() override;
    GsGameCfg getGameCfg() override;
    GsNewGameCfg getNewGameCfg() override;
    bool getGsTableCfg(int typeId, GsTableCfg& out) override;
    ReqVipGiving getVipGiving() override;
    QueryGradeGiving getGradeGiving() override;
    QueryRankAward getRankAward() override;
    GetMyFirstPayMsg getFirstPayMsg() override;
    MyGiftInfo getMyGiftList() override;
    void startGame(int sceneId, bool autoReady) override;
    void reqOnline() override;
    void ReLogin() override;
    void loginOut() override;
    void login(bool) override;
    void logout(bool) override;
    void exitGame(bool) override;
    std::string doAction(platActionID id, std::string text) override;
    void buyItemWithDlg(int, int, int, std::string, std::string, bool, bool, paySceneID, std::string) override;
    void buyItemDirect(int, int, int, std::string, std::string, bool, paySceneID, std::string) override;
    void buyItem(int, int, int, bool, paySceneID, std::string) override;
    void buyWithThirdParty(int, int, int, std::string) override;
    void openCustomerServiceUrl(std::string) override;
    bool isDrawerLocked() override;
    std::string getPayTypeBuyPayScene() override;
    void showWebView(std::string, std::string, std::string) override;
    void newExchangeFare(std::string, std::string, std::string) override;
    void setGameVersion(int) override;
    void setMinSDKVersion(int) override;
    int getGameVersion() override;
    int getMinSDKVersion() override;
    void setItemInfo(int, ItemInfo) override;
    void exchangeFare(std::string, int, std::string) override;
    void showNotice(std::string, std::string) override;
    void moreGame(std::string, std::string) override;
    void gameHelp(std::string, int, std::string) override;
    void activity(std::string, int, std::vector<int>) override;
    void activation(std::string, std::string) override;
    int getGameType() override;
    bool existMoreGame(std::string&) override;
    void popWebView(bool, std::string, int, int, int, int) override;
    void dataReport(std::string, std::string) override;
    void payByOrders(std::string) override;
    void canclePayByOrders(std::string) override;
    void reqUsableBills() override;
    // The map is a fresh object at each call, so begin() and end() have to come from one stored
    // copy; taken from two calls they belong to different maps.
    std::map<int, int> getUsableBills() override;
    std::map<int, ItemInfo> getGoodsItems() override;
    std::string getExchangeFareUrl(std::string url, std::string) override;
    std::string getNoticeUrl(std::string url, std::string) override;
    std::string getMoreGameUrl(std::string url, std::string) override;
    std::string getGameHelpUrl(std::string url, std::string) override;
    std::string getActivityUrl(std::string url, std::vector<int>) override;
    std::string getActivationUrl(std::string url, std::string) override;
    std::string getFullUrl(std::string url, std::string, std::string, std::string) override;
    ItemInfo getItemInfo(int) override;
    paySceneID getPaySceneType() override;
    void loginViedoBinding(int, int, int, int) override;
    void logoutViedo() override;
    void openViedo(int, int, int, videoInfo) override;
    void openSelfViedo(int, int, int, videoInfo) override;
    void reqModifyUserInfo(std::string nickName, std::string gender, std::string icon) override;
    void setHeadPath(std::string path) override;
    bool isconfirm() override;
    void reqKeepLoginAward() override;
    void getKeepLoginAward() override;
    void reqPcbh(int) override;
    void reqSearchTable(int) override;
    void reqMyFare() override;
    void reqApllyFare(std::string, int) override;
    void reqGameRemainFare() override;
    void reqStarFare(int) override;
    void reqConfigInfo(std::string, std::string) override;
    void reqNewer7Day() override;
    void reqNewer3Day() override;
    void reqWebItemCfg(int, int) override;
    void reqCheapItemCfg() override;
    void reqMatchApply(int) override;
    void reqMatchCancle(int) override;
    void reqMatchExit(int) override;
    void reqMatchApplyInfo() override;
    void reqMatchUserInfo(int) override;
    void reqMatchPlayers(int, int, int) override;
    void reqMatchInfo(int) override;
    void reqMatchCfg() override;
    void reqMultMatchInfo(std::vector<int>) override;
    void reqPropList() override;
    void reqUseProp(int) override;
    void reqSaleProp(int) override;
    void reqPropEffect() override;
    void reqBuyProp(int, int) override;
    void reqMoneyBuyProp() override;
    void reqQuTimeLimitProp() override;
    void reqGetTimeLimitProp(int) override;
    void reqActiveConf(std::string, int) override;
    void reqSwitchConf(std::string, int, int) override;
    void reqTableList(int, int, std::vector<int>) override;
    void reqEnterRoom(int, int, int, bool) override;
    void reqGetAchieveAward(int) override;
    void reqVipReq() override;
    void reqVipGet() override;
    void reqFirstPayMsg() override;
    void reqFirstPayGiving() override;
    void reqGradeGivingReq() override;
    void reqGradeGivingGet() override;
    void reqGetRankAward(int) override;
    void reqQueryRankAward(int) override;
    void reqExChangeCoins(int) override;
    void reqUnlockLevels() override;
    void reqCurrentLevelInfo(int) override;
    void reqStartLevelGame(int) override;
    void reqRestartLevelGame(int) override;
    void reqLevelAward(int) override;
    void reqLevelStar() override;
    void reqOpenLevelMode(bool) override;
    void reqMyPetInfo() override;
    void reqSearchThings(int) override;
    void reqFetchAwards(int) override;
    void reqStopSearchThing(int) override;
    void reqRiseLevel() override;
    void reqFeedFull() override;
    void reqSearchCountAwards(int) override;
    void reqFareExchange(int, int) override;
    void reqChangePetname(std::string) override;
    BaseGamePlat* getGamePlat() override;
    void reqNormalPrayMammon() override;
    void reqGetPushBox() override;
    void reqMyGiftMsg() override;
    void reqContinueWin() override;
    void reqQureyMoneytree() override;
    void reqGetMoneytree(int) override;
    void reqQureyCrazytree() override;
    void reqGetCrazytree() override;
    void reqPayAwardInfo() override;
    void reqMyPayAwardMsg(int) override;
    std::string getSwitchByKey(std::string) override;
    std::vector<CheapItem> getCheapItem() override;
    void sendPrivateMessage(int, int, google::protobuf::MessageLite*) override;
    void reqLimitItem() override;
    int getPayBtnContentType(paySceneID scene) override;
    std::string getHeadPath(std::string headUrl, int userId, int headIndex) override;
    void setGamePlat(BaseGamePlat* plat) override;
    void reqPaycoinAward() override;
    void reqGameFrindsInfo(const std::vector<std::string>& openIds) override;
    void reqGameFrindsGiving(int, int) override;

    // IWeb.
    void onModifyRet(int ret, std::string text) override;
    // Game configuration and active configuration report failure in an operation of their own,
    // while the other web answers bring a ret or ok value that has to be tested before the rest of
    // the arguments is used.
    void onGameConfigFailed() override;
    void onGameConfig(std::string document) override;
    void onRecommondServer(bool ok, std::vector<SenceServer> scenes) override;
    void onActiveConfigFailed() override;
    void onActiveConfig(ActiveConfigList list) override;
    void onReqSwitchRet(int ret, Switch sw) override;
    // Comes from the shared HttpGetImg object, not from one of the WebObject members, so
    // ReleaseRef does not unhook it; the destructor does, guided by m_headCallbackSet.
    void onGetPicRet(int ret, int userId, std::string path) override;
    void onReqWebItemInfoRet(int ret, WebItem item) override;
    void onReqCheapGiftRet(int ret, CheapItem item) override;

    // IGamePlatEvent.
    void reqChangeUserInfo(UserChangeInfo change) override;

private:
    // A web request object is let go with release(): a request still under
    // way keeps it alive until its completion has run.
    struct ReleaseRef {
        // A template so that one deleter fits all the request classes; each has to offer
        // setWebCallBack and release. object is never null here, since unique_ptr calls its
        // deleter only for a pointer it holds.
        template <class T>
        void operator()(T* object) const {
            // The callback goes first: release() may leave the object alive with its request still
            // running, and a completion arriving later would otherwise call into a manager that no
            // longer exists or no longer wants it.
            object->setWebCallBack(nullptr);
            // Gives up this holder's reference in place of delete, which would destroy the object
            // under a request still using it.
            object->release();
        }
    };
    // Assigning a new object to a WebObject, or resetting it, unhooks the old one as well, so a
    // repeated request gets no late answer from the one it replaced.
    template <class T>
    using WebObject = std::unique_ptr<T, ReleaseRef>;

    // The main thread's side of a connect result.
    void onConnectResult(int serverId, bool ok);
    // A login frame the link refused: event 102 with a failure code at once.
    void loginNotSent(int serverId);
    void failover(int serverId);
    void enterAtOnce();
    void connectToAnyServer();
    // The first configured server with the id, or null.
    const ServerShard* configuredServer(int serverId) const;
    // Changes m_pCurServer and m_curServerId together, and takes null to mean no server. Writing
    // the pointer alone would leave the network thread comparing against the former id: it would
    // report a close of the old link and miss one of the new. Call it with null before the current
    // link is destroyed, or forward() would use a dead pointer.
    void setCurServer(GameServer* server);
    // Turns the message's kind into the argument of fireEvent: for kBool a non-null word is true
    // and null is false, for kInt the word's bits are the number itself, and any other kind passes
    // the word on as a pointer. A word holding 7 thus arrives as true, as 7 or as an address,
    // depending on the kind alone.
    void fire(const ManagerMessage& message);
    void headCacheClean();
    void startUpRequests(int serverId);

    // Calls the operation on the current server; nothing without one.
    template <class Op, class... Args>
    void forward(Op op, Args&&... args) {
        // op points to a member of GameServer, so an overloaded operation needs a cast to name
        // which one is meant. The result of the call is discarded, and without a current server
        // the request is lost, not kept for the next link: whoever wants it has to ask again once
        // a server is set.
        if (m_pCurServer) (m_pCurServer->*op)(std::forward<Args>(args)...);
    }

    std::string m_headPath;
    int m_lastUserId = -1;
    bool m_userChanged = false;
    Table m_table;
    int m_gameId = 0;
    std::string m_packageName;
    // userId is -1 from construction until a host user is stored, which keeps an unset user apart
    // from an id of 0.
    PlatUserInfo m_platUser;
    // A pointer to an element, like the ServerShard that configuredServer() hands out, is good
    // only until the vector is refilled.
    std::vector<ServerShard> m_serverShards;
    // What the links' threads reach (onConnect, onNetClose) outlives the links:
    // destroying m_serverManager ends those threads.
    ManagerQueue m_msgQueue;
    std::atomic<int> m_curServerId;  // m_pCurServer's id, for the network thread
    // Members are destroyed in reverse order, so this one goes before m_msgQueue and m_curServerId
    // but after everything declared below it. While its threads are being ended the web objects
    // and stored answers are already gone, so a link thread may not touch them; moving this member
    // above the queue would let a late onConnect push into a destroyed one.
    GameServerManager m_serverManager;
    // Null until a platform is set, so test it before use; the platform object has to outlive its
    // use here or be replaced through setGamePlat.
    BaseGamePlat* m_pGamePlat = nullptr;  // not owned
    GameServer* m_pCurServer = nullptr;   // owned by m_serverManager
    // The destructor resets this and the six below in its body, so none of them can reach the
    // manager while its members are being destroyed.
    WebObject<ModifyUserInfo> m_pModifyUserInfo;
    WebObject<ReqGameConfig> m_pReqGameConfig;
    WebObject<RecommondServer> m_pRecommondServer;
    WebObject<ActiveConfig> m_pActiveConfig;
    WebObject<SwitchInfo> m_pSwitchInfo;
    WebObject<ReqWebItemCfg> m_pReqWebItemCfg;
    WebObject<ReqCheapItemCfg> m_pReqCheapItemCfg;
    // Reads as Disabled until an answer replaces it, because the constructor sets that flag;
    // m_3DayQuery has the same type but keeps the record's own default.
    NewSevenQuery m_7DayQuery;
    NewSevenQuery m_3DayQuery;
    SelfRank m_selfRank;
    RankList m_coinRank;
    RankList m_pointRank;
    AchieveRankList m_achieveRank;
    PlayCardCountRankList m_playCountRank;
    GradeActiveRankList m_gradeActiveRank;
    PayCoinRankList m_payCoinRank;
    WinCoinRankList m_winCoinRank;
    MatchPointsRankList m_matchPointsRank;
    MatchPointsRankList m_weekMatchPointsRank;
    GlamourValList m_glamourRank;
    PetFetchRankList m_petFetchRank;
    TodayStar m_todayStar;
    // A copy, not a pointer into m_serverShards, so it stays valid when that list changes but does
    // not follow it.
    ServerShard m_curShard;
    ScenePlayerNum m_scenePlayerNum;
    NewSevenGive m_newSevenGive;
    ReqVipGiving m_vipGiving;
    QueryGradeGiving m_gradeGiving;
    std::vector<SenceServer> m_recommendServers;
    int m_failoverIndex = -1;
    UserInfo m_userInfo;
    TableList m_tableList;
    TableInfo m_enterTable;
    LoginRet m_loginRet;
    int m_fares = 0;
    MyFareCoinsInfo m_myFare;
    std::string m_regPwd;
    DailyGiving m_dailyGiving;
    AchieveList m_achieveList;
    AchieveComplete m_achieveComplete;
    KeepLogin m_keepLogin;
    bool m_configLoaded = false;
    int m_loginMode = 0;
    int m_targetScene = -1;
    int m_pendingMatchId = 0;
    bool m_autoReady = false;
    int m_payCoinAward = 0;
    MatchCfgArr m_matchCfgs;
    // propList() hands this out by const reference, so a screen sees later changes without asking
    // again; it may not hold iterators or element pointers across a frame, since a new list or a
    // patch can invalidate them.
    PropItemList m_propList;
    HadBoughtItems m_boughtItems;
    ActiveConfigList m_activeConfigs;
    Switch m_switch;
    GsGameCfg m_gameCfg;
    GsNewGameCfg m_newGameCfg;
    QueryRankAward m_rankAwards;
    GetMyFirstPayMsg m_firstPayMsg;
    MyGiftInfo m_giftList;
    MoneyTree m_moneyTree;
    TreefruitList m_treeFruits;
    CrazyTreeInfo m_crazyTree;
    GetCrazyTreeReward m_crazyTreeReward;
    // Has to become true when the manager registers itself with HttpGetImg, because the destructor
    // clears the callback only then; left false, the downloader would keep a pointer to a
    // destroyed manager. While it is false the destructor does not touch the shared object at all.
    bool m_headCallbackSet = false;  // the head-picture downloader calls back here
};
