#pragma once

#include "IGameServerEvent.h"

// Each record's fields by name, in declaration order, for the text forms the
// tests compare.
namespace record_text {

template <class F>
void visitFields(const Gift& r, F&& f) {
    f("Id", r.Id);
    f("SendNum", r.SendNum);
    f("ReceiveNum", r.ReceiveNum);
    f("RemainNum", r.RemainNum);
}

template <class F>
void visitFields(const PlayerInfo& r, F&& f) {
    f("SeatID", r.SeatID);
    f("UserID", r.UserID);
    f("NickName", r.NickName);
    f("HeadUrl", r.HeadUrl);
    f("IsAdmin", r.IsAdmin);
    f("Win", r.Win);
    f("Loss", r.Loss);
    f("Equal", r.Equal);
    f("Esc", r.Esc);
    f("Coin", r.Coin);
    f("Points", r.Points);
    f("Sex", r.Sex);
    f("GameBoxID", r.GameBoxID);
    f("VipLv", r.VipLv);
    f("GradeLv", r.GradeLv);
    f("CurAcitveVal", r.CurAcitveVal);
    f("MatchPoints", r.MatchPoints);
    f("MatchRank", r.MatchRank);
    f("MatchWeekRank", r.MatchWeekRank);
    f("GameGold", r.GameGold);
    f("AchieveID", r.AchieveID);
    f("MyGiftList", r.MyGiftList);
    f("PicUrl2", r.PicUrl2);
    f("ThirdIntExtra", r.ThirdIntExtra);
    f("GlamourVal", r.GlamourVal);
    f("OpenID", r.OpenID);
    f("PlatType", r.PlatType);
}

template <class F>
void visitFields(const UserBaseInfo& r, F&& f) {
    f("Gold", r.Gold);
    f("NikeName", r.NikeName);
    f("PicUrl", r.PicUrl);
    f("LoginNum", r.LoginNum);
    f("LoginIP", r.LoginIP);
    f("LastLoginTime", r.LastLoginTime);
    f("CreateTime", r.CreateTime);
    f("PicUrl2", r.PicUrl2);
    f("ThirdIntExtra", r.ThirdIntExtra);
    f("PlatType", r.PlatType);
    f("OpenID", r.OpenID);
}

template <class F>
void visitFields(const UserGameInfo& r, F&& f) {
    f("Coin", r.Coin);
    f("Points", r.Points);
    f("Win", r.Win);
    f("Loss", r.Loss);
    f("Equal", r.Equal);
    f("Esc", r.Esc);
    f("Org", r.Org);
    f("Title", r.Title);
    f("OrgState", r.OrgState);
    f("GameTime", r.GameTime);
    f("GameBoxID", r.GameBoxID);
    f("GameBoxExpire", r.GameBoxExpire);
    f("ServerTime", r.ServerTime);
    f("DoneGuide", r.DoneGuide);
    f("AchieveID", r.AchieveID);
    f("CreateTime", r.CreateTime);
    f("ModifyTime", r.ModifyTime);
    f("MaxCoin", r.MaxCoin);
    f("MaxWinCoin", r.MaxWinCoin);
    f("BestCard", r.BestCard);
    f("Pay", r.Pay);
    f("PayFeed", r.PayFeed);
    f("KeepPay", r.KeepPay);
    f("VipLv", r.VipLv);
    f("VipExpire", r.VipExpire);
    f("CurActiveVal", r.CurActiveVal);
    f("CurActiveLevel", r.CurActiveLevel);
    f("MatchPoints", r.MatchPoints);
    f("GameGold", r.GameGold);
    f("NetIncome", r.NetIncome);
    f("BankCoin", r.BankCoin);
}

template <class F>
void visitFields(const UserInfo& r, F&& f) {
    f("baseInfo", r.baseInfo);
    f("gameInfo", r.gameInfo);
}

template <class F>
void visitFields(const TableInfo& r, F&& f) {
    f("GameID", r.GameID);
    f("SenceID", r.SenceID);
    f("RoomID", r.RoomID);
    f("TableID", r.TableID);
    f("TableName", r.TableName);
    f("TableType", r.TableType);
}

template <class F>
void visitFields(const EnterTable& r, F&& f) {
    f("GameID", r.GameID);
    f("SenceID", r.SenceID);
    f("RoomID", r.RoomID);
    f("TableID", r.TableID);
    f("TableName", r.TableName);
    f("TableType", r.TableType);
    f("players", r.players);
    f("lookers", r.lookers);
}

template <class F>
void visitFields(const SimpleTableInfo& r, F&& f) {
    f("RoomID", r.RoomID);
    f("TableID", r.TableID);
    f("TableName", r.TableName);
    f("PropID", r.PropID);
    f("PlayerNum", r.PlayerNum);
    f("StandNum", r.StandNum);
}

template <class F>
void visitFields(const TableList& r, F&& f) {
    f("GameID", r.GameID);
    f("SenceID", r.SenceID);
    f("tables", r.tables);
}

template <class F>
void visitFields(const NormalReturn& r, F&& f) {
    f("RetCode", r.RetCode);
    f("RetMsg", r.RetMsg);
}

template <class F>
void visitFields(const LoginRet& r, F&& f) {
    f("Ret", r.Ret);
    f("RetMsg", r.RetMsg);
    f("Time", r.Time);
    f("IsGameing", r.IsGameing);
}

template <class F>
void visitFields(const NewUserAward& r, F&& f) {
    f("Coin", r.Coin);
    f("Fare", r.Fare);
}

template <class F>
void visitFields(const PushMsg& r, F&& f) {
    f("type", r.type);
    f("Content", r.Content);
    f("Extra", r.Extra);
}

template <class F>
void visitFields(const NotifyStru& r, F&& f) {
    f("Type", r.Type);
    f("Subtype", r.Subtype);
    f("Sendtype", r.Sendtype);
    f("Msg", r.Msg);
    f("Param", r.Param);
}

template <class F>
void visitFields(const UserInfoChg& r, F&& f) {
    f("Reason", r.Reason);
    f("Subreason", r.Subreason);
    f("Chgcoin", r.Chgcoin);
    f("Coin", r.Coin);
    f("Chgpoints", r.Chgpoints);
    f("Points", r.Points);
    f("ActiveVal", r.ActiveVal);
    f("ChgActiveVal", r.ChgActiveVal);
    f("Subreason2", r.Subreason2);
}

template <class F>
void visitFields(const SearchTable& r, F&& f) {
    f("SenceID", r.SenceID);
    f("Info", r.Info);
}

template <class F>
void visitFields(const ScenePlayerNum& r, F&& f) {
    f("SenceIDs", r.SenceIDs);
    f("Nums", r.Nums);
}

template <class F>
void visitFields(const PrivateMsg& r, F&& f) {
    f("GameCmdID", r.GameCmdID);
    f("ParamBytes", r.ParamBytes);
}

template <class F>
void visitFields(const GsChatMsg& r, F&& f) {
    f("FromUserID", r.FromUserID);
    f("text", r.text);
    f("FromNickName", r.FromNickName);
    f("PubToUserID", r.PubToUserID);
    f("ChatCoin", r.ChatCoin);
}

template <class F>
void visitFields(const GsInteractiveExpr& r, F&& f) {
    f("FromUserID", r.FromUserID);
    f("Id", r.Id);
    f("FromNickName", r.FromNickName);
    f("PubToUserID", r.PubToUserID);
}

template <class F>
void visitFields(const TimeGiftBQuery& r, F&& f) {
    f("Total", r.Total);
    f("Passed", r.Passed);
}

template <class F>
void visitFields(const TimeGiftGiving& r, F&& f) {
    f("Seconds", r.Seconds);
    f("GivingCoin", r.GivingCoin);
    f("NextSeconds", r.NextSeconds);
    f("NextGiving", r.NextGiving);
}

template <class F>
void visitFields(const CardTaskQuery& r, F&& f) {
    f("TableID", r.TableID);
    f("TaskID", r.TaskID);
    f("TaskName", r.TaskName);
    f("Desc", r.Desc);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fares", r.Fares);
}

template <class F>
void visitFields(const CardResultInfo& r, F&& f) {
    f("UserID", r.UserID);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fares", r.Fares);
}

template <class F>
void visitFields(const CardTaskFinish& r, F&& f) {
    f("TableID", r.TableID);
    f("TaskID", r.TaskID);
    f("List", r.List);
}

template <class F>
void visitFields(const GetMyPublicTaskMsg& r, F&& f) {
    f("PlayCount", r.PlayCount);
    f("PlayCounter", r.PlayCounter);
    f("GivingCoin", r.GivingCoin);
    f("GivingFare", r.GivingFare);
    f("GiftFetch", r.GiftFetch);
}

template <class F>
void visitFields(const FinishPublicTaskMsg& r, F&& f) {
    f("PlayCount", r.PlayCount);
    f("PlayCounter", r.PlayCounter);
    f("GivingCoin", r.GivingCoin);
    f("SceneID", r.SceneID);
    f("Fare", r.Fare);
}

template <class F>
void visitFields(const tgGoodsList& r, F&& f) {
    f("GoodsType", r.GoodsType);
    f("GoodsNum", r.GoodsNum);
}

template <class F>
void visitFields(const GetMyPublicTaskGoodsMsg& r, F&& f) {
    f("BoxList", r.BoxList);
}

template <class F>
void visitFields(const GetMyPublicTaskRewardMsg& r, F&& f) {
    f("Index", r.Index);
    f("GoodsType", r.GoodsType);
    f("GoodsNum", r.GoodsNum);
}

template <class F>
void visitFields(const GetMyPublicTaskBuyBox& r, F&& f) {
    f("BoxList", r.BoxList);
}

template <class F>
void visitFields(const QueryMyTask& r, F&& f) {
    f("PlayCount", r.PlayCount);
    f("PlayCounter", r.PlayCounter);
    f("GivingCoin", r.GivingCoin);
    f("GivingFare", r.GivingFare);
    f("GivingGold", r.GivingGold);
}

template <class F>
void visitFields(const FinishMyTask& r, F&& f) {
    f("PlayCount", r.PlayCount);
    f("GivingCoin", r.GivingCoin);
    f("SceneID", r.SceneID);
    f("Fare", r.Fare);
    f("GivingGold", r.GivingGold);
}

template <class F>
void visitFields(const DailyGiving& r, F&& f) {
    f("Remain", r.Remain);
    f("Total", r.Total);
    f("PerGiveCoin", r.PerGiveCoin);
    f("LastBankrupTime", r.LastBankrupTime);
    f("BankrupVerFlag", r.BankrupVerFlag);
}

template <class F>
void visitFields(const KeepLogin& r, F&& f) {
    f("CanGet", r.CanGet);
    f("MaxKeep", r.MaxKeep);
    f("CurKeep", r.CurKeep);
    f("Att", r.Att);
    f("Spare", r.Spare);
}

template <class F>
void visitFields(const NewSevenDay& r, F&& f) {
    f("Day", r.Day);
    f("Giving", r.Giving);
    f("State", r.State);
    f("Fare", r.Fare);
    f("GivingGold", r.GivingGold);
}

template <class F>
void visitFields(const NewSevenQuery& r, F&& f) {
    f("Row", r.Row);
    f("Disabled", r.Disabled);
}

template <class F>
void visitFields(const NewSevenGive& r, F&& f) {
    f("Day", r.Day);
    f("Giving", r.Giving);
    f("Fare", r.Fare);
    f("GivingGold", r.GivingGold);
}

template <class F>
void visitFields(const AchieveItem& r, F&& f) {
    f("Type", r.Type);
    f("Id", r.Id);
    f("Count", r.Count);
    f("Counter", r.Counter);
    f("LastUpdateTime", r.LastUpdateTime);
    f("Status", r.Status);
}

template <class F>
void visitFields(const AchieveList& r, F&& f) {
    f("Rows", r.Rows);
    f("UserID", r.UserID);
    f("Dailyrows", r.Dailyrows);
}

template <class F>
void visitFields(const AchieveComplete& r, F&& f) {
    f("Id", r.Id);
    f("LastUpdateTime", r.LastUpdateTime);
    f("Status", r.Status);
}

template <class F>
void visitFields(const GetAchieveAwardMsg& r, F&& f) {
    f("Id", r.Id);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fare", r.Fare);
}

template <class F>
void visitFields(const PropItemInfo& r, F&& f) {
    f("ItemID", r.ItemID);
    f("Type", r.Type);
    f("Amount", r.Amount);
}

template <class F>
void visitFields(const PropItemList& r, F&& f) {
    f("List", r.List);
}

template <class F>
void visitFields(const PropUpdateItem& r, F&& f) {
    f("List", r.List);
}

template <class F>
void visitFields(const PropGoodsInfo& r, F&& f) {
    f("Type", r.Type);
    f("Subtype", r.Subtype);
    f("Amount", r.Amount);
    f("Desc", r.Desc);
}

template <class F>
void visitFields(const UsePropItem& r, F&& f) {
    f("ItemID", r.ItemID);
    f("Goods", r.Goods);
}

template <class F>
void visitFields(const PropSaleItem& r, F&& f) {
    f("ItemID", r.ItemID);
}

template <class F>
void visitFields(const PropItemEffect& r, F&& f) {
    f("EffectID", r.EffectID);
    f("SubEffect", r.SubEffect);
    f("ExpireTime", r.ExpireTime);
}

template <class F>
void visitFields(const PropItemEffectList& r, F&& f) {
    f("List", r.List);
}

template <class F>
void visitFields(const PropBuyItem& r, F&& f) {
    f("ItemID", r.ItemID);
    f("BuyCount", r.BuyCount);
    f("CurCount", r.CurCount);
}

template <class F>
void visitFields(const BoughtItems& r, F&& f) {
    f("ItemID", r.ItemID);
    f("BoughtNum", r.BoughtNum);
    f("BoughtTime", r.BoughtTime);
}

template <class F>
void visitFields(const HadBoughtItems& r, F&& f) {
    f("List", r.List);
}

template <class F>
void visitFields(const ReqTimeLimitGoodsList& r, F&& f) {
    f("List", r.List);
}

template <class F>
void visitFields(const GetTimeLimitGoodsList& r, F&& f) {
    f("Goods", r.Goods);
}

template <class F>
void visitFields(const LimitItem& r, F&& f) {
    f("ShowItems", r.ShowItems);
}

template <class F>
void visitFields(const GiftMsg& r, F&& f) {
    f("Id", r.Id);
    f("SendNum", r.SendNum);
    f("ReceiveNum", r.ReceiveNum);
    f("RemainNum", r.RemainNum);
}

template <class F>
void visitFields(const MyGiftInfo& r, F&& f) {
    f("MyGiftList", r.MyGiftList);
}

template <class F>
void visitFields(const GetMyFirstPayMsg& r, F&& f) {
    f("TimeType", r.TimeType);
    f("CanFirstPay", r.CanFirstPay);
    f("CanClickGiving", r.CanClickGiving);
    f("CanAutoGiving", r.CanAutoGiving);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fares", r.Fares);
}

template <class F>
void visitFields(const UserPayMsg& r, F&& f) {
    f("PayID", r.PayID);
    f("FetchFlag", r.FetchFlag);
}

template <class F>
void visitFields(const GetMyPayAwardMsg& r, F&& f) {
    f("PaySum", r.PaySum);
    f("PayAward", r.PayAward);
}

template <class F>
void visitFields(const DoMyPayAwardMsg& r, F&& f) {
    f("PayID", r.PayID);
    f("Coin", r.Coin);
    f("Point", r.Point);
    f("Fares", r.Fares);
    f("GameGold", r.GameGold);
}

template <class F>
void visitFields(const ExchangeCoins& r, F&& f) {
    f("ExchangeNum", r.ExchangeNum);
    f("Coins", r.Coins);
}

template <class F>
void visitFields(const ReqVipGiving& r, F&& f) {
    f("CanGet", r.CanGet);
    f("GivingCoin", r.GivingCoin);
}

template <class F>
void visitFields(const GetVipGiving& r, F&& f) {
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fare", r.Fare);
}

template <class F>
void visitFields(const QueryGradeGiving& r, F&& f) {
    f("CanGet", r.CanGet);
    f("CurActiveGrade", r.CurActiveGrade);
    f("CurGradeAward", r.CurGradeAward);
    f("NextActiveGrade", r.NextActiveGrade);
    f("DisActiveVal", r.DisActiveVal);
    f("NextActiveAwrad", r.NextActiveAwrad);
}

template <class F>
void visitFields(const GetGradeGiving& r, F&& f) {
    f("Coins", r.Coins);
}

template <class F>
void visitFields(const MoneyTree& r, F&& f) {
    f("FruitNum", r.FruitNum);
    f("FruitCoin", r.FruitCoin);
    f("RemainTime", r.RemainTime);
    f("MoneyTreeIExist", r.MoneyTreeIExist);
    f("VipFruitCoin", r.VipFruitCoin);
    f("PayMoney", r.PayMoney);
    f("MoneyTreeLevel", r.MoneyTreeLevel);
    f("CurPlayCountCoin", r.CurPlayCountCoin);
    f("CurPlayCount", r.CurPlayCount);
    f("DisPlayCount", r.DisPlayCount);
    f("NextPlayCountCoin", r.NextPlayCountCoin);
}

template <class F>
void visitFields(const Treefruit& r, F&& f) {
    f("FruitId", r.FruitId);
    f("FruitCoin", r.FruitCoin);
    f("ExateCoin", r.ExateCoin);
    f("AwardCoin", r.AwardCoin);
    f("IsVip", r.IsVip);
}

template <class F>
void visitFields(const TreefruitList& r, F&& f) {
    f("FruitList", r.FruitList);
    f("AwardFare", r.AwardFare);
}

template <class F>
void visitFields(const TreeAward& r, F&& f) {
    f("AwardMsg", r.AwardMsg);
}

template <class F>
void visitFields(const CrazyTreeInfo& r, F&& f) {
    f("TodayPlayCount", r.TodayPlayCount);
    f("CrazyTreeNum", r.CrazyTreeNum);
    f("CrazyAwards", r.CrazyAwards);
}

template <class F>
void visitFields(const GetCrazyTreeReward& r, F&& f) {
    f("CrazyAward", r.CrazyAward);
    f("CrazyTreeUpdateNum", r.CrazyTreeUpdateNum);
    f("CrazyType", r.CrazyType);
    f("CrazyAwards", r.CrazyAwards);
}

template <class F>
void visitFields(const PushGoodInfo& r, F&& f) {
    f("GoodType", r.GoodType);
    f("GoodNum", r.GoodNum);
}

template <class F>
void visitFields(const DoPrayMammon& r, F&& f) {
    f("RetCode", r.RetCode);
    f("Goods", r.Goods);
    f("CurNum", r.CurNum);
}

template <class F>
void visitFields(const OpenPushBox& r, F&& f) {
    f("RetCode", r.RetCode);
    f("Goods", r.Goods);
}

template <class F>
void visitFields(const MyFareCoinsInfo& r, F&& f) {
    f("Fare", r.Fare);
    f("DayChangeCount", r.DayChangeCount);
}

template <class F>
void visitFields(const SceneRemainFare& r, F&& f) {
    f("SceneID", r.SceneID);
    f("Remain", r.Remain);
    f("Total", r.Total);
    f("Nexttime", r.Nexttime);
}

template <class F>
void visitFields(const SearchGameRemainFare& r, F&& f) {
    f("List", r.List);
}

template <class F>
void visitFields(const StarFareRet& r, F&& f) {
    f("Type", r.Type);
    f("GetFare", r.GetFare);
    f("NowFare", r.NowFare);
}

template <class F>
void visitFields(const tgMyStageList& r, F&& f) {
    f("Id", r.Id);
    f("Status", r.Status);
    f("StarLevel", r.StarLevel);
}

template <class F>
void visitFields(const GetMyStageMsg& r, F&& f) {
    f("StageList", r.StageList);
}

template <class F>
void visitFields(const tgMyTaskkList& r, F&& f) {
    f("TaskID", r.TaskID);
    f("Descr", r.Descr);
    f("Status", r.Status);
    f("StartLevel", r.StartLevel);
}

template <class F>
void visitFields(const GetMyStageInfo& r, F&& f) {
    f("Id", r.Id);
    f("TaskList", r.TaskList);
    f("PlayType", r.PlayType);
    f("ShowAwardButton", r.ShowAwardButton);
}

template <class F>
void visitFields(const myNewTaskkList& r, F&& f) {
    f("TaskID", r.TaskID);
    f("RealityPro", r.RealityPro);
    f("TargetPro", r.TargetPro);
    f("Status", r.Status);
    f("Type", r.Type);
    f("Num", r.Num);
}

template <class F>
void visitFields(const NewMyStageInfo& r, F&& f) {
    f("Id", r.Id);
    f("TaskList", r.TaskList);
    f("PlayType", r.PlayType);
    f("ShowAwardButton", r.ShowAwardButton);
    f("IsFail", r.IsFail);
}

template <class F>
void visitFields(const FinishStage& r, F&& f) {
    f("StageID", r.StageID);
    f("TaskID", r.TaskID);
    f("IsFirst", r.IsFirst);
}

template <class F>
void visitFields(const NotFinishStage& r, F&& f) {
    f("StageID", r.StageID);
    f("TaskID", r.TaskID);
    f("NextTaskID", r.NextTaskID);
    f("NextTaskStarLevel", r.NextTaskStarLevel);
}

template <class F>
void visitFields(const CurrentTaskInfo& r, F&& f) {
    f("TaskID", r.TaskID);
    f("Descr", r.Descr);
}

template <class F>
void visitFields(const UserAward& r, F&& f) {
    f("StageID", r.StageID);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fares", r.Fares);
}

template <class F>
void visitFields(const UserStarLevel& r, F&& f) {
    f("Id", r.Id);
    f("StarLevel", r.StarLevel);
}

template <class F>
void visitFields(const LevelOnceUnlock& r, F&& f) {
    f("Id", r.Id);
    f("StageID", r.StageID);
}

template <class F>
void visitFields(const ContinueWinMsg& r, F&& f) {
    f("Times", r.Times);
    f("ResetTimes", r.ResetTimes);
}

template <class F>
void visitFields(const MySearchCountList& r, F&& f) {
    f("CountIndex", r.CountIndex);
    f("FetchFlag", r.FetchFlag);
}

template <class F>
void visitFields(const MyPetInfoMsg& r, F&& f) {
    f("LevelID", r.LevelID);
    f("Hunger", r.Hunger);
    f("HungerRemainTime", r.HungerRemainTime);
    f("AreaID", r.AreaID);
    f("SearchTime", r.SearchTime);
    f("Status", r.Status);
    f("FeedCoin", r.FeedCoin);
    f("SearchCount", r.SearchCount);
    f("CountList", r.CountList);
    f("NickName", r.NickName);
    f("StatusBit", r.StatusBit);
}

template <class F>
void visitFields(const FirstWeekPackMsgV2& r, F&& f) {
    f("Type", r.Type);
    f("SubType", r.SubType);
    f("Num", r.Num);
    f("Desc", r.Desc);
}

template <class F>
void visitFields(const GetFetchAwards& r, F&& f) {
    f("AreaID", r.AreaID);
    f("AwardCoins", r.AwardCoins);
    f("GGoodsInfos", r.GGoodsInfos);
}

template <class F>
void visitFields(const SearchCountAward& r, F&& f) {
    f("CountIndex", r.CountIndex);
    f("CountAwards", r.CountAwards);
}

template <class F>
void visitFields(const GameMailCount& r, F&& f) {
    f("TypeID", r.TypeID);
    f("Count", r.Count);
}

template <class F>
void visitFields(const GameMailCountMsg& r, F&& f) {
    f("CountInfo", r.CountInfo);
    f("Total", r.Total);
}

template <class F>
void visitFields(const GameMail& r, F&& f) {
    f("Content", r.Content);
    f("TypeID", r.TypeID);
    f("HadRead", r.HadRead);
    f("MailID", r.MailID);
    f("Time", r.Time);
    f("SubTypeID", r.SubTypeID);
}

template <class F>
void visitFields(const GameMailList& r, F&& f) {
    f("Mail", r.Mail);
    f("Empty", r.Empty);
}

template <class F>
void visitFields(const SelfRank& r, F&& f) {
    f("PointsRank", r.PointsRank);
    f("PointsRankUp", r.PointsRankUp);
    f("Titlename", r.Titlename);
    f("Points", r.Points);
    f("Coins", r.Coins);
    f("CoinRank", r.CoinRank);
    f("CoinRankUp", r.CoinRankUp);
    f("VipLv", r.VipLv);
    f("PayCoinRank", r.PayCoinRank);
    f("PayCoinRankUp", r.PayCoinRankUp);
    f("PayCoin", r.PayCoin);
    f("WinCoinRank", r.WinCoinRank);
    f("WinCoinRankUp", r.WinCoinRankUp);
    f("WinCoin", r.WinCoin);
    f("PlayCardCountRank", r.PlayCardCountRank);
    f("PlayCardCountRankUp", r.PlayCardCountRankUp);
    f("PlayCardCount", r.PlayCardCount);
    f("GradeActiveRank", r.GradeActiveRank);
    f("GradeActiveRankUp", r.GradeActiveRankUp);
    f("ActiveVal", r.ActiveVal);
    f("GradeLevel", r.GradeLevel);
    f("PointsRankYday", r.PointsRankYday);
    f("PointsRankUpYday", r.PointsRankUpYday);
    f("TitlenameYday", r.TitlenameYday);
    f("PointsYday", r.PointsYday);
    f("CoinsYday", r.CoinsYday);
    f("CoinRankYday", r.CoinRankYday);
    f("CoinRankUpYday", r.CoinRankUpYday);
    f("VipLvYday", r.VipLvYday);
    f("PayCoinRankYday", r.PayCoinRankYday);
    f("PayCoinRankUpYday", r.PayCoinRankUpYday);
    f("PayCoinYday", r.PayCoinYday);
    f("WinCoinRankYday", r.WinCoinRankYday);
    f("WinCoinRankUpYday", r.WinCoinRankUpYday);
    f("WinCoinYday", r.WinCoinYday);
    f("PlayCardCountRankYday", r.PlayCardCountRankYday);
    f("PlayCardCountRankUpYday", r.PlayCardCountRankUpYday);
    f("PlayCardCountYday", r.PlayCardCountYday);
    f("GradeActiveRankYday", r.GradeActiveRankYday);
    f("GradeActiveRankUpYday", r.GradeActiveRankUpYday);
    f("ActiveValYday", r.ActiveValYday);
    f("GradeLevelYday", r.GradeLevelYday);
    f("MatchPointRank", r.MatchPointRank);
    f("MatchWeekRank", r.MatchWeekRank);
    f("UserGlmoursRank", r.UserGlmoursRank);
    f("GetUserGlmoursVal", r.GetUserGlmoursVal);
    f("UserGlmoursUp", r.UserGlmoursUp);
    f("PayMoneyRank", r.PayMoneyRank);
    f("PayMoneyRankUp", r.PayMoneyRankUp);
    f("PayMoney", r.PayMoney);
}

template <class F>
void visitFields(const TodayStar& r, F&& f) {
    f("NickNameCz", r.NickNameCz);
    f("PicUrlCz", r.PicUrlCz);
    f("CoinCz", r.CoinCz);
    f("PointsCz", r.PointsCz);
    f("WinCz", r.WinCz);
    f("LossCz", r.LossCz);
    f("EqualCz", r.EqualCz);
    f("AchieveIDCz", r.AchieveIDCz);
    f("SexCz", r.SexCz);
    f("UserIDCz", r.UserIDCz);
    f("VipLvCz", r.VipLvCz);
    f("PicUrl2Cz", r.PicUrl2Cz);
    f("ThirdIntExtraCz", r.ThirdIntExtraCz);
    f("OpenIDCz", r.OpenIDCz);
    f("NickNameYq", r.NickNameYq);
    f("PicUrlYq", r.PicUrlYq);
    f("CoinYq", r.CoinYq);
    f("PointsYq", r.PointsYq);
    f("WinYq", r.WinYq);
    f("LossYq", r.LossYq);
    f("EqualYq", r.EqualYq);
    f("AchieveIDYq", r.AchieveIDYq);
    f("SexYq", r.SexYq);
    f("UserIDYq", r.UserIDYq);
    f("VipLvYq", r.VipLvYq);
    f("PicUrl2Yq", r.PicUrl2Yq);
    f("ThirdIntExtraYq", r.ThirdIntExtraYq);
    f("OpenIDYq", r.OpenIDYq);
}

template <class F>
void visitFields(const RankMsg& r, F&& f) {
    f("NickName", r.NickName);
    f("PicUrl", r.PicUrl);
    f("Points", r.Points);
    f("Coin", r.Coin);
    f("Up", r.Up);
    f("UserID", r.UserID);
    f("Win", r.Win);
    f("Loss", r.Loss);
    f("Equal", r.Equal);
    f("AchieveID", r.AchieveID);
    f("Sex", r.Sex);
    f("VipLv", r.VipLv);
    f("Titlename", r.Titlename);
    f("PicUrl2", r.PicUrl2);
    f("ThirdIntExtra", r.ThirdIntExtra);
    f("OpenID", r.OpenID);
}

template <class F>
void visitFields(const RankList& r, F&& f) {
    f("Msg", r.Msg);
    f("MsgYesterday", r.MsgYesterday);
}

template <class F>
void visitFields(const AchieveRankMsg& r, F&& f) {
    f("NickName", r.NickName);
    f("PicUrl", r.PicUrl);
    f("Points", r.Points);
    f("Coin", r.Coin);
    f("Up", r.Up);
    f("UserID", r.UserID);
    f("Win", r.Win);
    f("Loss", r.Loss);
    f("Equal", r.Equal);
    f("AchieveID", r.AchieveID);
    f("Sex", r.Sex);
    f("VipLv", r.VipLv);
    f("PicUrl2", r.PicUrl2);
    f("ThirdIntExtra", r.ThirdIntExtra);
}

template <class F>
void visitFields(const AchieveRankList& r, F&& f) {
    f("Msg", r.Msg);
}

template <class F>
void visitFields(const PlayCardCountRankMsg& r, F&& f) {
    f("Nickname", r.Nickname);
    f("PlayCardCount", r.PlayCardCount);
    f("Up", r.Up);
    f("UserID", r.UserID);
}

template <class F>
void visitFields(const PlayCardCountRankList& r, F&& f) {
    f("MsgToday", r.MsgToday);
    f("MsgYesterday", r.MsgYesterday);
}

template <class F>
void visitFields(const GradeActiveRankMsg& r, F&& f) {
    f("Nickname", r.Nickname);
    f("GradeLevel", r.GradeLevel);
    f("ActiveVal", r.ActiveVal);
    f("Up", r.Up);
    f("UserID", r.UserID);
}

template <class F>
void visitFields(const GradeActiveRankList& r, F&& f) {
    f("MsgToday", r.MsgToday);
    f("MsgYesterday", r.MsgYesterday);
}

template <class F>
void visitFields(const PayCoinRankMsg& r, F&& f) {
    f("Nickname", r.Nickname);
    f("PayCoin", r.PayCoin);
    f("Up", r.Up);
    f("UserID", r.UserID);
    f("PicUrl", r.PicUrl);
    f("PicUrl2", r.PicUrl2);
    f("ThirdIntExtra", r.ThirdIntExtra);
}

template <class F>
void visitFields(const PayCoinRankAwardConfig& r, F&& f) {
    f("Rank", r.Rank);
    f("AwardPercent", r.AwardPercent);
}

template <class F>
void visitFields(const PayCoinRankList& r, F&& f) {
    f("MsgToday", r.MsgToday);
    f("MsgYesterday", r.MsgYesterday);
    f("MsgAwardCfg", r.MsgAwardCfg);
}

template <class F>
void visitFields(const WinCoinRankMsg& r, F&& f) {
    f("Nickname", r.Nickname);
    f("WinCoin", r.WinCoin);
    f("Up", r.Up);
    f("UserID", r.UserID);
}

template <class F>
void visitFields(const WinCoinRankList& r, F&& f) {
    f("MsgToday", r.MsgToday);
    f("MsgYesterday", r.MsgYesterday);
}

template <class F>
void visitFields(const MatchRankMsg& r, F&& f) {
    f("Userid", r.Userid);
    f("Nickname", r.Nickname);
    f("Matchpoints", r.Matchpoints);
    f("Gradename", r.Gradename);
    f("Up", r.Up);
}

template <class F>
void visitFields(const MatchPointsRankList& r, F&& f) {
    f("MyMatchPoints", r.MyMatchPoints);
    f("MyMatchRank", r.MyMatchRank);
    f("List", r.List);
}

template <class F>
void visitFields(const GlamourVal& r, F&& f) {
    f("UserID", r.UserID);
    f("NickName", r.NickName);
    f("PicUrl", r.PicUrl);
    f("UserGlamourVal", r.UserGlamourVal);
    f("Up", r.Up);
    f("PicUrl2", r.PicUrl2);
    f("ThirdIntExtra", r.ThirdIntExtra);
    f("VipLv", r.VipLv);
    f("OnLineFlag", r.OnLineFlag);
}

template <class F>
void visitFields(const GlamourValList& r, F&& f) {
    f("UserGlamourMsg", r.UserGlamourMsg);
}

template <class F>
void visitFields(const PetFetchNumInfo& r, F&& f) {
    f("Nickname", r.Nickname);
    f("PetLevel", r.PetLevel);
    f("FetchNum", r.FetchNum);
    f("FetchDesc", r.FetchDesc);
    f("PicUrl", r.PicUrl);
    f("PicUrl2", r.PicUrl2);
    f("ThirdIntExtra", r.ThirdIntExtra);
    f("VipLv", r.VipLv);
}

template <class F>
void visitFields(const PetFetchRankList& r, F&& f) {
    f("UserPetFetchList", r.UserPetFetchList);
}

template <class F>
void visitFields(const GameFriendsInfo& r, F&& f) {
    f("UserID", r.UserID);
    f("Coin", r.Coin);
    f("Win", r.Win);
    f("OpenID", r.OpenID);
    f("PicUrl", r.PicUrl);
    f("PicUrl2", r.PicUrl2);
    f("NextGivingTime", r.NextGivingTime);
    f("VipLv", r.VipLv);
    f("NickName", r.NickName);
}

template <class F>
void visitFields(const GameFriends& r, F&& f) {
    f("MyFriendInfo", r.MyFriendInfo);
}

template <class F>
void visitFields(const GameFriendGiving& r, F&& f) {
    f("ToUserID", r.ToUserID);
    f("GivingCoin", r.GivingCoin);
    f("NextGivingTimeCfg", r.NextGivingTimeCfg);
    f("NotifyType", r.NotifyType);
}

template <class F>
void visitFields(const RankAwardInfo& r, F&& f) {
    f("CanGet", r.CanGet);
    f("RankAward", r.RankAward);
    f("RankType", r.RankType);
}

template <class F>
void visitFields(const QueryRankAward& r, F&& f) {
    f("RankAwardMsg", r.RankAwardMsg);
}

template <class F>
void visitFields(const GetRankAwark& r, F&& f) {
    f("RankAward", r.RankAward);
    f("RankType", r.RankType);
}

template <class F>
void visitFields(const MatchInfoStru& r, F&& f) {
    f("GameID", r.GameID);
    f("MatchID", r.MatchID);
    f("ServerID", r.ServerID);
    f("SceneID", r.SceneID);
    f("TimeStart", r.TimeStart);
    f("TimeEnd", r.TimeEnd);
    f("NumApply", r.NumApply);
}

template <class F>
void visitFields(const MyApplyMatchInfo& r, F&& f) {
    f("RegList", r.RegList);
}

template <class F>
void visitFields(const MatchStart& r, F&& f) {
    f("MatchInfo", r.MatchInfo);
}

template <class F>
void visitFields(const UserMatchInfoStru& r, F&& f) {
    f("MatchID", r.MatchID);
    f("PlayTime", r.PlayTime);
    f("BestRank", r.BestRank);
    f("WinCount", r.WinCount);
    f("WinPlayer", r.WinPlayer);
}

template <class F>
void visitFields(const MatchPlayerStru& r, F&& f) {
    f("UserID", r.UserID);
    f("NickName", r.NickName);
    f("Sex", r.Sex);
    f("Coin", r.Coin);
    f("Point", r.Point);
    f("Rank", r.Rank);
    f("Status", r.Status);
}

template <class F>
void visitFields(const MatchPlayerList& r, F&& f) {
    f("MatchID", r.MatchID);
    f("StartIndex", r.StartIndex);
    f("EndIndex", r.EndIndex);
    f("TotalPlayerNum", r.TotalPlayerNum);
    f("PlayList", r.PlayList);
}

template <class F>
void visitFields(const UserMatchResultStru& r, F&& f) {
    f("UserID", r.UserID);
    f("NickName", r.NickName);
    f("Rank", r.Rank);
    f("Score", r.Score);
    f("PicUrl", r.PicUrl);
}

template <class F>
void visitFields(const MyMatchResult& r, F&& f) {
    f("Result", r.Result);
    f("Isrise", r.Isrise);
}

template <class F>
void visitFields(const MatchResultList& r, F&& f) {
    f("GameID", r.GameID);
    f("MatchID", r.MatchID);
    f("MyResults", r.MyResults);
    f("UserResults", r.UserResults);
}

template <class F>
void visitFields(const MatchRewardCfgStru& r, F&& f) {
    f("RankTo", r.RankTo);
    f("Info", r.Info);
}

template <class F>
void visitFields(const MatchCfgStruct& r, F&& f) {
    f("MatchID", r.MatchID);
    f("ServerID", r.ServerID);
    f("SceneID", r.SceneID);
    f("MinPlayer", r.MinPlayer);
    f("MaxPlayer", r.MaxPlayer);
    f("ApllyCoin", r.ApllyCoin);
    f("EnterCoinLower", r.EnterCoinLower);
    f("EnterCoinUpper", r.EnterCoinUpper);
    f("RewardArr", r.RewardArr);
    f("Desc", r.Desc);
}

template <class F>
void visitFields(const MatchCfgArr& r, F&& f) {
    f("MatchCfgList", r.MatchCfgList);
}

template <class F>
void visitFields(const UserCurMatchInfo& r, F&& f) {
    f("UserID", r.UserID);
    f("NickName", r.NickName);
    f("Rank", r.Rank);
    f("Score", r.Score);
    f("Turnscore", r.Turnscore);
    f("IsOut", r.IsOut);
    f("Status", r.Status);
}

template <class F>
void visitFields(const UserCurMatch& r, F&& f) {
    f("Curturn", r.Curturn);
    f("Curpockround", r.Curpockround);
    f("Maxpockround", r.Maxpockround);
    f("UserMatchInfo", r.UserMatchInfo);
    f("MatchPeriod", r.MatchPeriod);
    f("CurOutNum", r.CurOutNum);
    f("MatchID", r.MatchID);
    f("CurTrunLiveNum", r.CurTrunLiveNum);
    f("CurTurnJoinNum", r.CurTurnJoinNum);
}

template <class F>
void visitFields(const TurnRemain& r, F&& f) {
    f("GameID", r.GameID);
    f("MatchID", r.MatchID);
    f("RemainTable", r.RemainTable);
    f("IsFinal", r.IsFinal);
    f("TableList", r.TableList);
}

template <class F>
void visitFields(const UserCurRankInfo& r, F&& f) {
    f("AliveSum", r.AliveSum);
    f("UserMatchInfo", r.UserMatchInfo);
}

template <class F>
void visitFields(const FixedMatchToCancel& r, F&& f) {
    f("MatchID", r.MatchID);
    f("RemainSum", r.RemainSum);
    f("MinCfgSum", r.MinCfgSum);
}

template <class F>
void visitFields(const FixedMatchNotifyBefore& r, F&& f) {
    f("MatchID", r.MatchID);
    f("Sec", r.Sec);
}

template <class F>
void visitFields(const GameStartToNotify& r, F&& f) {
    f("MatchID", r.MatchID);
    f("CurrentParam", r.CurrentParam);
    f("TipCoin", r.TipCoin);
    f("OutPoint", r.OutPoint);
    f("DeTipCoin", r.DeTipCoin);
}

template <class F>
void visitFields(const NotifyUserToPay& r, F&& f) {
    f("MatchID", r.MatchID);
    f("RemainSec", r.RemainSec);
}

template <class F>
void visitFields(const GsTableCfg& r, F&& f) {
    f("TypeID", r.TypeID);
    f("PlayerNumUpper", r.PlayerNumUpper);
    f("PlayerNumLower", r.PlayerNumLower);
    f("EnterCoinUpper", r.EnterCoinUpper);
    f("EnterCoinLower", r.EnterCoinLower);
    f("SitDownCoinUpper", r.SitDownCoinUpper);
    f("SitDownCoinLower", r.SitDownCoinLower);
    f("PlayCoinUpper", r.PlayCoinUpper);
    f("PlayCoinLower", r.PlayCoinLower);
    f("TipCoin", r.TipCoin);
    f("Blind", r.Blind);
    f("Extra", r.Extra);
}

template <class F>
void visitFields(const GsTimeGivingCfg& r, F&& f) {
    f("TypeID", r.TypeID);
    f("Seconds", r.Seconds);
    f("Coins", r.Coins);
}

template <class F>
void visitFields(const GsProtectCfg& r, F&& f) {
    f("TriggerCoin", r.TriggerCoin);
    f("Coins", r.Coins);
    f("FixedCount", r.FixedCount);
    f("ExtraCount", r.ExtraCount);
    f("ExtraPlay", r.ExtraPlay);
    f("DelayTimes", r.DelayTimes);
    f("VipDelayTimes", r.VipDelayTimes);
}

template <class F>
void visitFields(const FirstWeekPackage& r, F&& f) {
    f("Type", r.Type);
    f("SubType", r.SubType);
    f("Num", r.Num);
    f("Desc", r.Desc);
}

template <class F>
void visitFields(const GsNew7DayCfg& r, F&& f) {
    f("Day", r.Day);
    f("Coins", r.Coins);
    f("Fare", r.Fare);
    f("GameGold", r.GameGold);
    f("Package", r.Package);
}

template <class F>
void visitFields(const GsPlayTaskCfg& r, F&& f) {
    f("SceneID", r.SceneID);
    f("TaskID", r.TaskID);
    f("PlayCount", r.PlayCount);
    f("Coins", r.Coins);
    f("Fare", r.Fare);
    f("NextTaskID", r.NextTaskID);
    f("NextPlayCount", r.NextPlayCount);
    f("GameGold", r.GameGold);
}

template <class F>
void visitFields(const GsPokerTaskCfg& r, F&& f) {
    f("SceneID", r.SceneID);
    f("TaskID", r.TaskID);
    f("TaskType", r.TaskType);
    f("Name", r.Name);
    f("Desc", r.Desc);
    f("Rate", r.Rate);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fare", r.Fare);
    f("Config", r.Config);
}

template <class F>
void visitFields(const GsContinueLoginCfg& r, F&& f) {
    f("AttDay", r.AttDay);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fare", r.Fare);
    f("VipCoins", r.VipCoins);
    f("VipPoints", r.VipPoints);
    f("VipFare", r.VipFare);
    f("GameGold", r.GameGold);
    f("VipGameGold", r.VipGameGold);
    f("Package", r.Package);
}

template <class F>
void visitFields(const GsGameAchieveCfg& r, F&& f) {
    f("Id", r.Id);
    f("AchieveType", r.AchieveType);
    f("AchieveSubType", r.AchieveSubType);
    f("ShowType", r.ShowType);
    f("Name", r.Name);
    f("Desc", r.Desc);
    f("Neednum", r.Neednum);
    f("Depends", r.Depends);
    f("IsAutoAward", r.IsAutoAward);
    f("Picid", r.Picid);
    f("Coins", r.Coins);
    f("Points", r.Points);
    f("Fares", r.Fares);
    f("Itemid", r.Itemid);
}

template <class F>
void visitFields(const GsTitleNameMsg& r, F&& f) {
    f("TitleLevel", r.TitleLevel);
    f("TitleName", r.TitleName);
    f("TitlePoints", r.TitlePoints);
}

template <class F>
void visitFields(const GsActiveGradeMsg& r, F&& f) {
    f("ActiveLevel", r.ActiveLevel);
    f("ActiveVal", r.ActiveVal);
    f("ActiveAward", r.ActiveAward);
    f("ActiveName", r.ActiveName);
}

template <class F>
void visitFields(const GsMatchGradeMsg& r, F&& f) {
    f("Level", r.Level);
    f("Minpoints", r.Minpoints);
    f("Name", r.Name);
}

template <class F>
void visitFields(const ContinueWinmsgList& r, F&& f) {
    f("Times", r.Times);
    f("Coin", r.Coin);
    f("Point", r.Point);
    f("Fare", r.Fare);
}

template <class F>
void visitFields(const PayAwardmsgList& r, F&& f) {
    f("PayID", r.PayID);
    f("PayNum", r.PayNum);
    f("IsFirstPay", r.IsFirstPay);
    f("Coin", r.Coin);
    f("Point", r.Point);
    f("Fares", r.Fares);
    f("GameGold", r.GameGold);
    f("Package", r.Package);
}

template <class F>
void visitFields(const GsPublicTaskGivingMsg& r, F&& f) {
    f("SceneID", r.SceneID);
    f("Coins", r.Coins);
    f("Fare", r.Fare);
}

template <class F>
void visitFields(const Level_Award& r, F&& f) {
    f("Type", r.Type);
    f("Num", r.Num);
}

template <class F>
void visitFields(const Level_TaskList& r, F&& f) {
    f("TaskID", r.TaskID);
    f("Descr", r.Descr);
    f("StarLevel", r.StarLevel);
    f("NextTaskID", r.NextTaskID);
    f("Coin", r.Coin);
    f("Point", r.Point);
    f("Fare", r.Fare);
    f("Limits", r.Limits);
    f("Targets", r.Targets);
}

template <class F>
void visitFields(const Level_StageList& r, F&& f) {
    f("Id", r.Id);
    f("StageID", r.StageID);
    f("Type", r.Type);
    f("Name", r.Name);
    f("IsAutoAward", r.IsAutoAward);
    f("Award", r.Award);
    f("NextMainID", r.NextMainID);
    f("NextBranchID", r.NextBranchID);
    f("MapID", r.MapID);
    f("TaskList", r.TaskList);
    f("TaskAwardDesc", r.TaskAwardDesc);
}

template <class F>
void visitFields(const GsPerNumInfo& r, F&& f) {
    f("Num", r.Num);
    f("Consume", r.Consume);
}

template <class F>
void visitFields(const GsGiftList& r, F&& f) {
    f("Id", r.Id);
    f("Name", r.Name);
    f("Coin", r.Coin);
    f("Point", r.Point);
    f("Fare", r.Fare);
}

template <class F>
void visitFields(const GsGameCfg& r, F&& f) {
    f("GameID", r.GameID);
    f("ServerID", r.ServerID);
    f("TtList", r.TtList);
    f("PtgList", r.PtgList);
    f("BgCfg", r.BgCfg);
    f("FwList", r.FwList);
    f("PtList", r.PtList);
    f("GptList", r.GptList);
    f("DaList", r.DaList);
    f("AchieveList", r.AchieveList);
    f("TitleList", r.TitleList);
    f("GradeList", r.GradeList);
    f("MatchPGradeList", r.MatchPGradeList);
    f("ContinueWinList", r.ContinueWinList);
    f("PAwardList", r.PAwardList);
    f("PlayCount", r.PlayCount);
    f("VipPlayCount", r.VipPlayCount);
    f("TaskGiving", r.TaskGiving);
    f("StageList", r.StageList);
    f("DayMaxNum", r.DayMaxNum);
    f("LowUserCoin", r.LowUserCoin);
    f("CurNum", r.CurNum);
    f("PerInfos", r.PerInfos);
    f("GiftList", r.GiftList);
}

template <class F>
void visitFields(const ModulePropList& r, F&& f) {
    f("GameID", r.GameID);
    f("ModuleID", r.ModuleID);
    f("ModuleDesc", r.ModuleDesc);
    f("Config", r.Config);
}

template <class F>
void visitFields(const GsPetList& r, F&& f) {
    f("LevelID", r.LevelID);
    f("NeedGoods", r.NeedGoods);
    f("NextLevelID", r.NextLevelID);
}

template <class F>
void visitFields(const GsPetAreaFixAward& r, F&& f) {
    f("LevelID", r.LevelID);
    f("Coins", r.Coins);
}

template <class F>
void visitFields(const GsPetAreaList& r, F&& f) {
    f("AreaID", r.AreaID);
    f("HungerUse", r.HungerUse);
    f("AreaTime", r.AreaTime);
    f("MinLevel", r.MinLevel);
    f("PetAreaFixAwardList", r.PetAreaFixAwardList);
    f("RandomAwards", r.RandomAwards);
    f("AreaName", r.AreaName);
}

template <class F>
void visitFields(const GsPetFindTimeAwardList& r, F&& f) {
    f("Times", r.Times);
    f("Awards", r.Awards);
}

template <class F>
void visitFields(const GsExchangeGoods& r, F&& f) {
    f("NeedGoods", r.NeedGoods);
}

template <class F>
void visitFields(const GsPetCfg& r, F&& f) {
    f("PetList", r.PetList);
    f("HungerResetTime", r.HungerResetTime);
    f("PetAreaList", r.PetAreaList);
    f("PetSeTimesAwardList", r.PetSeTimesAwardList);
    f("NeedFare", r.NeedFare);
    f("ExchageGoods", r.ExchageGoods);
}

template <class F>
void visitFields(const GsNewGameCfg& r, F&& f) {
    f("GameID", r.GameID);
    f("ServerID", r.ServerID);
    f("ModulePropList", r.ModulePropList);
    f("PetCfg", r.PetCfg);
}

}  // namespace record_text
