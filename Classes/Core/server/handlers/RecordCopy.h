/*
 * Turns received protobuf messages into plain records. An answer's overload assigns its single
 * fields and hands each repeated field to copyList, which appends one record per element and calls
 * back into copyRecord for sub-messages. Nesting is therefore followed by overload resolution
 * alone: the message and record types choose the path, and no table or tag is involved. The calls
 * return nothing, so a caller cannot learn from them that a field was absent rather than sent with
 * its default value. The message classes are only named here, and the definitions need the
 * generated headers.
 */
#pragma once

#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameCfgRecords.h"
#include "PlayerRecords.h"
#include "RankMatchRecords.h"
#include "ServiceRecords.h"
#include "TableRecords.h"

namespace act {
// Names are enough for the reference parameters below, so including this header does not pull in
// the generated .pb.h files. A source that defines an overload, or calls copyList on sub-messages,
// must include the matching .pb.h, because there the class has to be complete. A new message needs
// a forward declaration here, an overload below and a definition. An overload that is declared but
// not defined still compiles, and fails at link time once something calls it.
class Ans_GetVipDailyGiving;
class Ans_QueryVipDailyGiving;
class GetMsg;
class QueryMsg;
class RowMsg;
}  // namespace act
namespace gamecfg {
// Each class in this namespace is taken by exactly one overload, in the last block of the header.
// Without an overload, a repeated field of the class could not go through copyList.
class ActiveGradeMsg;
class Ans_GetGameCfg;
class Ans_GetGameV2Cfg;
class Award;
class BankruptGivingCfg;
class ContinueWinList;
class DailyAttCfg;
class ExchageGoods;
class FirstWeekGivingCfg;
class FirstWeekPackageMsg;
class FirstWeekPackageMsgV2;
class GamblingPartyTaskCfg;
class GameAchieveCfg;
class GameModulePropList;
class GiftList;
class MatchPointsGradeCfg;
class PayAwardList;
class PerNumInfo;
class PetAreaFixAwardList;
class PetAreaList;
class PetCfg;
class PetList;
class PetSeTimesAwardList;
class PlayTaskCfg;
class PlayTimeGivingCfg;
class PublicTaskGivingMsg;
class StageList;
class TableTypeCfg;
class TaskList;
class TitleNameMsg;
}  // namespace gamecfg
namespace mail {
class Mail;
class MailsCount;
class Rsp_MailsCountMsg;
class Rsp_MailsListMsg;
}  // namespace mail
namespace match {
class Ans_FixedMatchNotifyBefore;
class Ans_FixedMatchToCancel;
class Ans_GameStartToNotify;
class Ans_GetMatchPlayerList;
class Ans_MatchCfg;
class Ans_MatchResult;
class Ans_MatchStart;
class Ans_MyApplyMatchInfo;
class Ans_MyMatchResult;
class Ans_NotifyUserToPay;
class Ans_TurnRemain;
class Ans_UserCurMatchingInfo;
class Ans_UserCurRankInfo;
class Ans_UserMatchRecord;
class Ans_MatchInfo;
class MatchCfg;
class MatchInfo;
class MatchPlayerInfo;
class MatchRewardCfg;
class UserCurMatchingInfo;
class UserMatchRecord;
class UserMatchResult;
}  // namespace match
namespace proto {
class Ans_DailyGiving;
class Ans_GetCrazyMoneyTreeAwardMsg;
class Ans_GetMoneyTreeFruitAward;
class Ans_QueryCrazyMoneyTreeMsg;
class Ans_QueryMoneyTreeFruitMsg;
class CrazyMoneyTreeAward;
class FruitList;
class GivingGoodsInfos;
class GoodInfo;
class GoodsList;
class MyGiftList;
class MyNewTaskkList;
class MyStageList;
class MyTaskkList;
class PayMsg;
class Rsp_CurrentTaskInfo;
class Rsp_DoMyPayAwardMsg;
class Rsp_DoPrayMammon;
class Rsp_FetchAwards;
class Rsp_FinishPublicTaskMsg;
class Rsp_FinishStage;
class Rsp_FinishTaskMsg;
class Rsp_GetMyFirstPayMsg;
class Rsp_GetMyGiftMsg;
class Rsp_GetMyPayAwardMsg;
class Rsp_GetMyPublicTaskBuyBox;
class Rsp_GetMyPublicTaskGoodsMsg;
class Rsp_GetMyPublicTaskMsg;
class Rsp_GetMyPublicTaskRewardMsg;
class Rsp_GetMyStageInfo;
class Rsp_GetMyStageMsg;
class Rsp_GetMyTaskMsg;
class Rsp_MyPetMsg;
class Rsp_NewGetMyStageInfo;
class Rsp_NotFinishStage;
class Rsp_OneKeyUnChain;
class Rsp_OpenPushBox;
class Rsp_SearchCountAwards;
class Rsp_SendMyContinueWinPlaySettleMsg;
class Rsp_UserAward;
class Rsp_UserStarLevel;
class SearchCountList;
class rsp_GetMyDiamodMsg;
}  // namespace proto
namespace rank {
class Ans_GetRankAward;
class Ans_QueryRankAward;
class Ans_TotalMatchPointsRank;
class Ans_WeekMatchPointsRank;
class MatchPointsRankMsg;
class MyGameFriendInfos;
class QueryRankAwradList;
class Rsp_AchieveRankList;
class Rsp_AchieveRankMsg;
class Rsp_CoinRankList;
class Rsp_CoinRankMsg;
class Rsp_GameFriend;
class Rsp_GetGlamourVal;
class Rsp_GradeActiveList;
class Rsp_GradeActiveMsg;
class Rsp_MyRankMsg;
class Rsp_PayCoinAwardCfg;
class Rsp_PayCoinRankList;
class Rsp_PayCoinRankMsg;
class Rsp_PetFetchNumMsg;
class Rsp_PlayCardCountList;
class Rsp_PlayCardCountMsg;
class Rsp_PointsRankList;
class Rsp_PointsRankMsg;
class Rsp_WinCoinRankList;
class Rsp_WinCoinRankMsg;
class Rsp_jinrizhixingMsg;
class UserGlamourValList;
class UserPetFetchList;
}  // namespace rank
namespace test {
class Ans_BaseInfo;
class Ans_GameInfo;
class Ans_GetActiveGradeGiving;
class Ans_Login;
class Ans_Pro_GetUserInfo;
class Ans_QueryActiveGradeGiving;
class Ans_UserInfoChg;
class Rsp_GameFriendGiving;
}  // namespace test
namespace tutorial {
class AchieveRow;
class Ans_BuyItem;
class Ans_GamblingPartyTask;
class Ans_GamblingPartyTaskResult;
class Ans_GetDailyAttStatus;
class Ans_GetPlayerNum;
class Ans_GetStarFare;
class Ans_GetTimelimitGoods;
class Ans_HadBoughtItems;
class Ans_ItemEffectList;
class Ans_ItemList;
class Ans_LimitItem;
class Ans_NormalReturn;
class Ans_Pro_Chat;
class Ans_Pro_GetTableListInfo;
class Ans_Pro_Gift;
class Ans_Pro_OnEnterTable;
class Ans_Pro_SearchTable;
class Ans_PushDialogBoxMsg;
class Ans_QueryTimelimitGoodsList;
class Ans_SaleItem;
class Ans_SearchGameRemainFare;
class Ans_SearchMyFare;
class Ans_SimpleTableInfo;
class Ans_TablePlayerInfo;
class Ans_UpdateItem;
class Ans_UseItem;
class GPTResultInfo;
class GameNotifyMsg;
class GamePrivateMsg;
class GameRemainFare;
class GoodsInfo;
class HadBoughtItem;
class ItemEffectInfo;
class ItemInfo;
class MyGiftList;
class NewUserNotifyMsg;
class PlayTimeGiftBagGivingMsg;
class PlayTimeGiftBagQueryMsg;
class Rsp_AchieveCompleted;
class Rsp_AchieveList;
class Rsp_GetAchieveAward;
}  // namespace tutorial

// Copies of protocol messages into the plain records: one overload per
// message. Every field is copied as it came (texts byte for byte, whether or
// not they are UTF-8); absent fields give the message's defaults. Lists are
// appended to in message order, so callers pass fresh records.
//
// Threads: any; each call touches only its own arguments.

// The low 32 bits of a 64-bit protocol value.
inline int lowBits(int64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); }

// A repeated sub-message into a list of records, one per element.
template <class Msg, class Rec>
void copyList(const google::protobuf::RepeatedPtrField<Msg>& from, std::vector<Rec>& to) {
    // Room for old and new elements together, so the loop does not reallocate: 3 records already
    // present and 4 elements reserve at least 7. With an empty field the list's contents stay as
    // they are.
    to.reserve(to.size() + from.size());
    for (const Msg& element : from) {
        // The record is built in place and value-initialised, so plain members of a struct without
        // a constructor of its own start at zero. Whatever the element's overload does not assign
        // keeps that start value. Rec must be default-constructible.
        to.emplace_back();
        // No overload is declared in this header yet at this point, so the call is resolved by
        // argument-dependent lookup when the template is instantiated. The overloads are global
        // functions, so it is the record type, not the message's namespace, that leads the lookup
        // to them. Moving a record into a namespace would hide its overload from this call unless
        // the overload moved with it.
        copyRecord(element, to.back());
    }
}

// A repeated number into a list of numbers.
template <class T>
void copyList(const google::protobuf::RepeatedField<T>& from, std::vector<int>& to) {
    // Each number is converted to int with no range check: values that fit an int are kept, while
    // an unsigned 32-bit 4294967295 arrives as -1. Elements already in the list stay in front, and
    // the range insert grows the storage at most once.
    to.insert(to.end(), from.begin(), from.end());
}

// A repeated text into a list of texts.
inline void copyList(const google::protobuf::RepeatedPtrField<std::string>& from,
                     std::vector<std::string>& to) {
    // For two std::string lists the message template would match equally well. A non-template
    // function wins such a tie, so texts come here. The template would go on to look for a
    // copyRecord taking two strings, and none is declared.
    to.insert(to.end(), from.begin(), from.end());
}

// Each overload fixes a pair of message and record, so passing the wrong record is a compile error
// and not a partial copy. The namespace is part of the pair: this MyGiftList fills a Gift, while
// the class of the same name in proto fills a GiftMsg further down.
void copyRecord(const tutorial::MyGiftList& m, Gift& r);
void copyRecord(const tutorial::Ans_TablePlayerInfo& m, PlayerInfo& r);
void copyRecord(const test::Ans_BaseInfo& m, UserBaseInfo& r);
void copyRecord(const test::Ans_GameInfo& m, UserGameInfo& r);
void copyRecord(const test::Ans_Pro_GetUserInfo& m, UserInfo& r);
void copyRecord(const tutorial::Ans_Pro_OnEnterTable& m, EnterTable& r);
void copyRecord(const tutorial::Ans_SimpleTableInfo& m, SimpleTableInfo& r);
void copyRecord(const tutorial::Ans_Pro_GetTableListInfo& m, TableList& r);
void copyRecord(const tutorial::Ans_NormalReturn& m, NormalReturn& r);
void copyRecord(const test::Ans_Login& m, LoginRet& r);
void copyRecord(const tutorial::NewUserNotifyMsg& m, NewUserAward& r);
void copyRecord(const tutorial::Ans_PushDialogBoxMsg& m, PushMsg& r);
void copyRecord(const tutorial::GameNotifyMsg& m, NotifyStru& r);
void copyRecord(const test::Ans_UserInfoChg& m, UserInfoChg& r);
void copyRecord(const tutorial::Ans_Pro_SearchTable& m, SearchTable& r);
void copyRecord(const tutorial::Ans_GetPlayerNum& m, ScenePlayerNum& r);
void copyRecord(const tutorial::GamePrivateMsg& m, PrivateMsg& r);

void copyRecord(const tutorial::Ans_Pro_Chat& m, GsChatMsg& r);
void copyRecord(const tutorial::Ans_Pro_Gift& m, GsInteractiveExpr& r);
void copyRecord(const tutorial::PlayTimeGiftBagQueryMsg& m, TimeGiftBQuery& r);
void copyRecord(const tutorial::PlayTimeGiftBagGivingMsg& m, TimeGiftGiving& r);
void copyRecord(const tutorial::Ans_GamblingPartyTask& m, CardTaskQuery& r);
void copyRecord(const tutorial::GPTResultInfo& m, CardResultInfo& r);
void copyRecord(const tutorial::Ans_GamblingPartyTaskResult& m, CardTaskFinish& r);
void copyRecord(const proto::Rsp_GetMyPublicTaskMsg& m, GetMyPublicTaskMsg& r);
// Querying and finishing the public task have separate records, so the two answers cannot be mixed
// up by passing one record to both calls.
void copyRecord(const proto::Rsp_FinishPublicTaskMsg& m, FinishPublicTaskMsg& r);
void copyRecord(const proto::GoodsList& m, tgGoodsList& r);
void copyRecord(const proto::Rsp_GetMyPublicTaskGoodsMsg& m, GetMyPublicTaskGoodsMsg& r);
void copyRecord(const proto::Rsp_GetMyPublicTaskRewardMsg& m, GetMyPublicTaskRewardMsg& r);
void copyRecord(const proto::Rsp_GetMyPublicTaskBuyBox& m, GetMyPublicTaskBuyBox& r);

// The overloads from here to the SearchCountAward one are defined in ServiceCopy.cpp, in this same
// order. Keeping the order makes it easy to see by eye that no definition has been left out.
void copyRecord(const proto::Rsp_GetMyTaskMsg& m, QueryMyTask& r);
void copyRecord(const proto::Rsp_FinishTaskMsg& m, FinishMyTask& r);
void copyRecord(const proto::Ans_DailyGiving& m, DailyGiving& r);
void copyRecord(const tutorial::Ans_GetDailyAttStatus& m, KeepLogin& r);
void copyRecord(const act::RowMsg& m, NewSevenDay& r);
void copyRecord(const act::QueryMsg& m, NewSevenQuery& r);
// Unlike NewSevenQuery, which gets a list of rows and a Disabled flag, this record gets the values
// of one day directly, and no State.
void copyRecord(const act::GetMsg& m, NewSevenGive& r);
void copyRecord(const tutorial::AchieveRow& m, AchieveItem& r);
void copyRecord(const tutorial::Rsp_AchieveList& m, AchieveList& r);
// Sets Id, LastUpdateTime and Status. The progress numbers Count and Counter, and Type, reach a
// record through the AchieveRow overload instead.
void copyRecord(const tutorial::Rsp_AchieveCompleted& m, AchieveComplete& r);
void copyRecord(const tutorial::Rsp_GetAchieveAward& m, GetAchieveAwardMsg& r);
void copyRecord(const tutorial::ItemInfo& m, PropItemInfo& r);
void copyRecord(const tutorial::Ans_ItemList& m, PropItemList& r);
// Does the same work as the PropItemList overload, but into a record of its own, so the two
// answers stay distinguishable by type after the copy.
void copyRecord(const tutorial::Ans_UpdateItem& m, PropUpdateItem& r);
void copyRecord(const tutorial::GoodsInfo& m, PropGoodsInfo& r);
void copyRecord(const tutorial::Ans_UseItem& m, UsePropItem& r);
// Sets ItemID alone. Any amount or price has to come from another answer.
void copyRecord(const tutorial::Ans_SaleItem& m, PropSaleItem& r);
void copyRecord(const tutorial::ItemEffectInfo& m, PropItemEffect& r);
void copyRecord(const tutorial::Ans_ItemEffectList& m, PropItemEffectList& r);
void copyRecord(const tutorial::Ans_BuyItem& m, PropBuyItem& r);
void copyRecord(const tutorial::HadBoughtItem& m, BoughtItems& r);
// BoughtItems above is one row, while HadBoughtItems is the whole answer with its list of rows.
// The names are close, but swapping them does not compile.
void copyRecord(const tutorial::Ans_HadBoughtItems& m, HadBoughtItems& r);
void copyRecord(const tutorial::Ans_QueryTimelimitGoodsList& m, ReqTimeLimitGoodsList& r);
void copyRecord(const tutorial::Ans_GetTimelimitGoods& m, GetTimeLimitGoodsList& r);
void copyRecord(const tutorial::Ans_LimitItem& m, LimitItem& r);
void copyRecord(const proto::MyGiftList& m, GiftMsg& r);
void copyRecord(const proto::Rsp_GetMyGiftMsg& m, MyGiftInfo& r);
void copyRecord(const proto::Rsp_GetMyFirstPayMsg& m, GetMyFirstPayMsg& r);
void copyRecord(const proto::PayMsg& m, UserPayMsg& r);
void copyRecord(const proto::Rsp_GetMyPayAwardMsg& m, GetMyPayAwardMsg& r);
void copyRecord(const proto::Rsp_DoMyPayAwardMsg& m, DoMyPayAwardMsg& r);
void copyRecord(const proto::rsp_GetMyDiamodMsg& m, ExchangeCoins& r);
void copyRecord(const act::Ans_QueryVipDailyGiving& m, ReqVipGiving& r);
// The query record tells whether something can be fetched and how many coins it gives. This one
// holds what the fetch returned as Coins, Points and Fare, so neither can stand in for the other.
void copyRecord(const act::Ans_GetVipDailyGiving& m, GetVipGiving& r);
void copyRecord(const test::Ans_QueryActiveGradeGiving& m, QueryGradeGiving& r);
void copyRecord(const test::Ans_GetActiveGradeGiving& m, GetGradeGiving& r);
void copyRecord(const proto::Ans_QueryMoneyTreeFruitMsg& m, MoneyTree& r);
void copyRecord(const proto::FruitList& m, Treefruit& r);
// The message FruitList is a single fruit in spite of its name, and fills one Treefruit. The list
// is the fruitlist field of this answer, which ends up in TreefruitList along with AwardFare.
void copyRecord(const proto::Ans_GetMoneyTreeFruitAward& m, TreefruitList& r);
void copyRecord(const proto::CrazyMoneyTreeAward& m, TreeAward& r);
void copyRecord(const proto::Ans_QueryCrazyMoneyTreeMsg& m, CrazyTreeInfo& r);
void copyRecord(const proto::Ans_GetCrazyMoneyTreeAwardMsg& m, GetCrazyTreeReward& r);
void copyRecord(const proto::GoodInfo& m, PushGoodInfo& r);
void copyRecord(const proto::Rsp_DoPrayMammon& m, DoPrayMammon& r);
void copyRecord(const proto::Rsp_OpenPushBox& m, OpenPushBox& r);
void copyRecord(const tutorial::Ans_SearchMyFare& m, MyFareCoinsInfo& r);
void copyRecord(const tutorial::GameRemainFare& m, SceneRemainFare& r);
void copyRecord(const tutorial::Ans_SearchGameRemainFare& m, SearchGameRemainFare& r);
void copyRecord(const tutorial::Ans_GetStarFare& m, StarFareRet& r);
// One row, not a list: it sets a single Id, Status and StarLevel. The same holds for the
// MyTaskkList, MyNewTaskkList and SearchCountList overloads below, whose records are also single
// rows.
void copyRecord(const proto::MyStageList& m, tgMyStageList& r);
void copyRecord(const proto::Rsp_GetMyStageMsg& m, GetMyStageMsg& r);
void copyRecord(const proto::MyTaskkList& m, tgMyTaskkList& r);
void copyRecord(const proto::Rsp_GetMyStageInfo& m, GetMyStageInfo& r);
// The one overload of this block that narrows values through lowBits, so its progress and target
// numbers are exact only within the range of int.
void copyRecord(const proto::MyNewTaskkList& m, myNewTaskkList& r);
void copyRecord(const proto::Rsp_NewGetMyStageInfo& m, NewMyStageInfo& r);
void copyRecord(const proto::Rsp_FinishStage& m, FinishStage& r);
void copyRecord(const proto::Rsp_NotFinishStage& m, NotFinishStage& r);
void copyRecord(const proto::Rsp_CurrentTaskInfo& m, CurrentTaskInfo& r);
void copyRecord(const proto::Rsp_UserAward& m, UserAward& r);
void copyRecord(const proto::Rsp_UserStarLevel& m, UserStarLevel& r);
// Both fields are repeated and are appended to two separate lists. Their lengths are not compared,
// so code that walks them by a common index must check both sizes.
void copyRecord(const proto::Rsp_OneKeyUnChain& m, LevelOnceUnlock& r);
void copyRecord(const proto::Rsp_SendMyContinueWinPlaySettleMsg& m, ContinueWinMsg& r);
void copyRecord(const proto::SearchCountList& m, MySearchCountList& r);
void copyRecord(const proto::Rsp_MyPetMsg& m, MyPetInfoMsg& r);
// FirstWeekPackMsgV2 is filled from two sources: this message and gamecfg::FirstWeekPackageMsgV2
// near the end of the header. A change to the record has to suit both overloads.
void copyRecord(const proto::GivingGoodsInfos& m, FirstWeekPackMsgV2& r);
void copyRecord(const proto::Rsp_FetchAwards& m, GetFetchAwards& r);
void copyRecord(const proto::Rsp_SearchCountAwards& m, SearchCountAward& r);

void copyRecord(const mail::MailsCount& m, GameMailCount& r);
void copyRecord(const mail::Rsp_MailsCountMsg& m, GameMailCountMsg& r);
void copyRecord(const mail::Mail& m, GameMail& r);
void copyRecord(const mail::Rsp_MailsListMsg& m, GameMailList& r);
void copyRecord(const rank::Rsp_MyRankMsg& m, SelfRank& r);
void copyRecord(const rank::Rsp_jinrizhixingMsg& m, TodayStar& r);
// Rows of the points ranking and of the coin ranking go into the same record type, and their lists
// below share RankList. The type no longer tells which ranking a record came from, so the caller
// has to keep track of that.
void copyRecord(const rank::Rsp_PointsRankMsg& m, RankMsg& r);
void copyRecord(const rank::Rsp_CoinRankMsg& m, RankMsg& r);
void copyRecord(const rank::Rsp_PointsRankList& m, RankList& r);
void copyRecord(const rank::Rsp_CoinRankList& m, RankList& r);
// The same from a received message the caller hands over: the rows' texts
// are moved out of it, not copied (a ranking is mostly its rows' texts).
void copyRecord(rank::Rsp_PointsRankList& m, RankList& r);
// Overload resolution takes these two for a non-const lvalue, and the const pair above for a const
// message or a temporary. Nothing in the call itself shows the difference. A caller that still
// needs the rows' texts afterwards must pass the message as const, since moved-from texts cannot
// be relied on.
void copyRecord(rank::Rsp_CoinRankList& m, RankList& r);
void copyRecord(const rank::Rsp_AchieveRankMsg& m, AchieveRankMsg& r);
void copyRecord(const rank::Rsp_AchieveRankList& m, AchieveRankList& r);
void copyRecord(const rank::Rsp_PlayCardCountMsg& m, PlayCardCountRankMsg& r);
void copyRecord(const rank::Rsp_PlayCardCountList& m, PlayCardCountRankList& r);
void copyRecord(const rank::Rsp_GradeActiveMsg& m, GradeActiveRankMsg& r);
void copyRecord(const rank::Rsp_GradeActiveList& m, GradeActiveRankList& r);
void copyRecord(const rank::Rsp_PayCoinRankMsg& m, PayCoinRankMsg& r);
void copyRecord(const rank::Rsp_PayCoinAwardCfg& m, PayCoinRankAwardConfig& r);
void copyRecord(const rank::Rsp_PayCoinRankList& m, PayCoinRankList& r);
void copyRecord(const rank::Rsp_WinCoinRankMsg& m, WinCoinRankMsg& r);
void copyRecord(const rank::Rsp_WinCoinRankList& m, WinCoinRankList& r);
void copyRecord(const rank::MatchPointsRankMsg& m, MatchRankMsg& r);
// The total ranking and the weekly ranking share one record type, so two calls on the same record
// would run their rows together in a single list.
void copyRecord(const rank::Ans_TotalMatchPointsRank& m, MatchPointsRankList& r);
void copyRecord(const rank::Ans_WeekMatchPointsRank& m, MatchPointsRankList& r);
void copyRecord(const rank::UserGlamourValList& m, GlamourVal& r);
void copyRecord(const rank::Rsp_GetGlamourVal& m, GlamourValList& r);
void copyRecord(const rank::UserPetFetchList& m, PetFetchNumInfo& r);
void copyRecord(const rank::Rsp_PetFetchNumMsg& m, PetFetchRankList& r);
void copyRecord(const rank::MyGameFriendInfos& m, GameFriendsInfo& r);
void copyRecord(const rank::Rsp_GameFriend& m, GameFriends& r);
// The message comes from test although its neighbours are from rank, so the definition needs a
// different generated header from theirs.
void copyRecord(const test::Rsp_GameFriendGiving& m, GameFriendGiving& r);
void copyRecord(const rank::QueryRankAwradList& m, RankAwardInfo& r);
void copyRecord(const rank::Ans_QueryRankAward& m, QueryRankAward& r);
void copyRecord(const rank::Ans_GetRankAward& m, GetRankAwark& r);
void copyRecord(const match::MatchInfo& m, MatchInfoStru& r);
// MatchInfo and Ans_MatchInfo are unrelated classes to the compiler even though both fill
// MatchInfoStru. A member added to the record must be considered in both overloads, or its value
// will depend on which message delivered it.
void copyRecord(const match::Ans_MatchInfo& m, MatchInfoStru& r);
void copyRecord(const match::Ans_MyApplyMatchInfo& m, MyApplyMatchInfo& r);
void copyRecord(const match::Ans_MatchStart& m, MatchStart& r);
void copyRecord(const match::UserMatchRecord& m, UserMatchInfoStru& r);
// The same arrangement as for MatchInfoStru: the bare record message and the answer message each
// have an overload filling one UserMatchInfoStru.
void copyRecord(const match::Ans_UserMatchRecord& m, UserMatchInfoStru& r);
void copyRecord(const match::MatchPlayerInfo& m, MatchPlayerStru& r);
void copyRecord(const match::Ans_GetMatchPlayerList& m, MatchPlayerList& r);
void copyRecord(const match::UserMatchResult& m, UserMatchResultStru& r);
void copyRecord(const match::Ans_MyMatchResult& m, MyMatchResult& r);
void copyRecord(const match::Ans_MatchResult& m, MatchResultList& r);
void copyRecord(const match::MatchRewardCfg& m, MatchRewardCfgStru& r);
void copyRecord(const match::MatchCfg& m, MatchCfgStruct& r);
void copyRecord(const match::Ans_MatchCfg& m, MatchCfgArr& r);
void copyRecord(const match::UserCurMatchingInfo& m, UserCurMatchInfo& r);
// UserCurMatchInfo and UserCurMatch differ by one word and belong to different messages. The
// parameter types keep them apart.
void copyRecord(const match::Ans_UserCurMatchingInfo& m, UserCurMatch& r);
void copyRecord(const match::Ans_TurnRemain& m, TurnRemain& r);
void copyRecord(const match::Ans_UserCurRankInfo& m, UserCurRankInfo& r);
void copyRecord(const match::Ans_FixedMatchToCancel& m, FixedMatchToCancel& r);
void copyRecord(const match::Ans_FixedMatchNotifyBefore& m, FixedMatchNotifyBefore& r);
void copyRecord(const match::Ans_GameStartToNotify& m, GameStartToNotify& r);
void copyRecord(const match::Ans_NotifyUserToPay& m, NotifyUserToPay& r);

// All messages from here to the end are from gamecfg, and each fills a record type that no other
// overload in this block uses.
void copyRecord(const gamecfg::TableTypeCfg& m, GsTableCfg& r);
void copyRecord(const gamecfg::PlayTimeGivingCfg& m, GsTimeGivingCfg& r);
void copyRecord(const gamecfg::BankruptGivingCfg& m, GsProtectCfg& r);
void copyRecord(const gamecfg::FirstWeekPackageMsg& m, FirstWeekPackage& r);
void copyRecord(const gamecfg::FirstWeekGivingCfg& m, GsNew7DayCfg& r);
void copyRecord(const gamecfg::PlayTaskCfg& m, GsPlayTaskCfg& r);
void copyRecord(const gamecfg::GamblingPartyTaskCfg& m, GsPokerTaskCfg& r);
void copyRecord(const gamecfg::DailyAttCfg& m, GsContinueLoginCfg& r);
void copyRecord(const gamecfg::GameAchieveCfg& m, GsGameAchieveCfg& r);
void copyRecord(const gamecfg::TitleNameMsg& m, GsTitleNameMsg& r);
void copyRecord(const gamecfg::ActiveGradeMsg& m, GsActiveGradeMsg& r);
void copyRecord(const gamecfg::MatchPointsGradeCfg& m, GsMatchGradeMsg& r);
void copyRecord(const gamecfg::ContinueWinList& m, ContinueWinmsgList& r);
void copyRecord(const gamecfg::PayAwardList& m, PayAwardmsgList& r);
void copyRecord(const gamecfg::PublicTaskGivingMsg& m, GsPublicTaskGivingMsg& r);
void copyRecord(const gamecfg::Award& m, Level_Award& r);
void copyRecord(const gamecfg::TaskList& m, Level_TaskList& r);
void copyRecord(const gamecfg::StageList& m, Level_StageList& r);
void copyRecord(const gamecfg::PerNumInfo& m, GsPerNumInfo& r);
void copyRecord(const gamecfg::GiftList& m, GsGiftList& r);
void copyRecord(const gamecfg::Ans_GetGameCfg& m, GsGameCfg& r);
void copyRecord(const gamecfg::FirstWeekPackageMsgV2& m, FirstWeekPackMsgV2& r);
void copyRecord(const gamecfg::GameModulePropList& m, ModulePropList& r);
void copyRecord(const gamecfg::PetList& m, GsPetList& r);
void copyRecord(const gamecfg::PetAreaFixAwardList& m, GsPetAreaFixAward& r);
void copyRecord(const gamecfg::PetAreaList& m, GsPetAreaList& r);
void copyRecord(const gamecfg::PetSeTimesAwardList& m, GsPetFindTimeAwardList& r);
void copyRecord(const gamecfg::ExchageGoods& m, GsExchangeGoods& r);
void copyRecord(const gamecfg::PetCfg& m, GsPetCfg& r);
// The V2 configuration has its own top-level record beside GsGameCfg. The two answers are copied
// independently, and neither overload fills in parts of the other's record.
void copyRecord(const gamecfg::Ans_GetGameV2Cfg& m, GsNewGameCfg& r);

