/*
 * Copies decoded configuration messages into the game's own records, one copyRecord overload per
 * message type, each assigning field by field. The answers Ans_GetGameCfg and Ans_GetGameV2Cfg are
 * the roots: their overloads hand repeated fields to copyList and nested messages to further
 * copyRecord calls, and lift some fields out of sub-messages straight into the top record. No
 * overload checks a value, and an unset field arrives as its protobuf default, so a record cannot
 * tell an absent field from one sent with that default. A field added to a message reaches its
 * record only once a line is added here.
 */
#include "RecordCopy.h"

#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"

void copyRecord(const gamecfg::TableTypeCfg& m, GsTableCfg& r) {
    // The accessor ends in an underscore because typeid is a C++ keyword, and protobuf renames
    // generated accessors that would clash with one.
    r.TypeID = m.typeid_();
    r.PlayerNumUpper = m.playernumupper();
    r.PlayerNumLower = m.playernumlower();
    r.EnterCoinUpper = m.entercoinupper();
    r.EnterCoinLower = m.entercoinlower();
    r.SitDownCoinUpper = m.sitdowncoinupper();
    r.SitDownCoinLower = m.sitdowncoinlower();
    r.PlayCoinUpper = m.playcoinupper();
    r.PlayCoinLower = m.playcoinlower();
    r.TipCoin = m.tipcoin();
    r.Blind = m.blind();
    r.Extra = m.extra();
}

void copyRecord(const gamecfg::PlayTimeGivingCfg& m, GsTimeGivingCfg& r) {
    r.TypeID = m.typeid_();
    r.Seconds = m.seconds();
    r.Coins = m.coins();
}

void copyRecord(const gamecfg::BankruptGivingCfg& m, GsProtectCfg& r) {
    r.TriggerCoin = m.triggercoin();
    r.Coins = m.coins();
    r.FixedCount = m.fixedcount();
    r.ExtraCount = m.extracount();
    r.ExtraPlay = m.extraplay();
    // The two delay lists are copied separately and nothing here compares their lengths, so code
    // that walks both by one index has to check the size of each.
    copyList(m.delaytimes(), r.DelayTimes);
    copyList(m.vipdelaytimes(), r.VipDelayTimes);
}

void copyRecord(const gamecfg::FirstWeekPackageMsg& m, FirstWeekPackage& r) {
    r.Type = m.type();
    r.SubType = m.subtype();
    r.Num = m.num();
    r.Desc = m.desc();
}

void copyRecord(const gamecfg::FirstWeekGivingCfg& m, GsNew7DayCfg& r) {
    r.Day = m.day();
    r.Coins = m.coins();
    r.Fare = m.fare();
    r.GameGold = m.gamegold();
    copyList(m.package(), r.Package);
}

void copyRecord(const gamecfg::PlayTaskCfg& m, GsPlayTaskCfg& r) {
    r.SceneID = m.sceneid();
    r.TaskID = m.taskid();
    r.PlayCount = m.playcount();
    r.Coins = m.coins();
    r.Fare = m.fare();
    r.NextTaskID = m.nexttaskid();
    r.NextPlayCount = m.nextplaycount();
    r.GameGold = m.gamegold();
}

void copyRecord(const gamecfg::GamblingPartyTaskCfg& m, GsPokerTaskCfg& r) {
    r.SceneID = m.sceneid();
    r.TaskID = m.taskid();
    r.TaskType = m.tasktype();
    r.Name = m.name();
    r.Desc = m.desc();
    r.Rate = m.rate();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fare = m.fare();
    r.Config = m.config();
}

void copyRecord(const gamecfg::DailyAttCfg& m, GsContinueLoginCfg& r) {
    r.AttDay = m.attday();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fare = m.fare();
    r.VipCoins = m.vipcoins();
    r.VipPoints = m.vippoints();
    r.VipFare = m.vipfare();
    r.GameGold = m.gamegold();
    r.VipGameGold = m.vipgamegold();
    copyList(m.package(), r.Package);
}

void copyRecord(const gamecfg::GameAchieveCfg& m, GsGameAchieveCfg& r) {
    r.Id = m.id();
    r.AchieveType = m.achievetype();
    r.AchieveSubType = m.achievesubtype();
    r.ShowType = m.showtype();
    r.Name = m.name();
    r.Desc = m.desc();
    r.Neednum = m.neednum();
    copyList(m.depends(), r.Depends);
    r.IsAutoAward = m.isautoaward();
    r.Picid = m.picid();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fares = m.fares();
    r.Itemid = m.itemid();
}

void copyRecord(const gamecfg::TitleNameMsg& m, GsTitleNameMsg& r) {
    r.TitleLevel = m.titlelevel();
    r.TitleName = m.titlename();
    r.TitlePoints = m.titlepoints();
}

void copyRecord(const gamecfg::ActiveGradeMsg& m, GsActiveGradeMsg& r) {
    r.ActiveLevel = m.activelevel();
    r.ActiveVal = m.activeval();
    r.ActiveAward = m.activeaward();
    r.ActiveName = m.activename();
}

void copyRecord(const gamecfg::MatchPointsGradeCfg& m, GsMatchGradeMsg& r) {
    r.Level = m.level();
    r.Minpoints = m.minpoints();
    r.Name = m.name();
}

// One entry, despite the name: four single values. The list itself sits in continuewincfg() and is
// copied by the Ans_GetGameCfg overload.
void copyRecord(const gamecfg::ContinueWinList& m, ContinueWinmsgList& r) {
    r.Times = m.times();
    r.Coin = m.coin();
    r.Point = m.point();
    r.Fare = m.fare();
}

void copyRecord(const gamecfg::PayAwardList& m, PayAwardmsgList& r) {
    r.PayID = m.payid();
    r.PayNum = m.paynum();
    r.IsFirstPay = m.isfirstpay();
    r.Coin = m.coin();
    r.Point = m.point();
    r.Fares = m.fares();
    r.GameGold = m.gamegold();
    copyList(m.package(), r.Package);
}

void copyRecord(const gamecfg::PublicTaskGivingMsg& m, GsPublicTaskGivingMsg& r) {
    r.SceneID = m.sceneid();
    r.Coins = m.coins();
    r.Fare = m.fare();
}

void copyRecord(const gamecfg::Award& m, Level_Award& r) {
    r.Type = m.type();
    r.Num = m.num();
}

void copyRecord(const gamecfg::TaskList& m, Level_TaskList& r) {
    r.TaskID = m.taskid();
    r.Descr = m.descr();
    r.StarLevel = m.starlevel();
    r.NextTaskID = m.nexttaskid();
    r.Coin = m.coin();
    r.Point = m.point();
    r.Fare = m.fare();
    r.Limits = m.limits();
    r.Targets = m.targets();
}

void copyRecord(const gamecfg::StageList& m, Level_StageList& r) {
    r.Id = m.id();
    r.StageID = m.stageid();
    r.Type = m.type();
    r.Name = m.name();
    r.IsAutoAward = m.isautoaward();
    copyList(m.award(), r.Award);
    r.NextMainID = m.nextmainid();
    r.NextBranchID = m.nextbranchid();
    r.MapID = m.mapid();
    copyList(m.tasklist(), r.TaskList);
    r.TaskAwardDesc = m.taskawarddesc();
}

void copyRecord(const gamecfg::PerNumInfo& m, GsPerNumInfo& r) {
    r.Num = m.num();
    r.Consume = m.consume();
}

void copyRecord(const gamecfg::GiftList& m, GsGiftList& r) {
    r.Id = m.id();
    r.Name = m.name();
    r.Coin = m.coin();
    r.Point = m.point();
    r.Fare = m.fare();
}

void copyRecord(const gamecfg::Ans_GetGameCfg& m, GsGameCfg& r) {
    r.GameID = m.gameid();
    r.ServerID = m.serverid();
    copyList(m.ttlist(), r.TtList);
    copyList(m.ptglist(), r.PtgList);
    // A single nested message, so it is copied in place without copyList. If the answer lacks it,
    // bgcfg() returns the default instance, and the plain fields of BgCfg are overwritten with
    // defaults rather than left as they were.
    copyRecord(m.bgcfg(), r.BgCfg);
    copyList(m.fwlist(), r.FwList);
    copyList(m.ptlist(), r.PtList);
    copyList(m.gptlist(), r.GptList);
    copyList(m.dalist(), r.DaList);
    copyList(m.achievelist(), r.AchieveList);
    copyList(m.titlelist(), r.TitleList);
    copyList(m.gradelist(), r.GradeList);
    copyList(m.matchpgradelist(), r.MatchPGradeList);
    // The wrapper message has no record of its own: only its list is kept. With continuewincfg
    // absent the accessor still returns a default instance whose list is empty, so no presence
    // check is needed before reading through it.
    copyList(m.continuewincfg().continuewinlist(), r.ContinueWinList);
    copyList(m.payawardcfg().pawardlist(), r.PAwardList);
    // These two counts belong to ptask as a whole and land in the top record; the PlayCount in
    // GsPlayTaskCfg is a different value, held per task.
    r.PlayCount = m.ptask().playcount();
    r.VipPlayCount = m.ptask().vipplaycount();
    copyList(m.ptask().taskgiving(), r.TaskGiving);
    // The outer stagelist() is the wrapper message and the inner one its repeated field.
    copyList(m.stagelist().stagelist(), r.StageList);
    // pmcfg is spread over four fields of the top record. An answer without it gives DayMaxNum,
    // LowUserCoin and CurNum the message's defaults, which look the same as values the server
    // sent.
    r.DayMaxNum = m.pmcfg().daymaxnum();
    r.LowUserCoin = m.pmcfg().lowusercoin();
    r.CurNum = m.pmcfg().curnum();
    copyList(m.pmcfg().perinfos(), r.PerInfos);
    copyList(m.giftcfg().giftlist(), r.GiftList);
}

// Same four fields as FirstWeekPackageMsg, but a separate message type and record, so it needs an
// overload of its own; a field added to one pair is not picked up by the other.
void copyRecord(const gamecfg::FirstWeekPackageMsgV2& m, FirstWeekPackMsgV2& r) {
    r.Type = m.type();
    r.SubType = m.subtype();
    r.Num = m.num();
    r.Desc = m.desc();
}

void copyRecord(const gamecfg::GameModulePropList& m, ModulePropList& r) {
    r.GameID = m.gameid();
    r.ModuleID = m.moduleid();
    r.ModuleDesc = m.moduledesc();
    r.Config = m.config();
}

void copyRecord(const gamecfg::PetList& m, GsPetList& r) {
    r.LevelID = m.levelid();
    copyList(m.needgoods(), r.NeedGoods);
    r.NextLevelID = m.nextlevelid();
}

void copyRecord(const gamecfg::PetAreaFixAwardList& m, GsPetAreaFixAward& r) {
    r.LevelID = m.levelid();
    r.Coins = m.coins();
}

void copyRecord(const gamecfg::PetAreaList& m, GsPetAreaList& r) {
    r.AreaID = m.areaid();
    r.HungerUse = m.hungeruse();
    r.AreaTime = m.areatime();
    r.MinLevel = m.minlevel();
    copyList(m.petareafixawardlist(), r.PetAreaFixAwardList);
    copyList(m.randomawards(), r.RandomAwards);
    r.AreaName = m.areaname();
}

void copyRecord(const gamecfg::PetSeTimesAwardList& m, GsPetFindTimeAwardList& r) {
    r.Times = m.times();
    copyList(m.awards(), r.Awards);
}

void copyRecord(const gamecfg::ExchageGoods& m, GsExchangeGoods& r) {
    copyList(m.needgoods(), r.NeedGoods);
}

// Folds four sub-messages into one flat record, so their grouping is lost: HungerResetTime comes
// from petlevelcfg and NeedFare from petexchagecfg. An absent sub-message reads as its default
// instance, giving an empty source list and default values.
void copyRecord(const gamecfg::PetCfg& m, GsPetCfg& r) {
    copyList(m.petlevelcfg().petlist(), r.PetList);
    r.HungerResetTime = m.petlevelcfg().hungerresettime();
    copyList(m.petareacfg().petarealist(), r.PetAreaList);
    // Same field name as the source of PetList above, but another list: this one comes from
    // petsetimesawardcfg.
    copyList(m.petsetimesawardcfg().petlist(), r.PetSeTimesAwardList);
    r.NeedFare = m.petexchagecfg().needfare();
    copyList(m.petexchagecfg().exchagegoods(), r.ExchageGoods);
}

void copyRecord(const gamecfg::Ans_GetGameV2Cfg& m, GsNewGameCfg& r) {
    r.GameID = m.gameid();
    r.ServerID = m.serverid();
    copyList(m.modulepropcfg().moduleproplist(), r.ModulePropList);
    copyRecord(m.petcfg(), r.PetCfg);
}
