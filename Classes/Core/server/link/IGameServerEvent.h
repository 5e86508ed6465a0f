/*
 * Gives a listener one overridable operation per report or answer, so a class overrides just the
 * ones it handles and the rest fall into the empty bodies. Control runs one way: the link side
 * calls in, nothing is returned, and a listener has no way to refuse an answer through the call.
 * Most records come by value, so an override owns its copy and may move from it; the three const
 * references are good for the length of the call.
 */
#pragma once

#include <string>
#include <vector>

#include "GameCfgRecords.h"
#include "PlayerRecords.h"
#include "RankMatchRecords.h"
#include "ServiceRecords.h"
#include "TableRecords.h"

// The listener of every server link (the game manager): the connection's own
// reports and one operation per answer, each with the plain record the answer
// handler copied. Every operation has an empty default body. The int before a
// record is the answering server's id, except in onLoginRet (its first int),
// onQueryGameTask, onQueryTimeGift and onGetTimeGift, where it is the extra
// number of the answer's frame header.
//
// Threads: onConnect on the link's connect thread, onNetClose on the network
// thread, everything else on the main thread from the frame tick.
class IGameServerEvent {
public:
    // The server id is the second int here, not the first as in onUserGameInfo; both are plain
    // ints, so a swapped pair compiles and shows up only as a wrong id.
    virtual void onLoginRet(int /*extra*/, int /*serverId*/, LoginRet) {}
    // Since the default is an empty body and not a pure virtual, a listener's method whose
    // signature differs slightly is a new function and the answer is silently dropped; writing
    // override makes the compiler report it.
    virtual void onUserGameInfo(int /*serverId*/, UserInfo) {}
    virtual void onTableList(int, const TableList&) {}
    virtual void onPushDialogBox(int, PushMsg) {}
    // Reports failure as well as success, so ok has to be tested before the link is used.
    virtual void onConnect(int /*serverId*/, bool /*ok*/) {}
    virtual void onNetClose(int /*serverId*/) {}
    virtual void onNewGive(int, NewUserAward) {}
    virtual void onBankruptcyProtect(int, DailyGiving) {}
    virtual void onError(int /*serverId*/, int /*code*/, std::string /*message*/) {}
    virtual void onAchieveList(int, AchieveList) {}

    virtual void onAchieveComplete(int, AchieveComplete) {}
    // GameManager overrides every other operation here but not this one, so with it as the
    // listener the answer ends in this empty body.
    virtual void onSetAchieve(int, int) {}
    virtual void onScenePlayerNum(int, ScenePlayerNum) {}
    virtual void onKeepLogin(int, KeepLogin) {}
    virtual void onNotifyMsg(NotifyStru) {}
    virtual void onKeepLoginGet(int, int) {}
    virtual void onEnterTable(EnterTable) {}
    virtual void onQueryGameTask(int, QueryMyTask) {}
    virtual void onFinishTask(FinishMyTask) {}
    virtual void onQueryTimeGift(int, TimeGiftBQuery) {}

    virtual void onGetTimeGift(int, TimeGiftGiving) {}
    virtual void onKicked(NormalReturn) {}
    virtual void onMailCount(GameMailCountMsg) {}
    virtual void onMailList(GameMailList) {}
    // NormalReturn serves many answers, from onKicked to onPetChangeName, so the operation that is
    // called, not the record's type, tells which request was answered.
    virtual void onDelMail(NormalReturn) {}
    virtual void on3DayQuery(NewSevenQuery) {}
    virtual void onRecommendServer(int /*serverId*/) {}
    virtual void onGamePrivateMsg(PrivateMsg) {}
    virtual void onLimitItem(LimitItem) {}
    // Shares NewSevenQuery with on3DayQuery; GameManager has a separate member for each, and
    // crossing them would still compile.
    virtual void on7DayQuery(NewSevenQuery) {}

    virtual void onGet7Day(NewSevenGive) {}
    virtual void onSearchTable(SearchTable) {}
    virtual void onMyFare(MyFareCoinsInfo) {}
    virtual void onApllyFare(NormalReturn) {}
    virtual void onRemainFare(SearchGameRemainFare) {}
    virtual void onRankFare(StarFareRet) {}
    virtual void onPointRank(RankList) {}
    virtual void onCoinRank(RankList) {}
    virtual void onMyRank(SelfRank) {}
    virtual void onTodayStar(TodayStar) {}

    virtual void onAchieveRank(AchieveRankList) {}
    virtual void onPlayCountRank(PlayCardCountRankList) {}
    virtual void onGradeActiveRank(GradeActiveRankList) {}
    virtual void onPayCoinRank(PayCoinRankList) {}
    virtual void onWinCoinRank(WinCoinRankList) {}
    virtual void onMatchPointsRank(MatchPointsRankList) {}
    virtual void onWeekMatchPointsRank(MatchPointsRankList) {}
    virtual void onGlamourvalRank(GlamourValList) {}
    virtual void onPaycoinAward(int) {}
    virtual void onGameFriendsInfo(const GameFriends&) {}

    virtual void onGameFriendsGivingResult(const GameFriendGiving&) {}
    virtual void onPetFetchNumRank(PetFetchRankList) {}
    virtual void onMatchApply(NormalReturn) {}
    virtual void onMatchCancle(NormalReturn) {}
    virtual void onMatchExit(NormalReturn) {}
    virtual void onMatchApplyInfo(MyApplyMatchInfo) {}
    virtual void onMatchStart(MatchStart) {}
    virtual void onMatchUserInfo(UserMatchInfoStru) {}
    virtual void onMatchPlayerList(MatchPlayerList) {}
    virtual void onMatchMyResult(MyMatchResult) {}

    virtual void onMatchResult(MatchResultList) {}
    virtual void onMatchInfo(MatchInfoStru) {}
    virtual void onMatchCfg(MatchCfgArr) {}
    virtual void onMatchCurInfo(UserCurMatch) {}
    virtual void onMatchTurnRemain(TurnRemain) {}
    virtual void onMatchTurnRank(UserCurRankInfo) {}
    virtual void onFixedMatchToCancel(FixedMatchToCancel) {}
    virtual void onFixedMatchNotifyBefore(FixedMatchNotifyBefore) {}
    virtual void onGameStartToNotify(GameStartToNotify) {}
    virtual void onNotifyUserToPay(NotifyUserToPay) {}

    virtual void onMultMatchInfo(std::vector<MatchInfoStru>) {}
    virtual void onPropList(PropItemList) {}
    virtual void onUseProp(UsePropItem) {}
    virtual void onSaleProp(PropSaleItem) {}
    virtual void onPropUpdate(PropUpdateItem) {}
    virtual void onPropEffect(PropItemEffectList) {}
    virtual void onBuyProp(PropBuyItem) {}
    virtual void onSearchProp(HadBoughtItems) {}
    virtual void onTimeLimitGoods(ReqTimeLimitGoodsList) {}
    // An overload of the one above, picked by the record's type. A listener that overrides just
    // one hides the other for calls through its own type, though calls through IGameServerEvent
    // still reach both.
    virtual void onTimeLimitGoods(GetTimeLimitGoodsList) {}

    virtual void onGameCfg(GsGameCfg) {}
    // Carries no record, unlike onGameCfg, so a listener cannot read any configuration from the
    // call itself.
    virtual void onGameCfgUpdate() {}
    virtual void onNewGameCfg(GsNewGameCfg) {}
    virtual void onNewGameCfgUpdate() {}
    virtual void onStageIsopen(int) {}
    virtual void onGetPayawardinfo(GetMyPayAwardMsg) {}
    virtual void onGetPayAward(DoMyPayAwardMsg) {}
    virtual void onGetAchieveAward(GetAchieveAwardMsg) {}
    virtual void onReqVip(ReqVipGiving) {}
    virtual void onGetVip(GetVipGiving) {}

    virtual void onReqGradeGiving(QueryGradeGiving) {}
    virtual void onGetGradeGiving(GetGradeGiving) {}
    virtual void onFirstPayMsg(GetMyFirstPayMsg) {}
    virtual void onQueryMoneyTree(MoneyTree) {}
    virtual void onGetMoneyTree(TreefruitList) {}
    virtual void onQueryCrazyTree(CrazyTreeInfo) {}
    virtual void onGetCrazyTree(GetCrazyTreeReward) {}
    virtual void onExchangeToCoins(ExchangeCoins) {}
    virtual void onUserInfoChange(UserInfoChg) {}
    virtual void onQueryRankAward(QueryRankAward) {}

    virtual void onGetRankAwark(GetRankAwark) {}
    // Both values are ints, with the user first: onUserLevelUp(7, 3) means user 7 at level 3.
    virtual void onUserLevelUp(int /*userId*/, int /*level*/) {}
    virtual void onUnlockLevels(GetMyStageMsg) {}
    virtual void onCurrentLevelInfo(GetMyStageInfo) {}
    virtual void onStageInfo(NewMyStageInfo) {}
    virtual void onStartLevelGame(NormalReturn) {}
    virtual void onRestartLevelGame(NormalReturn) {}
    virtual void onOpenLevel() {}
    virtual void onFinishLevel(FinishStage) {}
    virtual void onNoFinishLevel(NotFinishStage) {}

    virtual void onLevelTaskInfo(CurrentTaskInfo) {}
    virtual void onLevelAward(UserAward) {}
    virtual void onLevelStar(UserStarLevel) {}
    virtual void onLevelOnceUnlock(LevelOnceUnlock) {}
    virtual void onFinishAllLevel() {}
    virtual void onContinueWin(int) {}
    virtual void onMyContinueWin(ContinueWinMsg) {}
    virtual void onGetDoPrayMammon(DoPrayMammon) {}
    virtual void onGetPushBox(OpenPushBox) {}
    virtual void onMyGiftMsg(MyGiftInfo) {}

    virtual void onMyPetMsg(MyPetInfoMsg) {}
    virtual void onPetSearchThings(NormalReturn) {}
    virtual void onPetFetchAwards(GetFetchAwards) {}
    virtual void onPetStopSearch(NormalReturn) {}
    virtual void onPetRiseLevel(NormalReturn) {}
    virtual void onPetFeedFull(NormalReturn) {}
    virtual void onPetSearchCountAwards(SearchCountAward) {}
    virtual void onPetChangeName(NormalReturn) {}

protected:
    // Protected and not virtual: a listener cannot be deleted through this interface, so whoever
    // created it ends its life through its own type. Code that holds just an IGameServerEvent
    // pointer is a borrower, and the listener has to outlive the links that call it.
    ~IGameServerEvent() = default;
};
