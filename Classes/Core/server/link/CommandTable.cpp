#include "CommandTable.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>

#include "AnswerHandlers.h"
#include "CommandIds.h"
#include "Achieve.pb.h"
#include "Ans_PushDialogBox.pb.h"
#include "ContinueWin.pb.h"
#include "DailyAtt.pb.h"
#include "DailyGiving.pb.h"
#include "EmptyBodyProto.pb.h"
#include "First7DayGiving.pb.h"
#include "GamblingPartyTask.pb.h"
#include "Game.pb.h"
#include "GameItem.pb.h"
#include "GameNotify.pb.h"
#include "Gift.pb.h"
#include "Goods.pb.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"
#include "Mail.pb.h"
#include "Match.pb.h"
#include "MoneyTreeFruit.pb.h"
#include "NewUserNotify.pb.h"
#include "Normal.pb.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "PrayMammonProto.pb.h"
#include "Rank.pb.h"
#include "Room.pb.h"
#include "Rsp_DiamodExchange.pb.h"
#include "Rsp_FinishTask.pb.h"
#include "Rsp_FirstPay.pb.h"
#include "Rsp_GetMyTask.pb.h"
#include "Rsp_PlayTimeGiftBag.pb.h"
#include "Rsp_PublicTask.pb.h"
#include "Rsp_Stage.pb.h"
#include "Table.pb.h"
#include "User.pb.h"
#include "VipAct.pb.h"
#include "WinFare.pb.h"

namespace CommandTable {
namespace {

using answers::forward;
using answers::Lead;
using google::protobuf::MessageLite;

template <class T>
MessageLite* make() {
    return new T;
}

// The dispatch knows each row's type: the message came from that row's
// factory. A message of another type (a prototype someone else registered)
// reaches no handler.
template <class Msg, auto Handle>
void typed(AnswerContext& context, MessageLite& message) {
    if (auto* m = dynamic_cast<Msg*>(&message)) Handle(context, *m);
}

template <class Msg, auto Handle>
Command custom(int cmdId, const char* name) {
    return {cmdId, name, &make<Msg>, &typed<Msg, Handle>};
}

// The common shape: the answer copied into the callback's record.
template <class Msg, auto Call, Lead lead = Lead::ServerId>
Command listen(int cmdId, const char* name) {
    return custom<Msg, &forward<Msg, Call, lead>>(cmdId, name);
}

// Heartbeat answers are consumed on the network thread and never dispatched.
template <class Msg>
Command answerOnly(int cmdId) {
    return {cmdId, nullptr, &make<Msg>, nullptr};
}

// A request whose answers the client does not register.
Command sendOnly(int cmdId) {
    return {cmdId, nullptr, nullptr, nullptr};
}

// The two overloads of the time-limited goods callback.
template <class Record>
constexpr auto timeLimitGoods =
    static_cast<void (IGameServerEvent::*)(Record)>(&IGameServerEvent::onTimeLimitGoods);

// Registered without an answer type: its frames find no prototype and are
// skipped by the connection.
constexpr int kRegisteredWithoutType = Cmd::kFareExchange;

const std::vector<Command> kCommands = {
    custom<test::Ans_Login, &answers::onLoginBack>(Cmd::kLogin, "onLoginBack"),
    custom<tutorial::Ans_NormalReturn, &answers::onLogoutBack>(Cmd::kLogout, "onLogoutBack"),
    custom<test::Ans_Pro_GetUserInfo, &answers::onUserinfoBack>(Cmd::kUserinfo, "onUserinfoBack"),
    answerOnly<tutorial::EmptyBody>(Cmd::kHeartBeat),
    listen<tutorial::NewUserNotifyMsg, &IGameServerEvent::onNewGive>(Cmd::kNewerGive, "onNewerGive"),
    listen<tutorial::Ans_PushDialogBoxMsg, &IGameServerEvent::onPushDialogBox>(Cmd::kPushBoxMsg, "onPushBoxMsg"),
    listen<tutorial::Ans_ItemList, &IGameServerEvent::onPropList>(Cmd::kPropList, "onPropList"),
    listen<tutorial::Ans_UseItem, &IGameServerEvent::onUseProp>(Cmd::kUseProp, "onUseProp"),
    listen<tutorial::Ans_SaleItem, &IGameServerEvent::onSaleProp>(Cmd::kSalePropItem, "onSalePropItem"),
    listen<tutorial::Ans_UpdateItem, &IGameServerEvent::onPropUpdate>(Cmd::kPropNotify, "onPropNotify"),
    listen<tutorial::Ans_ItemEffectList, &IGameServerEvent::onPropEffect>(Cmd::kPropEffect, "onPropEffect"),
    listen<tutorial::Ans_BuyItem, &IGameServerEvent::onBuyProp>(Cmd::kBuyProp, "onBuyProp"),
    listen<tutorial::Ans_HadBoughtItems, &IGameServerEvent::onSearchProp>(Cmd::kSearchProp, "onSearchProp"),
    listen<proto::Rsp_GetMyTaskMsg, &IGameServerEvent::onQueryGameTask, Lead::Extra>(Cmd::kQueryGameTask, "onQueryGameTask"),
    listen<proto::Rsp_FinishTaskMsg, &IGameServerEvent::onFinishTask>(Cmd::kFinishTask, "onFinishTask"),
    custom<tutorial::PlayTimeGiftBagGivingMsg, &answers::onGetTimeGift>(Cmd::kGetTimeGift, "onGetTimeGift"),
    custom<tutorial::PlayTimeGiftBagQueryMsg, &answers::onQueryTimeGift>(Cmd::kQueryTimeGift, "onQueryTimeGift"),
    listen<proto::Ans_DailyGiving, &IGameServerEvent::onBankruptcyProtect>(Cmd::kBankruptcyProtect, "onBankruptcyProtect"),
    listen<tutorial::Rsp_AchieveList, &IGameServerEvent::onAchieveList>(Cmd::kAchieveList, "onAchieveList"),
    listen<tutorial::Rsp_AchieveCompleted, &IGameServerEvent::onAchieveComplete>(Cmd::kAchieveComplete, "onAchieveComplete"),
    sendOnly(Cmd::kSetTask),
    listen<tutorial::Ans_GamblingPartyTask, &ITableEvent::onCardTask>(Cmd::kCardTask, "onCardTask"),
    listen<tutorial::Ans_GamblingPartyTaskResult, &ITableEvent::onTaskFinish>(Cmd::kCardTaskFinish, "onCardTaskFinish"),
    listen<test::Ans_UserInfoChg, &IGameServerEvent::onUserInfoChange>(Cmd::kUserInfoChange, "onUserInfoChange"),
    listen<mail::Rsp_MailsCountMsg, &IGameServerEvent::onMailCount>(Cmd::kMailCount, "onMailCount"),
    listen<mail::Rsp_MailsListMsg, &IGameServerEvent::onMailList>(Cmd::kMailContent, "onMailContent"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onDelMail>(Cmd::kDelMail, "onDelMail"),
    listen<tutorial::Ans_QueryTimelimitGoodsList, timeLimitGoods<ReqTimeLimitGoodsList>>(Cmd::kLimitGoods, "onLimitGoods"),
    listen<tutorial::Ans_GetTimelimitGoods, timeLimitGoods<GetTimeLimitGoodsList>>(Cmd::kGetLimitGoods, "onGetLimitGoods"),
    listen<tutorial::Rsp_GetAchieveAward, &IGameServerEvent::onGetAchieveAward>(Cmd::kGetAchieveAward, "onGetAchieveAward"),
    listen<proto::Rsp_GetMyPublicTaskMsg, &ITableEvent::onPublicTask>(Cmd::kPublicTask, "onPublicTask"),
    listen<proto::Rsp_FinishPublicTaskMsg, &ITableEvent::onFinishPublicTask>(Cmd::kFinishPublicTask, "onFinishPublicTask"),
    listen<proto::Rsp_GetMyPublicTaskGoodsMsg, &ITableEvent::onPublicTaskGoods>(Cmd::kPublicTaskGoods, "onPublicTaskGoods"),
    listen<proto::Rsp_GetMyPublicTaskRewardMsg, &ITableEvent::onPublicTaskReward>(Cmd::kPublicTaskReward, "onPublicTaskReward"),
    listen<proto::Rsp_GetMyPublicTaskBuyBox, &ITableEvent::onPublicTaskBuyBox>(Cmd::kPublicTaskBuyBox, "onPublicTaskBuyBox"),
    listen<proto::Rsp_GetMyFirstPayMsg, &IGameServerEvent::onFirstPayMsg>(Cmd::kFirstPayMsg, "onFirstPayMsg"),
    sendOnly(Cmd::kFirstPayGiving),
    listen<proto::Rsp_DoPrayMammon, &IGameServerEvent::onGetDoPrayMammon>(Cmd::kPrayMammon, "onPrayMammon"),
    listen<proto::Rsp_OpenPushBox, &IGameServerEvent::onGetPushBox>(Cmd::kPushBox, "onPushBox"),
    listen<proto::Ans_QueryMoneyTreeFruitMsg, &IGameServerEvent::onQueryMoneyTree>(Cmd::kQueryMoneyTree, "onQueryMoneyTree"),
    listen<proto::Ans_GetMoneyTreeFruitAward, &IGameServerEvent::onGetMoneyTree>(Cmd::kGetMoneyTree, "onGetMoneyTree"),
    listen<proto::Ans_QueryCrazyMoneyTreeMsg, &IGameServerEvent::onQueryCrazyTree>(Cmd::kQueryCrazyTree, "onQueryCrazyTree"),
    listen<proto::Ans_GetCrazyMoneyTreeAwardMsg, &IGameServerEvent::onGetCrazyTree>(Cmd::kGetCrazyTree, "onGetCrazyTree"),
    listen<proto::rsp_GetMyDiamodMsg, &IGameServerEvent::onExchangeToCoins>(Cmd::kExchangeToCoins, "onExchangeToCoins"),
    listen<proto::Rsp_GetMyGiftMsg, &IGameServerEvent::onMyGiftMsg>(Cmd::kMyGiftMsg, "onMyGiftMsg"),
    listen<tutorial::Ans_Pro_Gift, &ITableEvent::onInteractiveExpr>(Cmd::kInteractiveExpr, "onInteractiveExpr"),
    listen<proto::Rsp_GetMyStageMsg, &IGameServerEvent::onUnlockLevels>(Cmd::kUnlockLevels, "onUnlockLevels"),
    listen<proto::Rsp_GetMyStageInfo, &IGameServerEvent::onCurrentLevelInfo>(Cmd::kCurrentLevelInfo, "onCurrentLevelInfo"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onStartLevelGame>(Cmd::kStartLevelGame, "onStartLevelGame"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onRestartLevelGame>(Cmd::kRestartLevelGame, "onRestartLevelGame"),
    listen<proto::Rsp_AskOpenStage, &IGameServerEvent::onOpenLevel>(Cmd::kOpenLevel, "onOpenLevel"),
    listen<proto::Rsp_FinishStage, &IGameServerEvent::onFinishLevel>(Cmd::kFinishLevel, "onFinishLevel"),
    listen<proto::Rsp_NotFinishStage, &IGameServerEvent::onNoFinishLevel>(Cmd::kNoFinishLevel, "onNoFinishLevel"),
    listen<proto::Rsp_CurrentTaskInfo, &IGameServerEvent::onLevelTaskInfo>(Cmd::kLevelTaskInfo, "onLevelTaskInfo"),
    listen<proto::Rsp_UserAward, &IGameServerEvent::onLevelAward>(Cmd::kLevelAward, "onLevelAward"),
    listen<proto::Rsp_UserStarLevel, &IGameServerEvent::onLevelStar>(Cmd::kLevelStar, "onLevelStar"),
    sendOnly(Cmd::kOpenLevelMode),
    listen<proto::Rsp_FinishAllStagesMsg, &IGameServerEvent::onFinishAllLevel>(Cmd::kFinishAllLevel, "onFinishAllLevel"),
    listen<proto::Rsp_OneKeyUnChain, &IGameServerEvent::onLevelOnceUnlock>(Cmd::kLevelOnceUnlock, "onLevelOnceUnlock"),
    listen<proto::Rsp_NewGetMyStageInfo, &IGameServerEvent::onStageInfo>(Cmd::kNewStageInfo, "onNewStageInfo"),
    custom<proto::Rsp_StageIsOpenMsg, &answers::onStageIsopen>(Cmd::kStageIsopen, "onStageIsopen"),
    custom<proto::Rsp_GetMyContinueWinMsg, &answers::onContinueWin>(Cmd::kContinueWin, "onContinueWin"),
    listen<proto::Rsp_SendMyContinueWinPlaySettleMsg, &IGameServerEvent::onMyContinueWin>(Cmd::kMyContinueWin, "onMyContinueWin"),
    listen<proto::Rsp_GetMyPayAwardMsg, &IGameServerEvent::onGetPayawardinfo>(Cmd::kGetPayawardinfo, "onGetPayawardinfo"),
    listen<proto::Rsp_DoMyPayAwardMsg, &IGameServerEvent::onGetPayAward>(Cmd::kGetPayAward, "onGetPayAward"),
    listen<proto::Rsp_MyPetMsg, &IGameServerEvent::onMyPetMsg>(Cmd::kMyPetMsg, "onMyPetMsg"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onPetSearchThings>(Cmd::kPetSearchThings, "onPetSearchThings"),
    listen<proto::Rsp_FetchAwards, &IGameServerEvent::onPetFetchAwards>(Cmd::kPetFetchAwards, "onPetFetchAwards"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onPetStopSearch>(Cmd::kPetStopSearch, "onPetStopSearch"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onPetRiseLevel>(Cmd::kPetRiseLevel, "onPetRiseLevel"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onPetFeedFull>(Cmd::kPetFeedFull, "onPetFeedFull"),
    listen<proto::Rsp_SearchCountAwards, &IGameServerEvent::onPetSearchCountAwards>(Cmd::kPetSearchCountAwards, "onPetSearchCountAwards"),
    sendOnly(Cmd::kFareExchange),
    custom<tutorial::Ans_Pro_OnEnterTable, &answers::onEnterTable>(Cmd::kEnterTable, "onEnterTable"),
    custom<tutorial::Ans_Pro_GetTableListInfo, &answers::onTableListBack>(Cmd::kTableList, "onTableListBack"),
    listen<tutorial::Ans_Pro_Chat, &ITableEvent::onPlayerChat>(Cmd::kChat, "onChat"),
    custom<tutorial::Ans_NormalReturn, &answers::tableResult<&ITableEvent::onSitdown>>(Cmd::kSitdown, "onSitdown"),
    custom<tutorial::Ans_NormalReturn, &answers::tableResult<&ITableEvent::onStandup>>(Cmd::kStandUp, "onStandUp"),
    custom<tutorial::Ans_NormalReturn, &answers::tableResult<&ITableEvent::onLeaveTable>>(Cmd::kLeaveTable, "onLeaveTable"),
    custom<tutorial::Ans_NormalReturn, &answers::tableResult<&ITableEvent::onReady>>(Cmd::kPrepare, "onPrepare"),
    custom<tutorial::Ans_Pro_AddTablePlayer, &answers::onPlayerEnter>(Cmd::kPlayerEnter, "onPlayerEnter"),
    custom<tutorial::Ans_Pro_TablePlayerInfoChange, &answers::onPlayerUpdate>(Cmd::kPlayerUpdate, "onPlayerUpdate"),
    custom<tutorial::Ans_Pro_DelTablePlayer, &answers::onPlayerLeave>(Cmd::kPlayerLeave, "onPlayerLeave"),
    custom<tutorial::Ans_Pro_NotifySitDown, &answers::onPlayerSitDown>(Cmd::kPlayerSitDown, "onPlayerSitDown"),
    custom<tutorial::Ans_Pro_NotifyStandUp, &answers::onPlayerStandUp>(Cmd::kPlayerStandUp, "onPlayerStandUp"),
    listen<tutorial::Ans_Pro_SearchTable, &IGameServerEvent::onSearchTable>(Cmd::kSearchTable, "onSearchTable"),
    listen<tutorial::Ans_GetPlayerNum, &IGameServerEvent::onScenePlayerNum>(Cmd::kScenePlayerNum, "onScenePlayerNum"),
    sendOnly(Cmd::kTrustee),
    custom<tutorial::Ans_NotifyTrusteeship, &answers::onTrustee>(Cmd::kNotifyTrustee, "onTrustee"),
    sendOnly(Cmd::kChangeDesk),
    custom<tutorial::EmptyBody, &answers::onGameStart>(Cmd::kGameStart, "onGameStart"),
    custom<tutorial::Pro_GameMsg, &answers::onGameDetail>(Cmd::kGameMessage, "onGameDetail"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onKicked>(Cmd::kKicked, "onKicked"),
    custom<tutorial::EmptyBody, &answers::onGameEnd>(Cmd::kGameEnd, "onGameEnd"),
    listen<tutorial::GameNotifyMsg, &IGameServerEvent::onNotifyMsg>(Cmd::kNotifyMsg, "onNotifyMsg"),
    listen<tutorial::Ans_GetDailyAttStatus, &IGameServerEvent::onKeepLogin>(Cmd::kQueryKeepLogin, "onQueryKeepLogin"),
    custom<tutorial::Ans_DoDailyAtt, &answers::onKeepLogin>(Cmd::kGetKeepLogin, "onKeepLogin"),
    listen<gamecfg::Ans_GetGameCfg, &IGameServerEvent::onGameCfg>(Cmd::kGameCfg, "onGameCfg"),
    listen<gamecfg::Notify_GameCfgUpdated, &IGameServerEvent::onGameCfgUpdate>(Cmd::kGameCfgUpdate, "onGameCfgUpdate"),
    listen<gamecfg::Ans_GetGameV2Cfg, &IGameServerEvent::onNewGameCfg>(Cmd::kNewGameCfg, "onNewGameCfg"),
    listen<gamecfg::Notify_Game_V2_CfgUpdated, &IGameServerEvent::onNewGameCfgUpdate>(Cmd::kNewGameCfgUpdate, "onNewGameCfgUpdate"),
    custom<tutorial::Ans_NotifyReady, &answers::onPlayerReady>(Cmd::kNotifyReady, "onPlayerReady"),
    listen<tutorial::GamePrivateMsg, &IGameServerEvent::onGamePrivateMsg>(Cmd::kGamePrivateMsg, "onGamePrivateMsg"),
    custom<test::Ans_RecommendServer, &answers::onRecommendServer>(Cmd::kRecommendServer, "onRecommendServer"),
    listen<tutorial::Ans_LimitItem, &IGameServerEvent::onLimitItem>(Cmd::kLimitItem, "onLimitItem"),
    sendOnly(Cmd::kChangeUserInfo),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onPetChangeName>(Cmd::kPetChangeName, "onPetChangeName"),
    listen<test::Rsp_GameFriendGiving, &IGameServerEvent::onGameFriendsGivingResult>(Cmd::kGameFriendsGivingResult, "onGameFriendsGivingResult"),
    listen<tutorial::Ans_SearchMyFare, &IGameServerEvent::onMyFare>(Cmd::kMyFare, "onMyFareBack"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onApllyFare>(Cmd::kApllyFare, "onApllyFareBack"),
    listen<tutorial::Ans_SearchGameRemainFare, &IGameServerEvent::onRemainFare>(Cmd::kRemainFare, "onRemainFare"),
    listen<tutorial::Ans_GetStarFare, &IGameServerEvent::onRankFare>(Cmd::kRankFare, "onRankFareBack"),
    listen<act::QueryMsg, &IGameServerEvent::on7DayQuery>(Cmd::kQuery7Day, "onQuery7Day"),
    listen<act::GetMsg, &IGameServerEvent::onGet7Day>(Cmd::kGet7Day, "onGet7Day"),
    listen<act::QueryMsg, &IGameServerEvent::on3DayQuery>(Cmd::kQuery3Day, "onQuery3Day"),
    listen<rank::Rsp_MyRankMsg, &IGameServerEvent::onMyRank>(Cmd::kMyRank, "onMyRank"),
    listen<rank::Rsp_jinrizhixingMsg, &IGameServerEvent::onTodayStar>(Cmd::kEveradayRank, "onEveradayRank"),
    listen<rank::Rsp_CoinRankList, &IGameServerEvent::onCoinRank>(Cmd::kCoinRank, "onCoinRank"),
    listen<rank::Rsp_PointsRankList, &IGameServerEvent::onPointRank>(Cmd::kPointRank, "onPointRank"),
    listen<rank::Rsp_AchieveRankList, &IGameServerEvent::onAchieveRank>(Cmd::kAchieveRank, "onAchieveRank"),
    listen<rank::Rsp_PlayCardCountList, &IGameServerEvent::onPlayCountRank>(Cmd::kPlayCountRank, "onPlayCountRank"),
    listen<rank::Rsp_GradeActiveList, &IGameServerEvent::onGradeActiveRank>(Cmd::kGradeActiveRank, "onGradeActiveRank"),
    listen<rank::Rsp_PayCoinRankList, &IGameServerEvent::onPayCoinRank>(Cmd::kPayCoinRank, "onPayCoinRank"),
    listen<rank::Rsp_WinCoinRankList, &IGameServerEvent::onWinCoinRank>(Cmd::kWinCoinRank, "onWinCoinRank"),
    listen<rank::Ans_TotalMatchPointsRank, &IGameServerEvent::onMatchPointsRank>(Cmd::kMatchPointsRank, "onMatchPointsRank"),
    listen<rank::Ans_WeekMatchPointsRank, &IGameServerEvent::onWeekMatchPointsRank>(Cmd::kWeekMatchPointsRank, "onWeekMatchPointsRank"),
    listen<rank::Rsp_GetGlamourVal, &IGameServerEvent::onGlamourvalRank>(Cmd::kGlamourvalRank, "onGlamourvalRank"),
    custom<rank::Rsp_PayCoinAwardMsg, &answers::onPaycoinAward>(Cmd::kPaycoinAward, "onPaycoinAward"),
    listen<rank::Rsp_PetFetchNumMsg, &IGameServerEvent::onPetFetchNumRank>(Cmd::kPetFetchNumRank, "onPetFetchNumRank"),
    listen<rank::Rsp_GameFriend, &IGameServerEvent::onGameFriendsInfo>(Cmd::kGameFriendsInfo, "onGameFriendsInfo"),
    listen<act::Ans_QueryVipDailyGiving, &IGameServerEvent::onReqVip>(Cmd::kReqVip, "onReqVip"),
    listen<act::Ans_GetVipDailyGiving, &IGameServerEvent::onGetVip>(Cmd::kGetVip, "onGetVip"),
    listen<test::Ans_QueryActiveGradeGiving, &IGameServerEvent::onReqGradeGiving>(Cmd::kReqGradeGiving, "onReqGradeGiving"),
    listen<test::Ans_GetActiveGradeGiving, &IGameServerEvent::onGetGradeGiving>(Cmd::kGetGradeGiving, "onGetGradeGiving"),
    listen<rank::Ans_QueryRankAward, &IGameServerEvent::onQueryRankAward>(Cmd::kQueryRankAward, "onQueryRankAward"),
    listen<rank::Ans_GetRankAward, &IGameServerEvent::onGetRankAwark>(Cmd::kGetRankAward, "onGetRankAward"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onMatchApply>(Cmd::kMatchApply, "onMatchApply"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onMatchCancle>(Cmd::kMatchCancle, "onMatchCancle"),
    listen<tutorial::Ans_NormalReturn, &IGameServerEvent::onMatchExit>(Cmd::kMatchExit, "onMatchExit"),
    listen<match::Ans_MyApplyMatchInfo, &IGameServerEvent::onMatchApplyInfo>(Cmd::kMatchApplyInfo, "onMatchApplyInfo"),
    listen<match::Ans_MatchStart, &IGameServerEvent::onMatchStart>(Cmd::kMatchStart, "onMatchStart"),
    listen<match::Ans_UserMatchRecord, &IGameServerEvent::onMatchUserInfo>(Cmd::kMatchUserInfo, "onMatchUserInfo"),
    listen<match::Ans_GetMatchPlayerList, &IGameServerEvent::onMatchPlayerList>(Cmd::kMatchPlayerList, "onMatchPlayerList"),
    listen<match::Ans_MyMatchResult, &IGameServerEvent::onMatchMyResult>(Cmd::kMatchMyResult, "onMatchMyResult"),
    listen<match::Ans_MatchResult, &IGameServerEvent::onMatchResult>(Cmd::kMatchResult, "onMatchResult"),
    listen<match::Ans_MatchInfo, &IGameServerEvent::onMatchInfo>(Cmd::kMatchInfo, "onMatchInfo"),
    listen<match::Ans_MatchCfg, &IGameServerEvent::onMatchCfg>(Cmd::kMatchCfg, "onMatchCfg"),
    listen<match::Ans_UserCurMatchingInfo, &IGameServerEvent::onMatchCurInfo>(Cmd::kMatchCurInfo, "onMatchCurInfo"),
    listen<match::Ans_TurnRemain, &IGameServerEvent::onMatchTurnRemain>(Cmd::kMatchTurnRemain, "onMatchTurnRemain"),
    listen<match::Ans_UserCurRankInfo, &IGameServerEvent::onMatchTurnRank>(Cmd::kMatchTurnRank, "onMatchTurnRank"),
    listen<match::Ans_FixedMatchToCancel, &IGameServerEvent::onFixedMatchToCancel>(Cmd::kFixedMatchToCancel, "onFixedMatchToCancel"),
    listen<match::Ans_FixedMatchNotifyBefore, &IGameServerEvent::onFixedMatchNotifyBefore>(Cmd::kFixedMatchNotifyBefore, "onFixedMatchNotifyBefore"),
    listen<match::Ans_GameStartToNotify, &IGameServerEvent::onGameStartToNotify>(Cmd::kGameStartToNotify, "onGameStartToNotify"),
    listen<match::Ans_NotifyUserToPay, &IGameServerEvent::onNotifyUserToPay>(Cmd::kNotifyUserToPay, "onNotifyUserToPay"),
    custom<match::Ans_MultMatchInfo, &answers::onMultMatchInfo>(Cmd::kMultMatchInfo, "onMultMatchInfo"),
};

}  // namespace

const std::vector<Command>& commands() {
    return kCommands;
}

const Command* find(int cmdId) {
    auto it = std::lower_bound(kCommands.begin(), kCommands.end(), cmdId,
                               [](const Command& c, int id) { return c.cmdId < id; });
    return it != kCommands.end() && it->cmdId == cmdId ? &*it : nullptr;
}

std::unique_ptr<MessageLite> newAnswer(int cmdId) {
    const Command* command = find(cmdId);
    return std::unique_ptr<MessageLite>(command && command->answer ? command->answer() : nullptr);
}

const std::vector<int>& registrationList() {
    static const std::vector<int> list = [] {
        std::vector<int> ids;
        for (const Command& c : kCommands)
            if (c.answer || c.cmdId == kRegisteredWithoutType) ids.push_back(c.cmdId);
        return ids;
    }();
    return list;
}

bool dispatch(AnswerContext& context, int cmdId, MessageLite& message) {
    const Command* command = find(cmdId);
    if (command == nullptr || command->handle == nullptr) return false;
    command->handle(context, message);
    return true;
}

bool dispatch(AnswerContext& context, int cmdId, const MessageLite& message) {
    const Command* command = find(cmdId);
    if (command == nullptr || command->handle == nullptr) return false;
    std::unique_ptr<MessageLite> copy(message.New());
    copy->CheckTypeAndMergeFrom(message);
    command->handle(context, *copy);
    return true;
}

}  // namespace CommandTable
