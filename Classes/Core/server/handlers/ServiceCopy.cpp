/*
 * Fills the records for tasks, sign-in gifts, achievements, items, payments, money trees, stages
 * and pets. Single fields are assigned and repeated ones go through copyList, so a second call on
 * the same record replaces its numbers and texts but lengthens its lists. No overload here calls
 * another by name: rows are reached through copyList, which picks the overload by element type.
 * Nothing is validated, so return codes, flags and counts arrive as sent and the reader of the
 * record must judge them. The generated headers are needed because the accessors require complete
 * message classes.
 */
#include "RecordCopy.h"

#include "Achieve.pb.h"
#include "ContinueWin.pb.h"
#include "DailyAtt.pb.h"
#include "DailyGiving.pb.h"
#include "First7DayGiving.pb.h"
#include "GameItem.pb.h"
#include "Gift.pb.h"
#include "Goods.pb.h"
#include "MoneyTreeFruit.pb.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "PrayMammonProto.pb.h"
#include "Rsp_DiamodExchange.pb.h"
#include "Rsp_FinishTask.pb.h"
#include "Rsp_FirstPay.pb.h"
#include "Rsp_GetMyTask.pb.h"
#include "Rsp_Stage.pb.h"
#include "User.pb.h"
#include "VipAct.pb.h"
#include "WinFare.pb.h"

// The pattern for the whole file is one line per field. Nothing reports a forgotten line at
// compile time: if the message and the record both gain a member and no assignment is added, the
// record's member silently keeps the value it had before the call.
void copyRecord(const proto::Rsp_GetMyTaskMsg& m, QueryMyTask& r) {
    r.PlayCount = m.playcount();
    r.PlayCounter = m.playcounter();
    r.GivingCoin = m.givingcoin();
    r.GivingFare = m.givingfare();
    r.GivingGold = m.givinggold();
}

void copyRecord(const proto::Rsp_FinishTaskMsg& m, FinishMyTask& r) {
    r.PlayCount = m.playcount();
    r.GivingCoin = m.givingcoin();
    r.SceneID = m.sceneid();
    r.Fare = m.fare();
    r.GivingGold = m.givinggold();
}

void copyRecord(const proto::Ans_DailyGiving& m, DailyGiving& r) {
    r.Remain = m.remain();
    r.Total = m.total();
    r.PerGiveCoin = m.pergivecoin();
    r.LastBankrupTime = m.lastbankruptime();
    r.BankrupVerFlag = m.bankrupverflag();
}

void copyRecord(const tutorial::Ans_GetDailyAttStatus& m, KeepLogin& r) {
    r.CanGet = m.canget();
    r.MaxKeep = m.maxkeep();
    r.CurKeep = m.curkeep();
    r.Att = m.att();
    // No field of the message feeds Spare, so it gets a fixed value. Without this line a record
    // that the caller left uninitialised would carry an arbitrary number here.
    r.Spare = 0;
}

void copyRecord(const act::RowMsg& m, NewSevenDay& r) {
    r.Day = m.day();
    r.Giving = m.giving();
    r.State = m.state();
    r.Fare = m.fare();
    r.GivingGold = m.givinggold();
}

void copyRecord(const act::QueryMsg& m, NewSevenQuery& r) {
    copyList(m.row(), r.Row);
    // Disabled does not suppress the rows: a message with the flag set and seven rows yields both,
    // and the reader has to look at the flag.
    r.Disabled = m.disabled();
}

void copyRecord(const act::GetMsg& m, NewSevenGive& r) {
    r.Day = m.day();
    r.Giving = m.giving();
    r.Fare = m.fare();
    r.GivingGold = m.givinggold();
}

void copyRecord(const tutorial::AchieveRow& m, AchieveItem& r) {
    r.Type = m.type();
    r.Id = m.id();
    r.Count = m.count();
    r.Counter = m.counter();
    r.LastUpdateTime = m.lastupdatetime();
    r.Status = m.status();
}

void copyRecord(const tutorial::Rsp_AchieveList& m, AchieveList& r) {
    copyList(m.rows(), r.Rows);
    r.UserID = m.userid();
    // Daily rows are kept in a list of their own and not added to Rows. A message with 5 rows and
    // 2 daily rows gives lists of 5 and 2, each in message order.
    copyList(m.dailyrows(), r.Dailyrows);
}

void copyRecord(const tutorial::Rsp_AchieveCompleted& m, AchieveComplete& r) {
    r.Id = m.id();
    r.LastUpdateTime = m.lastupdatetime();
    r.Status = m.status();
}

void copyRecord(const tutorial::Rsp_GetAchieveAward& m, GetAchieveAwardMsg& r) {
    r.Id = m.id();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fare = m.fare();
}

void copyRecord(const tutorial::ItemInfo& m, PropItemInfo& r) {
    r.ItemID = m.itemid();
    r.Type = m.type();
    r.Amount = m.amount();
}

void copyRecord(const tutorial::Ans_ItemList& m, PropItemList& r) {
    copyList(m.list(), r.List);
}

void copyRecord(const tutorial::Ans_UpdateItem& m, PropUpdateItem& r) {
    copyList(m.list(), r.List);
}

void copyRecord(const tutorial::GoodsInfo& m, PropGoodsInfo& r) {
    r.Type = m.type();
    r.Subtype = m.subtype();
    r.Amount = m.amount();
    // The text is assigned in full and is not checked for length or content.
    r.Desc = m.desc();
}

void copyRecord(const tutorial::Ans_UseItem& m, UsePropItem& r) {
    r.ItemID = m.itemid();
    // The goods are appended whatever the item is. A message without goods leaves the list as it
    // was, with just ItemID set.
    copyList(m.goods(), r.Goods);
}

void copyRecord(const tutorial::Ans_SaleItem& m, PropSaleItem& r) {
    r.ItemID = m.itemid();
}

void copyRecord(const tutorial::ItemEffectInfo& m, PropItemEffect& r) {
    r.EffectID = m.effectid();
    r.SubEffect = m.subeffect();
    r.ExpireTime = m.expiretime();
}

void copyRecord(const tutorial::Ans_ItemEffectList& m, PropItemEffectList& r) {
    copyList(m.list(), r.List);
}

void copyRecord(const tutorial::Ans_BuyItem& m, PropBuyItem& r) {
    r.ItemID = m.itemid();
    r.BuyCount = m.buycount();
    r.CurCount = m.curcount();
}

void copyRecord(const tutorial::HadBoughtItem& m, BoughtItems& r) {
    r.ItemID = m.itemid();
    r.BoughtNum = m.boughtnum();
    r.BoughtTime = m.boughttime();
}

void copyRecord(const tutorial::Ans_HadBoughtItems& m, HadBoughtItems& r) {
    copyList(m.list(), r.List);
}

void copyRecord(const tutorial::Ans_QueryTimelimitGoodsList& m, ReqTimeLimitGoodsList& r) {
    copyList(m.list(), r.List);
}

void copyRecord(const tutorial::Ans_GetTimelimitGoods& m, GetTimeLimitGoodsList& r) {
    copyList(m.goods(), r.Goods);
}

void copyRecord(const tutorial::Ans_LimitItem& m, LimitItem& r) {
    // The element type of showitems() decides which copyList runs, so changing that field in the
    // schema can switch the overload without any edit here.
    copyList(m.showitems(), r.ShowItems);
}

void copyRecord(const proto::MyGiftList& m, GiftMsg& r) {
    r.Id = m.id();
    r.SendNum = m.sendnum();
    r.ReceiveNum = m.receivenum();
    r.RemainNum = m.remainnum();
}

void copyRecord(const proto::Rsp_GetMyGiftMsg& m, MyGiftInfo& r) {
    copyList(m.mygiftlist(), r.MyGiftList);
}

void copyRecord(const proto::Rsp_GetMyFirstPayMsg& m, GetMyFirstPayMsg& r) {
    r.TimeType = m.timetype();
    // The three flags are copied independently. Nothing here makes them exclude one another, so a
    // reader must allow for several being set at once.
    r.CanFirstPay = m.canfirstpay();
    r.CanClickGiving = m.canclickgiving();
    r.CanAutoGiving = m.canautogiving();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fares = m.fares();
}

void copyRecord(const proto::PayMsg& m, UserPayMsg& r) {
    r.PayID = m.payid();
    r.FetchFlag = m.fetchflag();
}

void copyRecord(const proto::Rsp_GetMyPayAwardMsg& m, GetMyPayAwardMsg& r) {
    // PaySum comes from its own field and is not added up from the list below, so it can be
    // non-zero while PayAward is empty.
    r.PaySum = m.paysum();
    copyList(m.payaward(), r.PayAward);
}

void copyRecord(const proto::Rsp_DoMyPayAwardMsg& m, DoMyPayAwardMsg& r) {
    r.PayID = m.payid();
    r.Coin = m.coin();
    r.Point = m.point();
    r.Fares = m.fares();
    r.GameGold = m.gamegold();
}

void copyRecord(const proto::rsp_GetMyDiamodMsg& m, ExchangeCoins& r) {
    r.ExchangeNum = m.exchangenum();
    r.Coins = m.coins();
}

void copyRecord(const act::Ans_QueryVipDailyGiving& m, ReqVipGiving& r) {
    r.CanGet = m.canget();
    r.GivingCoin = m.givingcoin();
}

void copyRecord(const act::Ans_GetVipDailyGiving& m, GetVipGiving& r) {
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fare = m.fare();
}

void copyRecord(const test::Ans_QueryActiveGradeGiving& m, QueryGradeGiving& r) {
    r.CanGet = m.canget();
    r.CurActiveGrade = m.curactivegrade();
    r.CurGradeAward = m.curgradeaward();
    r.NextActiveGrade = m.nextactivegrade();
    r.DisActiveVal = m.disactiveval();
    r.NextActiveAwrad = m.nextactiveawrad();
}

void copyRecord(const test::Ans_GetActiveGradeGiving& m, GetGradeGiving& r) {
    r.Coins = m.coins();
}

void copyRecord(const proto::Ans_QueryMoneyTreeFruitMsg& m, MoneyTree& r) {
    r.FruitNum = m.fruitnum();
    r.FruitCoin = m.fruitcoin();
    r.RemainTime = m.remaintime();
    r.MoneyTreeIExist = m.moneytreeiexist();
    r.VipFruitCoin = m.vipfruitcoin();
    r.PayMoney = m.paymoney();
    r.MoneyTreeLevel = m.moneytreelevel();
    r.CurPlayCountCoin = m.curplaycountcoin();
    r.CurPlayCount = m.curplaycount();
    // Generated accessors are all lower case, so word boundaries are lost: displaycount() is the
    // source of DisPlayCount. Match such names letter by letter when adding a line.
    r.DisPlayCount = m.displaycount();
    r.NextPlayCountCoin = m.nextplaycountcoin();
}

void copyRecord(const proto::FruitList& m, Treefruit& r) {
    r.FruitId = m.fruitid();
    r.FruitCoin = m.fruitcoin();
    r.ExateCoin = m.exatecoin();
    r.AwardCoin = m.awardcoin();
    r.IsVip = m.isvip();
}

void copyRecord(const proto::Ans_GetMoneyTreeFruitAward& m, TreefruitList& r) {
    copyList(m.fruitlist(), r.FruitList);
    r.AwardFare = m.awardfare();
}

void copyRecord(const proto::CrazyMoneyTreeAward& m, TreeAward& r) {
    r.AwardMsg = m.awardmsg();
}

void copyRecord(const proto::Ans_QueryCrazyMoneyTreeMsg& m, CrazyTreeInfo& r) {
    r.TodayPlayCount = m.todayplaycount();
    r.CrazyTreeNum = m.crazytreenum();
    copyList(m.crazyawards(), r.CrazyAwards);
}

void copyRecord(const proto::Ans_GetCrazyMoneyTreeAwardMsg& m, GetCrazyTreeReward& r) {
    // One letter separates crazyaward(), a single value assigned here, from crazyawards(), the
    // repeated field appended below.
    r.CrazyAward = m.crazyaward();
    r.CrazyTreeUpdateNum = m.crazytreeupdatenum();
    r.CrazyType = m.crazytype();
    copyList(m.crazyawards(), r.CrazyAwards);
}

void copyRecord(const proto::GoodInfo& m, PushGoodInfo& r) {
    r.GoodType = m.goodtype();
    r.GoodNum = m.goodnum();
}

void copyRecord(const proto::Rsp_DoPrayMammon& m, DoPrayMammon& r) {
    // The code is stored without being looked at, and the goods are copied whatever it says.
    // Callers must test RetCode themselves before they use Goods or CurNum.
    r.RetCode = m.retcode();
    copyList(m.goods(), r.Goods);
    r.CurNum = m.curnum();
}

void copyRecord(const proto::Rsp_OpenPushBox& m, OpenPushBox& r) {
    r.RetCode = m.retcode();
    copyList(m.goods(), r.Goods);
}

void copyRecord(const tutorial::Ans_SearchMyFare& m, MyFareCoinsInfo& r) {
    r.Fare = m.fare();
    r.DayChangeCount = m.daychangecount();
}

void copyRecord(const tutorial::GameRemainFare& m, SceneRemainFare& r) {
    r.SceneID = m.sceneid();
    r.Remain = m.remain();
    r.Total = m.total();
    r.Nexttime = m.nexttime();
}

void copyRecord(const tutorial::Ans_SearchGameRemainFare& m, SearchGameRemainFare& r) {
    copyList(m.list(), r.List);
}

void copyRecord(const tutorial::Ans_GetStarFare& m, StarFareRet& r) {
    r.Type = m.type();
    r.GetFare = m.getfare();
    r.NowFare = m.nowfare();
}

void copyRecord(const proto::MyStageList& m, tgMyStageList& r) {
    r.Id = m.id();
    r.Status = m.status();
    r.StarLevel = m.starlevel();
}

void copyRecord(const proto::Rsp_GetMyStageMsg& m, GetMyStageMsg& r) {
    copyList(m.stagelist(), r.StageList);
}

void copyRecord(const proto::MyTaskkList& m, tgMyTaskkList& r) {
    r.TaskID = m.taskid();
    r.Descr = m.descr();
    r.Status = m.status();
    r.StartLevel = m.startlevel();
}

void copyRecord(const proto::Rsp_GetMyStageInfo& m, GetMyStageInfo& r) {
    r.Id = m.id();
    copyList(m.tasklist(), r.TaskList);
    r.PlayType = m.playtype();
    r.ShowAwardButton = m.showawardbutton();
}

void copyRecord(const proto::MyNewTaskkList& m, myNewTaskkList& r) {
    r.TaskID = m.taskid();
    // RealityPro, TargetPro and Num are the values in this file that are cut from 64 to 32 bits.
    // 4294967301 becomes 5 and 3000000000 becomes -1294967296, while a small negative such as -5
    // stays -5. Comparing progress with target is therefore meaningful only while both fit an int.
    r.RealityPro = lowBits(m.realitypro());
    r.TargetPro = lowBits(m.targetpro());
    r.Status = m.status();
    // The nested task is flattened into this record. If the message has no mytask, the accessor
    // returns the default instance and not a null, so Type and Num simply get their defaults and
    // no presence check is needed.
    r.Type = m.mytask().type();
    r.Num = lowBits(m.mytask().num());
}

void copyRecord(const proto::Rsp_NewGetMyStageInfo& m, NewMyStageInfo& r) {
    r.Id = m.id();
    copyList(m.tasklist(), r.TaskList);
    r.PlayType = m.playtype();
    r.ShowAwardButton = m.showawardbutton();
    // Apart from this flag the steps are those of GetMyStageInfo. The task rows differ, though:
    // their element type leads copyList to another overload.
    r.IsFail = m.isfail();
}

void copyRecord(const proto::Rsp_FinishStage& m, FinishStage& r) {
    r.StageID = m.stageid();
    r.TaskID = m.taskid();
    r.IsFirst = m.isfirst();
}

void copyRecord(const proto::Rsp_NotFinishStage& m, NotFinishStage& r) {
    r.StageID = m.stageid();
    r.TaskID = m.taskid();
    r.NextTaskID = m.nexttaskid();
    r.NextTaskStarLevel = m.nexttaskstarlevel();
}

void copyRecord(const proto::Rsp_CurrentTaskInfo& m, CurrentTaskInfo& r) {
    r.TaskID = m.taskid();
    r.Descr = m.descr();
}

void copyRecord(const proto::Rsp_UserAward& m, UserAward& r) {
    r.StageID = m.stageid();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fares = m.fares();
}

void copyRecord(const proto::Rsp_UserStarLevel& m, UserStarLevel& r) {
    r.Id = m.id();
    r.StarLevel = m.starlevel();
}

void copyRecord(const proto::Rsp_OneKeyUnChain& m, LevelOnceUnlock& r) {
    // Id is a list here, whereas the other records in this file hold a single Id, hence copyList
    // in place of an assignment.
    copyList(m.id(), r.Id);
    copyList(m.stageid(), r.StageID);
}

void copyRecord(const proto::Rsp_SendMyContinueWinPlaySettleMsg& m, ContinueWinMsg& r) {
    r.Times = m.times();
    r.ResetTimes = m.resettimes();
}

void copyRecord(const proto::SearchCountList& m, MySearchCountList& r) {
    r.CountIndex = m.countindex();
    r.FetchFlag = m.fetchflag();
}

void copyRecord(const proto::Rsp_MyPetMsg& m, MyPetInfoMsg& r) {
    r.LevelID = m.levelid();
    r.Hunger = m.hunger();
    r.HungerRemainTime = m.hungerremaintime();
    r.AreaID = m.areaid();
    r.SearchTime = m.searchtime();
    r.Status = m.status();
    r.FeedCoin = m.feedcoin();
    // SearchCount is the message's own number, not the length of CountList, and the two are not
    // checked against each other.
    r.SearchCount = m.searchcount();
    copyList(m.countlist(), r.CountList);
    r.NickName = m.nickname();
    r.StatusBit = m.statusbit();
}

void copyRecord(const proto::GivingGoodsInfos& m, FirstWeekPackMsgV2& r) {
    r.Type = m.type();
    r.SubType = m.subtype();
    r.Num = m.num();
    r.Desc = m.desc();
}

void copyRecord(const proto::Rsp_FetchAwards& m, GetFetchAwards& r) {
    r.AreaID = m.areaid();
    // The coins are copied separately from the goods list, so an answer may give coins with an
    // empty GGoodsInfos.
    r.AwardCoins = m.awardcoins();
    copyList(m.ggoodsinfos(), r.GGoodsInfos);
}

void copyRecord(const proto::Rsp_SearchCountAwards& m, SearchCountAward& r) {
    r.CountIndex = m.countindex();
    copyList(m.countawards(), r.CountAwards);
}
