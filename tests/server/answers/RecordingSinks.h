/*
 * Turns listener callbacks into lines of text that a test can compare. The text() overloads render
 * one value each and are picked by type at compile time; records reach them through visitFields,
 * and lists and nested records call text() again for what they hold. CallText::record() joins the
 * rendered arguments behind a name and hands the finished line to add(). RecordingSinks overrides
 * the callbacks of both listener interfaces and passes each straight to record(). As both
 * interfaces end in the same log, the order between server calls and table calls is kept too.
 */
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "EventLog.h"
#include "Game.pb.h"
#include "IGameServerEvent.h"
#include "ITableEvent.h"
#include "RecordFields.h"

// Text forms of the plain records, field by field, so that a test can compare
// what a callback received with what the answer carried:
// {Name=value,...}, lists as [a,b], texts as they are.
namespace record_text {

// Also takes shorter integers such as short, which promote to int. An unsigned, long long or
// double value converts equally well to int, bool and float, so the call is ambiguous and does not
// compile; a record field of such a type needs its own overload here.
inline std::string text(int v) { return std::to_string(v); }
// An exact match for bool. Without it a bool would promote to int and print as 1 instead of true.
inline std::string text(bool v) { return v ? "true" : "false"; }
// %g keeps six significant digits and drops trailing zeros: 2.0f gives 2, 0.1f gives 0.1 and
// 1234567.0f gives 1.23457e+06. Floats that differ only beyond the sixth digit therefore give the
// same text.
inline std::string text(float v) {
    // Ample for %g at its default precision: sign, six digits, point and exponent take about a
    // dozen characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}
// No quotes or escapes are added, so a text "a,b" reads like two entries in the finished line. The
// result is meant for comparing with an expected line, not for parsing back.
inline std::string text(const std::string& v) { return v; }
// Takes literals and char arrays, which must be null-terminated. As a non-template it wins over
// the const T* template below, which would otherwise match with T = char and print the first
// character as a number.
inline std::string text(const char* v) { return v; }
// Being a non-template, this is preferred to the pointer template below for the same argument. It
// reads the message through its accessors instead of visitFields and appends ParamBytes byte for
// byte, so binary content lands in the line unchanged. A null message gives "null".
inline std::string text(const tutorial::Pro_GameMsg* m) {
    return m ? "{GameCmdID=" + text(m->gamecmdid()) + ",ParamBytes=" + m->parambytes() + "}" : "null";
}

// Declared ahead of the record template because that template calls text() on its fields. For a
// std::vector<int>, argument-dependent lookup searches only namespace std, so the overload has to
// be visible before the record template is defined.
template <class T>
std::string text(const std::vector<T>& list);

struct AnyField {
    template <class V>
    void operator()(const char*, const V&) const {}
};

// Takes part only for types that visitFields accepts; for others the default template argument
// fails to form and the overload drops out. Without that condition it would be an exact match for
// a short, say, and beat the promotion to int.
template <class T, class = decltype(visitFields(std::declval<const T&>(), AnyField{}))>
std::string text(const T& record) {
    // A record with Id 5 and Name Bob grows from "{" to "{Id=5", then "{Id=5,Name=Bob", and is
    // closed on return. One without fields gives "{}".
    std::string out = "{";
    bool first = true;
    // Fields appear in the order in which visitFields visits them, so changing that order changes
    // the expected lines. out and first are captured by reference, which keeps them shared even if
    // the visitor is passed on by value.
    visitFields(record, [&](const char* name, const auto& value) {
        // The text() call picks the overload for the field's own type, so nested records and lists
        // recurse. Wrapping name in std::string makes the + a string concatenation; two plain char
        // pointers cannot be added.
        out += (first ? "" : ",") + std::string(name) + "=" + text(value);
        first = false;
    });
    return out + "}";
}

// Gives a pointer the same text as the record it points to, so the line does not show how the
// record was passed. As a better match than the pointer-to-bool conversion, it also keeps such
// arguments from printing as true or false.
template <class T>
std::string text(const T* record) {
    return record ? text(*record) : "null";
}

// Defined last, so the element call below sees the overloads above, pointers included. An empty
// list gives "[]", which differs from the "null" of an absent record.
template <class T>
std::string text(const std::vector<T>& list) {
    std::string out = "[";
    // The separator goes before every element but the first: 3 and 5 become [3,5].
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + text(list[i]);
    return out + "]";
}

}  // namespace record_text

// Writes every call it receives as one line: "name(arg,arg,...)".
class CallText : public EventLog {
protected:
    // Arguments are rendered before the call returns, so the log keeps text only and a pointer has
    // to stay valid no longer than the callback itself. Because text() is called with its
    // namespace, argument-dependent lookup does not apply: a new overload must be declared above
    // this class to be found.
    template <class... A>
    void record(const char* name, const A&... args) {
        std::string line = std::string(name) + "(";
        // The fold over the comma operator runs strictly left to right, so arguments keep their
        // order and first is cleared before the second one is handled. With no arguments it
        // expands to nothing and the line becomes "name()".
        bool first = true;
        ((line += (first ? "" : ",") + record_text::text(args), first = false), ...);
        add(line + ")");
    }
};

// The listener of a server link and its table in one: writes down every
// call it receives, in order, the table's prefixed with "table.".
class RecordingSinks : public IGameServerEvent, public ITableEvent, public CallText {
public:
    // Each override passes its own name and then its parameters in declared order. The compiler
    // checks the signature through override, but not the string, so a renamed callback needs its
    // label changed by hand as well.
    void onLoginRet(int a0, int a1, LoginRet a2) override { record("onLoginRet", a0, a1, a2); }
    void onUserGameInfo(int a0, UserInfo a1) override { record("onUserGameInfo", a0, a1); }
    // Taking the record by reference or by value makes no difference to the line, since record()
    // binds its arguments by const reference.
    void onTableList(int a0, const TableList& a1) override { record("onTableList", a0, a1); }
    void onPushDialogBox(int a0, PushMsg a1) override { record("onPushDialogBox", a0, a1); }
    // A call with 1 and true is logged as onConnect(1,true).
    void onConnect(int a0, bool a1) override { record("onConnect", a0, a1); }
    void onNetClose(int a0) override { record("onNetClose", a0); }
    void onNewGive(int a0, NewUserAward a1) override { record("onNewGive", a0, a1); }
    void onBankruptcyProtect(int a0, DailyGiving a1) override { record("onBankruptcyProtect", a0, a1); }
    void onError(int a0, int a1, std::string a2) override { record("onError", a0, a1, a2); }
    void onAchieveList(int a0, AchieveList a1) override { record("onAchieveList", a0, a1); }
    void onAchieveComplete(int a0, AchieveComplete a1) override { record("onAchieveComplete", a0, a1); }
    void onSetAchieve(int a0, int a1) override { record("onSetAchieve", a0, a1); }
    void onScenePlayerNum(int a0, ScenePlayerNum a1) override { record("onScenePlayerNum", a0, a1); }
    void onKeepLogin(int a0, KeepLogin a1) override { record("onKeepLogin", a0, a1); }
    void onNotifyMsg(NotifyStru a0) override { record("onNotifyMsg", a0); }
    void onKeepLoginGet(int a0, int a1) override { record("onKeepLoginGet", a0, a1); }
    // ITableEvent has a callback of the same name with other parameters, so this class overrides
    // both as overloads. The label without a prefix marks this one as the server link's.
    void onEnterTable(EnterTable a0) override { record("onEnterTable", a0); }
    void onQueryGameTask(int a0, QueryMyTask a1) override { record("onQueryGameTask", a0, a1); }
    void onFinishTask(FinishMyTask a0) override { record("onFinishTask", a0); }
    void onQueryTimeGift(int a0, TimeGiftBQuery a1) override { record("onQueryTimeGift", a0, a1); }
    void onGetTimeGift(int a0, TimeGiftGiving a1) override { record("onGetTimeGift", a0, a1); }
    // NormalReturn is the argument of many callbacks in this class. Two such lines with equal
    // fields differ only in the label, so a row copied for a new callback must get its own name.
    void onKicked(NormalReturn a0) override { record("onKicked", a0); }
    void onMailCount(GameMailCountMsg a0) override { record("onMailCount", a0); }
    void onMailList(GameMailList a0) override { record("onMailList", a0); }
    void onDelMail(NormalReturn a0) override { record("onDelMail", a0); }
    void on3DayQuery(NewSevenQuery a0) override { record("on3DayQuery", a0); }
    void onRecommendServer(int a0) override { record("onRecommendServer", a0); }
    void onGamePrivateMsg(PrivateMsg a0) override { record("onGamePrivateMsg", a0); }
    void onLimitItem(LimitItem a0) override { record("onLimitItem", a0); }
    void on7DayQuery(NewSevenQuery a0) override { record("on7DayQuery", a0); }
    void onGet7Day(NewSevenGive a0) override { record("onGet7Day", a0); }
    void onSearchTable(SearchTable a0) override { record("onSearchTable", a0); }
    void onMyFare(MyFareCoinsInfo a0) override { record("onMyFare", a0); }
    void onApllyFare(NormalReturn a0) override { record("onApllyFare", a0); }
    void onRemainFare(SearchGameRemainFare a0) override { record("onRemainFare", a0); }
    void onRankFare(StarFareRet a0) override { record("onRankFare", a0); }
    // Shares its argument type with onCoinRank, so again the label alone tells the two rankings
    // apart.
    void onPointRank(RankList a0) override { record("onPointRank", a0); }
    void onCoinRank(RankList a0) override { record("onCoinRank", a0); }
    void onMyRank(SelfRank a0) override { record("onMyRank", a0); }
    void onTodayStar(TodayStar a0) override { record("onTodayStar", a0); }
    void onAchieveRank(AchieveRankList a0) override { record("onAchieveRank", a0); }
    void onPlayCountRank(PlayCardCountRankList a0) override { record("onPlayCountRank", a0); }
    void onGradeActiveRank(GradeActiveRankList a0) override { record("onGradeActiveRank", a0); }
    void onPayCoinRank(PayCoinRankList a0) override { record("onPayCoinRank", a0); }
    void onWinCoinRank(WinCoinRankList a0) override { record("onWinCoinRank", a0); }
    void onMatchPointsRank(MatchPointsRankList a0) override { record("onMatchPointsRank", a0); }
    void onWeekMatchPointsRank(MatchPointsRankList a0) override { record("onWeekMatchPointsRank", a0); }
    void onGlamourvalRank(GlamourValList a0) override { record("onGlamourvalRank", a0); }
    void onPaycoinAward(int a0) override { record("onPaycoinAward", a0); }
    void onGameFriendsInfo(const GameFriends& a0) override { record("onGameFriendsInfo", a0); }
    void onGameFriendsGivingResult(const GameFriendGiving& a0) override { record("onGameFriendsGivingResult", a0); }
    void onPetFetchNumRank(PetFetchRankList a0) override { record("onPetFetchNumRank", a0); }
    void onMatchApply(NormalReturn a0) override { record("onMatchApply", a0); }
    void onMatchCancle(NormalReturn a0) override { record("onMatchCancle", a0); }
    void onMatchExit(NormalReturn a0) override { record("onMatchExit", a0); }
    void onMatchApplyInfo(MyApplyMatchInfo a0) override { record("onMatchApplyInfo", a0); }
    void onMatchStart(MatchStart a0) override { record("onMatchStart", a0); }
    void onMatchUserInfo(UserMatchInfoStru a0) override { record("onMatchUserInfo", a0); }
    void onMatchPlayerList(MatchPlayerList a0) override { record("onMatchPlayerList", a0); }
    void onMatchMyResult(MyMatchResult a0) override { record("onMatchMyResult", a0); }
    void onMatchResult(MatchResultList a0) override { record("onMatchResult", a0); }
    void onMatchInfo(MatchInfoStru a0) override { record("onMatchInfo", a0); }
    void onMatchCfg(MatchCfgArr a0) override { record("onMatchCfg", a0); }
    void onMatchCurInfo(UserCurMatch a0) override { record("onMatchCurInfo", a0); }
    void onMatchTurnRemain(TurnRemain a0) override { record("onMatchTurnRemain", a0); }
    void onMatchTurnRank(UserCurRankInfo a0) override { record("onMatchTurnRank", a0); }
    void onFixedMatchToCancel(FixedMatchToCancel a0) override { record("onFixedMatchToCancel", a0); }
    void onFixedMatchNotifyBefore(FixedMatchNotifyBefore a0) override { record("onFixedMatchNotifyBefore", a0); }
    void onGameStartToNotify(GameStartToNotify a0) override { record("onGameStartToNotify", a0); }
    void onNotifyUserToPay(NotifyUserToPay a0) override { record("onNotifyUserToPay", a0); }
    // The list keeps its brackets: one entry reads onMultMatchInfo([{...}]), while onMatchInfo
    // shows the bare record, and an empty list gives onMultMatchInfo([]).
    void onMultMatchInfo(std::vector<MatchInfoStru> a0) override { record("onMultMatchInfo", a0); }
    void onPropList(PropItemList a0) override { record("onPropList", a0); }
    void onUseProp(UsePropItem a0) override { record("onUseProp", a0); }
    void onSaleProp(PropSaleItem a0) override { record("onSaleProp", a0); }
    void onPropUpdate(PropUpdateItem a0) override { record("onPropUpdate", a0); }
    void onPropEffect(PropItemEffectList a0) override { record("onPropEffect", a0); }
    void onBuyProp(PropBuyItem a0) override { record("onBuyProp", a0); }
    void onSearchProp(HadBoughtItems a0) override { record("onSearchProp", a0); }
    // Both overloads of this name write the same label, so a test tells them apart by the fields
    // inside the braces.
    void onTimeLimitGoods(ReqTimeLimitGoodsList a0) override { record("onTimeLimitGoods", a0); }
    void onTimeLimitGoods(GetTimeLimitGoodsList a0) override { record("onTimeLimitGoods", a0); }
    void onGameCfg(GsGameCfg a0) override { record("onGameCfg", a0); }
    // Without arguments the line is just onGameCfgUpdate(), parentheses included.
    void onGameCfgUpdate() override { record("onGameCfgUpdate"); }
    void onNewGameCfg(GsNewGameCfg a0) override { record("onNewGameCfg", a0); }
    void onNewGameCfgUpdate() override { record("onNewGameCfgUpdate"); }
    void onStageIsopen(int a0) override { record("onStageIsopen", a0); }
    void onGetPayawardinfo(GetMyPayAwardMsg a0) override { record("onGetPayawardinfo", a0); }
    void onGetPayAward(DoMyPayAwardMsg a0) override { record("onGetPayAward", a0); }
    void onGetAchieveAward(GetAchieveAwardMsg a0) override { record("onGetAchieveAward", a0); }
    void onReqVip(ReqVipGiving a0) override { record("onReqVip", a0); }
    void onGetVip(GetVipGiving a0) override { record("onGetVip", a0); }
    void onReqGradeGiving(QueryGradeGiving a0) override { record("onReqGradeGiving", a0); }
    void onGetGradeGiving(GetGradeGiving a0) override { record("onGetGradeGiving", a0); }
    void onFirstPayMsg(GetMyFirstPayMsg a0) override { record("onFirstPayMsg", a0); }
    void onQueryMoneyTree(MoneyTree a0) override { record("onQueryMoneyTree", a0); }
    void onGetMoneyTree(TreefruitList a0) override { record("onGetMoneyTree", a0); }
    void onQueryCrazyTree(CrazyTreeInfo a0) override { record("onQueryCrazyTree", a0); }
    void onGetCrazyTree(GetCrazyTreeReward a0) override { record("onGetCrazyTree", a0); }
    void onExchangeToCoins(ExchangeCoins a0) override { record("onExchangeToCoins", a0); }
    void onUserInfoChange(UserInfoChg a0) override { record("onUserInfoChange", a0); }
    void onQueryRankAward(QueryRankAward a0) override { record("onQueryRankAward", a0); }
    void onGetRankAwark(GetRankAwark a0) override { record("onGetRankAwark", a0); }
    void onUserLevelUp(int a0, int a1) override { record("onUserLevelUp", a0, a1); }
    void onUnlockLevels(GetMyStageMsg a0) override { record("onUnlockLevels", a0); }
    void onCurrentLevelInfo(GetMyStageInfo a0) override { record("onCurrentLevelInfo", a0); }
    void onStageInfo(NewMyStageInfo a0) override { record("onStageInfo", a0); }
    void onStartLevelGame(NormalReturn a0) override { record("onStartLevelGame", a0); }
    void onRestartLevelGame(NormalReturn a0) override { record("onRestartLevelGame", a0); }
    void onOpenLevel() override { record("onOpenLevel"); }
    void onFinishLevel(FinishStage a0) override { record("onFinishLevel", a0); }
    void onNoFinishLevel(NotFinishStage a0) override { record("onNoFinishLevel", a0); }
    void onLevelTaskInfo(CurrentTaskInfo a0) override { record("onLevelTaskInfo", a0); }
    void onLevelAward(UserAward a0) override { record("onLevelAward", a0); }
    void onLevelStar(UserStarLevel a0) override { record("onLevelStar", a0); }
    void onLevelOnceUnlock(LevelOnceUnlock a0) override { record("onLevelOnceUnlock", a0); }
    void onFinishAllLevel() override { record("onFinishAllLevel"); }
    void onContinueWin(int a0) override { record("onContinueWin", a0); }
    void onMyContinueWin(ContinueWinMsg a0) override { record("onMyContinueWin", a0); }
    void onGetDoPrayMammon(DoPrayMammon a0) override { record("onGetDoPrayMammon", a0); }
    void onGetPushBox(OpenPushBox a0) override { record("onGetPushBox", a0); }
    void onMyGiftMsg(MyGiftInfo a0) override { record("onMyGiftMsg", a0); }
    void onMyPetMsg(MyPetInfoMsg a0) override { record("onMyPetMsg", a0); }
    void onPetSearchThings(NormalReturn a0) override { record("onPetSearchThings", a0); }
    void onPetFetchAwards(GetFetchAwards a0) override { record("onPetFetchAwards", a0); }
    void onPetStopSearch(NormalReturn a0) override { record("onPetStopSearch", a0); }
    void onPetRiseLevel(NormalReturn a0) override { record("onPetRiseLevel", a0); }
    void onPetFeedFull(NormalReturn a0) override { record("onPetFeedFull", a0); }
    void onPetSearchCountAwards(SearchCountAward a0) override { record("onPetSearchCountAwards", a0); }
    void onPetChangeName(NormalReturn a0) override { record("onPetChangeName", a0); }

    // From here on the callbacks belong to ITableEvent. The prefix is part of each literal and
    // record() does not add it, so a new table callback has to spell it out. It separates names
    // that both interfaces use, such as onEnterTable and onGetTimeGift.
    void onPlayerChat(int a0, GsChatMsg a1) override { record("table.onPlayerChat", a0, a1); }
    // A null pointer is logged, not dereferenced: with 0 as the first argument the line is
    // table.onEnterTable(0,null).
    void onEnterTable(int a0, const EnterTable* a1) override { record("table.onEnterTable", a0, a1); }
    // An empty text still leaves its comma, as in table.onLeaveTable(1,0,), so the number of
    // arguments stays visible.
    void onLeaveTable(int a0, int a1, std::string a2) override { record("table.onLeaveTable", a0, a1, a2); }
    void onSitdown(int a0, int a1, std::string a2) override { record("table.onSitdown", a0, a1, a2); }
    void onStandup(int a0, int a1, std::string a2) override { record("table.onStandup", a0, a1, a2); }
    void onReady(int a0, int a1, std::string a2) override { record("table.onReady", a0, a1, a2); }
    void onGameStart(int a0) override { record("table.onGameStart", a0); }
    // Uses the overload written for this message type: command 12 with bytes ab, after a first
    // argument of 3, gives table.onGameMessage(3,{GameCmdID=12,ParamBytes=ab}).
    void onGameMessage(int a0, const tutorial::Pro_GameMsg* a1) override { record("table.onGameMessage", a0, a1); }
    void onPlayerEnter(int a0, const PlayerInfo* a1) override { record("table.onPlayerEnter", a0, a1); }
    void onPlayerLeave(int a0, int a1) override { record("table.onPlayerLeave", a0, a1); }
    void onPlayerSitDown(int a0, int a1, int a2) override { record("table.onPlayerSitDown", a0, a1, a2); }
    void onPlayerStandUp(int a0, int a1) override { record("table.onPlayerStandUp", a0, a1); }
    void onPlayerUpdate(int a0, const PlayerInfo* a1) override { record("table.onPlayerUpdate", a0, a1); }
    void onTrustee(int a0, bool a1) override { record("table.onTrustee", a0, a1); }
    void onCardTask(CardTaskQuery a0) override { record("table.onCardTask", a0); }
    void onTaskFinish(CardTaskFinish a0) override { record("table.onTaskFinish", a0); }
    // Unlike the server link's callback of this name, this one has no leading int, so the record
    // is the first thing inside the parentheses.
    void onQueryTimeGift(TimeGiftBQuery a0) override { record("table.onQueryTimeGift", a0); }
    void onGetTimeGift(TimeGiftGiving a0) override { record("table.onGetTimeGift", a0); }
    void onGameEnd(int a0) override { record("table.onGameEnd", a0); }
    void onPlayerReady(int a0) override { record("table.onPlayerReady", a0); }
    void onInteractiveExpr(int a0, GsInteractiveExpr a1) override { record("table.onInteractiveExpr", a0, a1); }
    void onPublicTask(GetMyPublicTaskMsg a0) override { record("table.onPublicTask", a0); }
    void onFinishPublicTask(FinishPublicTaskMsg a0) override { record("table.onFinishPublicTask", a0); }
    void onPublicTaskGoods(GetMyPublicTaskGoodsMsg a0) override { record("table.onPublicTaskGoods", a0); }
    void onPublicTaskReward(GetMyPublicTaskRewardMsg a0) override { record("table.onPublicTaskReward", a0); }
    void onPublicTaskBuyBox(GetMyPublicTaskBuyBox a0) override { record("table.onPublicTaskBuyBox", a0); }
};
