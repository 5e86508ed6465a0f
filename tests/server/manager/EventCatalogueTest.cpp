#include <functional>
#include <string>
#include <vector>

#include "ManagerFixture.h"

namespace {

// One answer operation and the event it must fire at once: id, argument and
// a check of the data word, run while the call lasts.
struct SyncRow {
    const char* name;
    std::function<void(GameManager&)> call;
    int id;
    int arg;
    std::function<bool(void*)> data;
};

bool isNull(void* d) { return d == nullptr; }
bool notNull(void* d) { return d != nullptr; }
std::function<bool(void*)> isInt(int v) {
    return [v](void* d) { return static_cast<int>(reinterpret_cast<intptr_t>(d)) == v; };
}
std::function<bool(void*)> pointsToInt(int v) {
    return [v](void* d) { return d && *static_cast<int*>(d) == v; };
}
std::function<bool(void*)> retCode(int v) {
    return [v](void* d) { return d && static_cast<NormalReturn*>(d)->RetCode == v; };
}
NormalReturn normal(int code) {
    NormalReturn r;
    r.RetCode = code;
    return r;
}

class EventCatalogueTest : public ManagerFixture {};

TEST_F(EventCatalogueTest, EveryAnswerFiresItsEventAtOnceWithItsData) {
    const std::vector<SyncRow> rows = {
        {"onLoginRet refused", [](GameManager& m) { LoginRet r; r.Ret = 3; m.onLoginRet(0, 4, r); }, 102, 4, isInt(3)},
        {"onUserGameInfo", [](GameManager& m) { UserInfo u; u.baseInfo.NikeName = "Bo"; m.onUserGameInfo(4, u); }, 103, 4,
         [](void* d) { return static_cast<UserInfo*>(d)->baseInfo.NikeName == "Bo"; }},
        {"onTableList", [](GameManager& m) { TableList l; l.SenceID = 2; m.onTableList(4, l); }, 104, 4,
         [](void* d) { return static_cast<TableList*>(d)->SenceID == 2; }},
        {"onPushDialogBox", [](GameManager& m) { PushMsg p; p.Content = "hi"; m.onPushDialogBox(4, p); }, 105, 4,
         [](void* d) { return static_cast<PushMsg*>(d)->Content == "hi"; }},
        {"onEnterTable", [](GameManager& m) { m.onEnterTable(EnterTable()); }, 106, 0, isNull},
        {"onError", [](GameManager& m) { m.onError(4, -5, "x"); }, 107, 4, isInt(-5)},
        {"onAchieveList", [](GameManager& m) { m.onAchieveList(4, AchieveList()); }, 109, 4, notNull},
        {"onKeepLogin", [](GameManager& m) { KeepLogin k; k.CanGet = 1; m.onKeepLogin(4, k); }, 110, 4,
         [](void* d) { return static_cast<KeepLogin*>(d)->CanGet == 1; }},
        {"onKeepLoginGet", [](GameManager& m) { m.onKeepLoginGet(4, 30); }, 111, 4, isInt(30)},
        {"onAchieveComplete", [](GameManager& m) { m.onAchieveComplete(4, AchieveComplete()); }, 112, 4, notNull},
        {"onScenePlayerNum", [](GameManager& m) { m.onScenePlayerNum(4, ScenePlayerNum()); }, 113, 4, notNull},
        {"onNewGive", [](GameManager& m) { NewUserAward a; a.Coin = 9; m.onNewGive(4, a); }, 114, 4,
         [](void* d) { return static_cast<NewUserAward*>(d)->Coin == 9; }},
        {"onNotifyMsg", [](GameManager& m) { m.onNotifyMsg(NotifyStru()); }, 115, 0, notNull},
        {"onQueryGameTask", [](GameManager& m) { m.onQueryGameTask(9, QueryMyTask()); }, 116, 9, notNull},
        {"onFinishTask", [](GameManager& m) { m.onFinishTask(FinishMyTask()); }, 117, 0, notNull},
        {"onQueryTimeGift", [](GameManager& m) { TimeGiftBQuery q; q.Total = 6; m.onQueryTimeGift(9, q); }, 118, 9,
         [](void* d) { return static_cast<TimeGiftBQuery*>(d)->Total == 6; }},
        {"onGetTimeGift", [](GameManager& m) { m.onGetTimeGift(9, TimeGiftGiving()); }, 119, 9, notNull},
        {"onKicked", [](GameManager& m) { m.onKicked(normal(6)); }, 122, 0, retCode(6)},
        {"onSearchTable", [](GameManager& m) { m.onSearchTable(SearchTable()); }, 123, 0, notNull},
        {"onApllyFare", [](GameManager& m) { m.onApllyFare(normal(8)); }, 125, 0, retCode(8)},
        {"onRemainFare", [](GameManager& m) { m.onRemainFare(SearchGameRemainFare()); }, 126, 0, notNull},
        {"onRankFare", [](GameManager& m) { StarFareRet s; s.NowFare = 4; m.onRankFare(s); }, 127, 0,
         [](void* d) { return static_cast<StarFareRet*>(d)->NowFare == 4; }},
        {"onPropList", [](GameManager& m) { m.onPropList(PropItemList()); }, 128, 0, notNull},
        {"onUseProp", [](GameManager& m) { m.onUseProp(UsePropItem()); }, 129, 0, notNull},
        {"onSaleProp", [](GameManager& m) { m.onSaleProp(PropSaleItem()); }, 130, 0, notNull},
        {"onPropUpdate", [](GameManager& m) { m.onPropUpdate(PropUpdateItem()); }, 131, 0, notNull},
        {"onPropEffect", [](GameManager& m) { m.onPropEffect(PropItemEffectList()); }, 132, 0, notNull},
        {"onBuyProp", [](GameManager& m) { m.onBuyProp(PropBuyItem()); }, 133, 0, notNull},
        {"onSearchProp", [](GameManager& m) { m.onSearchProp(HadBoughtItems()); }, 134, 0, notNull},
        {"onTimeLimitGoods query", [](GameManager& m) { m.onTimeLimitGoods(ReqTimeLimitGoodsList()); }, 135, 0, notNull},
        {"onTimeLimitGoods get", [](GameManager& m) { m.onTimeLimitGoods(GetTimeLimitGoodsList()); }, 136, 0, notNull},
        {"onGameCfg", [](GameManager& m) { GsGameCfg c; c.GameID = 7; m.onGameCfg(c); }, 137, 0,
         [](void* d) { return static_cast<GsGameCfg*>(d)->GameID == 7; }},
        {"onGameCfgUpdate", [](GameManager& m) { m.onGameCfgUpdate(); }, 138, 0, isNull},
        {"onGetAchieveAward", [](GameManager& m) { m.onGetAchieveAward(GetAchieveAwardMsg()); }, 139, 0, notNull},
        {"onReqVip", [](GameManager& m) { m.onReqVip(ReqVipGiving()); }, 140, 0, notNull},
        {"onGetVip", [](GameManager& m) { m.onGetVip(GetVipGiving()); }, 141, 0, notNull},
        {"onUserInfoChange", [](GameManager& m) { m.onUserInfoChange(UserInfoChg()); }, 142, 0, notNull},
        {"onQueryRankAward", [](GameManager& m) { m.onQueryRankAward(QueryRankAward()); }, 143, 0, notNull},
        {"onGetRankAwark", [](GameManager& m) { m.onGetRankAwark(GetRankAwark()); }, 144, 0, notNull},
        {"onReqGradeGiving", [](GameManager& m) { m.onReqGradeGiving(QueryGradeGiving()); }, 145, 0, notNull},
        {"onGetGradeGiving", [](GameManager& m) { m.onGetGradeGiving(GetGradeGiving()); }, 146, 0, notNull},
        {"onFirstPayMsg", [](GameManager& m) { m.onFirstPayMsg(GetMyFirstPayMsg()); }, 149, 0, notNull},
        {"onExchangeToCoins", [](GameManager& m) { m.onExchangeToCoins(ExchangeCoins()); }, 150, 0, notNull},
        {"onBankruptcyProtect", [](GameManager& m) { DailyGiving g; g.Remain = 2; m.onBankruptcyProtect(4, g); }, 151, 4,
         [](void* d) { return static_cast<DailyGiving*>(d)->Remain == 2; }},
        {"onQueryMoneyTree", [](GameManager& m) { m.onQueryMoneyTree(MoneyTree()); }, 152, 0, notNull},
        {"onGetMoneyTree", [](GameManager& m) { m.onGetMoneyTree(TreefruitList()); }, 153, 0, notNull},
        {"onQueryCrazyTree", [](GameManager& m) { m.onQueryCrazyTree(CrazyTreeInfo()); }, 154, 0, notNull},
        {"onGetCrazyTree", [](GameManager& m) { m.onGetCrazyTree(GetCrazyTreeReward()); }, 155, 0, notNull},
        {"onNewGameCfg", [](GameManager& m) { m.onNewGameCfg(GsNewGameCfg()); }, 156, 0, notNull},
        {"onNewGameCfgUpdate", [](GameManager& m) { m.onNewGameCfgUpdate(); }, 157, 0, isNull},
        {"onStageIsopen", [](GameManager& m) { m.onStageIsopen(1); }, 158, 0, pointsToInt(1)},
        {"onGetPayawardinfo", [](GameManager& m) { m.onGetPayawardinfo(GetMyPayAwardMsg()); }, 159, 0, notNull},
        {"onGetPayAward", [](GameManager& m) { m.onGetPayAward(DoMyPayAwardMsg()); }, 160, 0, notNull},
        {"onGamePrivateMsg", [](GameManager& m) { PrivateMsg p; p.GameCmdID = 12; m.onGamePrivateMsg(p); }, 161, 0,
         [](void* d) { return static_cast<PrivateMsg*>(d)->GameCmdID == 12; }},
        {"onLimitItem", [](GameManager& m) { m.onLimitItem(LimitItem()); }, 162, 0, notNull},
        {"onPaycoinAward", [](GameManager& m) { m.onPaycoinAward(1); }, 164, 0, pointsToInt(1)},
        {"onGameFriendsInfo", [](GameManager& m) { m.onGameFriendsInfo(GameFriends()); }, 166, 0, notNull},
        {"onGameFriendsGivingResult", [](GameManager& m) { GameFriendGiving g; g.ToUserID = 3; m.onGameFriendsGivingResult(g); }, 167, 0,
         [](void* d) { return static_cast<GameFriendGiving*>(d)->ToUserID == 3; }},
        {"onMailList", [](GameManager& m) { m.onMailList(GameMailList()); }, 202, 0, notNull},
        {"onGet7Day", [](GameManager& m) { m.onGet7Day(NewSevenGive()); }, 203, 0, notNull},
        {"onMailCount", [](GameManager& m) { GameMailCountMsg c; c.Total = 5; m.onMailCount(c); }, 206, 0,
         [](void* d) { return static_cast<GameMailCountMsg*>(d)->Total == 5; }},
        {"onDelMail", [](GameManager& m) { m.onDelMail(normal(2)); }, 207, 0, retCode(2)},
        {"onMatchApply", [](GameManager& m) { m.onMatchApply(normal(1)); }, 500, 0, retCode(1)},
        {"onMatchCancle", [](GameManager& m) { m.onMatchCancle(normal(1)); }, 501, 0, retCode(1)},
        {"onMatchExit", [](GameManager& m) { m.onMatchExit(normal(1)); }, 502, 0, retCode(1)},
        {"onMatchApplyInfo", [](GameManager& m) { m.onMatchApplyInfo(MyApplyMatchInfo()); }, 503, 0, notNull},
        {"onMatchStart", [](GameManager& m) { m.onMatchStart(MatchStart()); }, 504, 0, notNull},
        {"onMatchUserInfo", [](GameManager& m) { m.onMatchUserInfo(UserMatchInfoStru()); }, 505, 0, notNull},
        {"onMatchPlayerList", [](GameManager& m) { m.onMatchPlayerList(MatchPlayerList()); }, 506, 0, notNull},
        {"onMatchMyResult", [](GameManager& m) { m.onMatchMyResult(MyMatchResult()); }, 507, 0, notNull},
        {"onMatchResult", [](GameManager& m) { m.onMatchResult(MatchResultList()); }, 508, 0, notNull},
        {"onMatchInfo", [](GameManager& m) { m.onMatchInfo(MatchInfoStru()); }, 509, 0, notNull},
        {"onMatchCfg", [](GameManager& m) { m.onMatchCfg(MatchCfgArr()); }, 510, 0, notNull},
        {"onMatchCurInfo", [](GameManager& m) { m.onMatchCurInfo(UserCurMatch()); }, 511, 0, notNull},
        {"onMatchTurnRemain", [](GameManager& m) { m.onMatchTurnRemain(TurnRemain()); }, 512, 0, notNull},
        {"onMatchTurnRank", [](GameManager& m) { m.onMatchTurnRank(UserCurRankInfo()); }, 513, 0, notNull},
        {"onFixedMatchToCancel", [](GameManager& m) { m.onFixedMatchToCancel(FixedMatchToCancel()); }, 514, 0, notNull},
        {"onFixedMatchNotifyBefore", [](GameManager& m) { m.onFixedMatchNotifyBefore(FixedMatchNotifyBefore()); }, 515, 0, notNull},
        {"onGameStartToNotify", [](GameManager& m) { m.onGameStartToNotify(GameStartToNotify()); }, 516, 0, notNull},
        {"onNotifyUserToPay", [](GameManager& m) { m.onNotifyUserToPay(NotifyUserToPay()); }, 517, 0, notNull},
        {"onMultMatchInfo", [](GameManager& m) { m.onMultMatchInfo(std::vector<MatchInfoStru>(2)); }, 518, 0,
         [](void* d) { return static_cast<std::vector<MatchInfoStru>*>(d)->size() == 2; }},
        {"onUnlockLevels", [](GameManager& m) { m.onUnlockLevels(GetMyStageMsg()); }, 520, 0, notNull},
        {"onStageInfo", [](GameManager& m) { m.onStageInfo(NewMyStageInfo()); }, 521, 0, notNull},
        {"onStartLevelGame", [](GameManager& m) { m.onStartLevelGame(normal(3)); }, 522, 0, retCode(3)},
        {"onRestartLevelGame", [](GameManager& m) { m.onRestartLevelGame(normal(3)); }, 523, 0, retCode(3)},
        {"onOpenLevel", [](GameManager& m) { m.onOpenLevel(); }, 524, 0, isNull},
        {"onFinishLevel", [](GameManager& m) { m.onFinishLevel(FinishStage()); }, 525, 0, notNull},
        {"onNoFinishLevel", [](GameManager& m) { m.onNoFinishLevel(NotFinishStage()); }, 526, 0, notNull},
        {"onLevelTaskInfo", [](GameManager& m) { m.onLevelTaskInfo(CurrentTaskInfo()); }, 527, 0, notNull},
        {"onLevelAward", [](GameManager& m) { m.onLevelAward(UserAward()); }, 528, 0, notNull},
        {"onLevelStar", [](GameManager& m) { m.onLevelStar(UserStarLevel()); }, 529, 0, notNull},
        {"onLevelOnceUnlock", [](GameManager& m) { m.onLevelOnceUnlock(LevelOnceUnlock()); }, 530, 0, notNull},
        {"onFinishAllLevel", [](GameManager& m) { m.onFinishAllLevel(); }, 531, 0, isNull},
        {"onGetDoPrayMammon", [](GameManager& m) { m.onGetDoPrayMammon(DoPrayMammon()); }, 540, 0, notNull},
        {"onGetPushBox", [](GameManager& m) { m.onGetPushBox(OpenPushBox()); }, 541, 0, notNull},
        {"onContinueWin", [](GameManager& m) { m.onContinueWin(4); }, 551, 0, pointsToInt(4)},
        {"onMyContinueWin", [](GameManager& m) { m.onMyContinueWin(ContinueWinMsg()); }, 552, 0, notNull},
        {"onMyPetMsg", [](GameManager& m) { m.onMyPetMsg(MyPetInfoMsg()); }, 570, 0, notNull},
        {"onPetSearchThings", [](GameManager& m) { m.onPetSearchThings(normal(5)); }, 571, 0, retCode(5)},
        {"onPetFetchAwards", [](GameManager& m) { m.onPetFetchAwards(GetFetchAwards()); }, 572, 0, notNull},
        {"onPetStopSearch", [](GameManager& m) { m.onPetStopSearch(normal(5)); }, 573, 0, retCode(5)},
        {"onPetRiseLevel", [](GameManager& m) { m.onPetRiseLevel(normal(5)); }, 574, 0, retCode(5)},
        {"onPetFeedFull", [](GameManager& m) { m.onPetFeedFull(normal(5)); }, 575, 0, retCode(5)},
        {"onPetSearchCountAwards", [](GameManager& m) { m.onPetSearchCountAwards(SearchCountAward()); }, 576, 0, notNull},
        {"onPetChangeName", [](GameManager& m) { m.onPetChangeName(normal(5)); }, 577, 0, retCode(5)},
        {"onGetPicRet", [](GameManager& m) { m.onGetPicRet(1, -3, "/p/a.png"); }, 560, 0,
         [](void* d) {
             auto* p = static_cast<HeadPicture*>(d);
             return p->userId == -3 && p->path == "/p/a.png";
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        seen.events.clear();
        bool dataOk = false;
        seen.hooks[row.id] = [&](void* d) { dataOk = row.data(d); };
        row.call(mgr());
        seen.hooks.erase(row.id);
        ASSERT_EQ(seen.events.size(), 1u);
        EXPECT_EQ(seen.events[0].id, row.id);
        EXPECT_EQ(seen.events[0].arg, row.arg);
        EXPECT_TRUE(dataOk);
        EXPECT_EQ(seen.events[0].frame, frame()) << "synchronous";
        step();
        EXPECT_EQ(seen.events.size(), 1u) << "nothing queued besides";
    }
}

TEST_F(EventCatalogueTest, AnswersThatOnlyFillACacheFireNothing) {
    GameManager& m = mgr();
    m.on7DayQuery(NewSevenQuery());
    m.on3DayQuery(NewSevenQuery());
    m.onRecommendServer(99);  // not configured: ignored
    m.onPointRank(RankList());
    m.onCoinRank(RankList());
    m.onMyRank(SelfRank());
    m.onTodayStar(TodayStar());
    m.onAchieveRank(AchieveRankList());
    m.onPlayCountRank(PlayCardCountRankList());
    m.onGradeActiveRank(GradeActiveRankList());
    m.onPayCoinRank(PayCoinRankList());
    m.onWinCoinRank(WinCoinRankList());
    m.onMatchPointsRank(MatchPointsRankList());
    m.onWeekMatchPointsRank(MatchPointsRankList());
    m.onGlamourvalRank(GlamourValList());
    m.onPetFetchNumRank(PetFetchRankList());
    m.onMyGiftMsg(MyGiftInfo());
    m.onCurrentLevelInfo(GetMyStageInfo());
    m.onSetAchieve(1, 2);
    KeepLogin none;  // can-get 0: cached, not fired
    none.MaxKeep = 4;
    m.onKeepLogin(1, none);
    for (int i = 0; i < 3; ++i) step();
    EXPECT_TRUE(seen.events.empty());
    EXPECT_EQ(m.getKeepLoginInfo().MaxKeep, 4);
}

TEST_F(EventCatalogueTest, LoggedInElsewhereFires120Then107InOneCall) {
    mgr().onError(3, -101011, "elsewhere");
    ASSERT_EQ(seen.ids(), (std::vector<int>{120, 107}));
    EXPECT_EQ(static_cast<int>(seen.events[0].word), -101011);
    EXPECT_EQ(static_cast<int>(seen.events[1].word), -101011);
    EXPECT_EQ(seen.events[0].arg, 3);
}

TEST_F(EventCatalogueTest, MyFareFires124Then163WithTheCaches) {
    int fare = -1;
    int count = -1;
    seen.hooks[124] = [&](void* d) { fare = *static_cast<int*>(d); };
    seen.hooks[163] = [&](void* d) { count = static_cast<MyFareCoinsInfo*>(d)->DayChangeCount; };
    MyFareCoinsInfo info;
    info.Fare = 70;
    info.DayChangeCount = 2;
    mgr().onMyFare(info);
    EXPECT_EQ(seen.ids(), (std::vector<int>{124, 163}));
    EXPECT_EQ(fare, 70);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(mgr().getFares(), 70);
}

// Queued events: at most one per frame, in the order queued, each payload
// freed after its frame; the text and record kinds hand their copies.
TEST_F(EventCatalogueTest, QueuedEventsArriveOnePerFrameInOrder) {
    GameManager& m = mgr();
    ActiveConfigList activities(2);
    activities[0].activename = "spring";
    Switch sw;
    sw.payBtnContent = "buy";
    WebItem item;
    item.itemId = 8;
    CheapItem cheap;
    cheap.itemid = 4;
    std::string activityName;
    std::string button;
    int webItem = 0;
    int cheapId = 0;
    seen.hooks[210] = [&](void* d) { activityName = (*static_cast<ActiveConfigList*>(d))[0].activename; };
    seen.hooks[211] = [&](void* d) { button = static_cast<Switch*>(d)->payBtnContent; };
    seen.hooks[213] = [&](void* d) { webItem = static_cast<WebItem*>(d)->itemId; };
    seen.hooks[215] = [&](void* d) { cheapId = static_cast<CheapItem*>(d)->itemid; };

    m.onActiveConfigFailed();          // 209
    m.onReqSwitchRet(-1, Switch());    // 212
    m.onReqCheapGiftRet(-1, cheap);    // 216
    m.onActiveConfig(activities);      // 210
    m.onReqSwitchRet(1, sw);           // 211
    m.onReqSwitchRet(5, sw);           // nothing
    m.onReqWebItemInfoRet(1, item);    // 213
    m.onReqWebItemInfoRet(-1, item);   // 214
    m.onReqWebItemInfoRet(0, item);    // nothing
    m.onReqCheapGiftRet(1, cheap);     // 215
    m.onReqCheapGiftRet(2, cheap);     // nothing
    m.onGameConfigFailed();            // 208 false
    m.onModifyRet(-1, "taken");        // 204
    EXPECT_TRUE(seen.events.empty()) << "nothing before the next frame";

    const std::vector<int> order = {209, 212, 216, 210, 211, 213, 214, 215, 208, 204};
    for (size_t i = 0; i < order.size(); ++i) {
        step();
        ASSERT_EQ(seen.events.size(), i + 1) << "one per frame";
        EXPECT_EQ(seen.events[i].id, order[i]);
        EXPECT_EQ(seen.events[i].frame, static_cast<int>(i) + 1);
    }
    for (int id : {209, 212, 216}) EXPECT_EQ(seen.find(id)->word, 0) << id;
    EXPECT_EQ(seen.find(208)->word, 0);
    EXPECT_EQ(seen.find(204)->text, "taken");
    EXPECT_EQ(activityName, "spring");
    EXPECT_EQ(button, "buy");
    EXPECT_EQ(webItem, 8);
    EXPECT_EQ(cheapId, 4);
    step();
    EXPECT_EQ(seen.events.size(), order.size());
}

// A listener that queues while an event is being fired: the new event waits
// for the next frame and the pump does not block.
TEST_F(EventCatalogueTest, AnEventQueuedDuringADispatchWaitsForTheNextFrame) {
    seen.hooks[209] = [&](void*) { mgr().pushManagerMsg(ManagerMessage::ofInt(300, 1, 5)); };
    mgr().onActiveConfigFailed();
    step();
    EXPECT_EQ(seen.ids(), (std::vector<int>{209}));
    step();
    ASSERT_EQ(seen.ids(), (std::vector<int>{209, 300}));
    EXPECT_EQ(seen.events[1].word, 5);
    EXPECT_EQ(seen.events[1].frame, 2);
}

}  // namespace
