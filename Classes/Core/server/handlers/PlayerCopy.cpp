#include "RecordCopy.h"

#include "Ans_PushDialogBox.pb.h"
#include "GamblingPartyTask.pb.h"
#include "Game.pb.h"
#include "GameNotify.pb.h"
#include "Hall.pb.h"
#include "NewUserNotify.pb.h"
#include "Normal.pb.h"
#include "Room.pb.h"
#include "Rsp_PlayTimeGiftBag.pb.h"
#include "Rsp_PublicTask.pb.h"
#include "Table.pb.h"
#include "User.pb.h"

void copyRecord(const tutorial::MyGiftList& m, Gift& r) {
    r.Id = m.id();
    r.SendNum = m.sendnum();
    r.ReceiveNum = m.receivenum();
    r.RemainNum = m.remainnum();
}

void copyRecord(const tutorial::Ans_TablePlayerInfo& m, PlayerInfo& r) {
    r.SeatID = m.seatid();
    r.UserID = m.userid();
    r.NickName = m.nickname();
    r.HeadUrl = m.headurl();
    r.IsAdmin = m.isadmin();
    r.Win = m.win();
    r.Loss = m.loss();
    r.Equal = m.equal();
    r.Esc = m.esc();
    r.Coin = m.coin();
    r.Points = m.points();
    r.Sex = m.sex();
    r.GameBoxID = m.gameboxid();
    r.VipLv = m.viplv();
    r.GradeLv = m.gradelv();
    r.CurAcitveVal = m.curacitveval();
    r.MatchPoints = m.matchpoints();
    r.MatchRank = m.matchrank();
    r.MatchWeekRank = m.matchweekrank();
    r.GameGold = m.gamegold();
    r.AchieveID = m.achieveid();
    copyList(m.mygiftlist(), r.MyGiftList);
    r.PicUrl2 = m.picurl2();
    r.ThirdIntExtra = m.thirdintextra();
    r.GlamourVal = m.glamourval();
    r.OpenID = m.openid();
    r.PlatType = m.plattype();
}

void copyRecord(const test::Ans_BaseInfo& m, UserBaseInfo& r) {
    r.Gold = m.gold();
    r.NikeName = m.nikename();
    r.PicUrl = m.picurl();
    r.LoginNum = m.loginnum();
    r.LoginIP = m.loginip();
    r.LastLoginTime = m.lastlogintime();
    r.CreateTime = m.createtime();
    r.PicUrl2 = m.picurl2();
    r.ThirdIntExtra = m.thirdintextra();
    r.PlatType = m.plattype();
    r.OpenID = m.openid();
}

void copyRecord(const test::Ans_GameInfo& m, UserGameInfo& r) {
    r.Coin = m.coin();
    r.Points = m.points();
    r.Win = m.win();
    r.Loss = m.loss();
    r.Equal = m.equal();
    r.Esc = m.esc();
    r.Org = m.org();
    r.Title = m.title();
    r.OrgState = m.orgstate();
    r.GameTime = m.gametime();
    r.GameBoxID = m.gameboxid();
    r.GameBoxExpire = m.gameboxexpire();
    r.ServerTime = m.servertime();
    r.DoneGuide = m.doneguide();
    r.AchieveID = m.achieveid();
    r.CreateTime = m.createtime();
    r.ModifyTime = m.modifytime();
    r.MaxCoin = m.maxcoin();
    r.MaxWinCoin = m.maxwincoin();
    r.BestCard = m.bestcard();
    r.Pay = m.pay();
    r.PayFeed = m.payfeed();
    r.KeepPay = m.keeppay();
    r.VipLv = m.viplv();
    r.VipExpire = m.vipexpire();
    r.CurActiveVal = m.curactiveval();
    r.CurActiveLevel = m.curactivelevel();
    r.MatchPoints = m.matchpoints();
    r.GameGold = m.gamegold();
    r.NetIncome = m.netincome();
    r.BankCoin = m.bankcoin();
}

void copyRecord(const test::Ans_Pro_GetUserInfo& m, UserInfo& r) {
    copyRecord(m.baseinfo(), r.baseInfo);
    copyRecord(m.gameinfo(), r.gameInfo);
}

void copyRecord(const tutorial::Ans_Pro_OnEnterTable& m, EnterTable& r) {
    r.GameID = m.gameid();
    r.SenceID = m.senceid();
    r.RoomID = m.roomid();
    r.TableID = m.tableid();
    r.TableName = m.tablename();
    r.TableType = m.tabletype();
    copyList(m.players(), r.players);
    copyList(m.lookers(), r.lookers);
}

void copyRecord(const tutorial::Ans_SimpleTableInfo& m, SimpleTableInfo& r) {
    r.RoomID = m.roomid();
    r.TableID = m.tableid();
    r.TableName = m.tablename();
    r.PropID = m.propid();
    r.PlayerNum = m.playernum();
    r.StandNum = m.standnum();
}

void copyRecord(const tutorial::Ans_Pro_GetTableListInfo& m, TableList& r) {
    r.GameID = m.gameid();
    r.SenceID = m.senceid();
    copyList(m.infos(), r.tables);
}

void copyRecord(const tutorial::Ans_NormalReturn& m, NormalReturn& r) {
    r.RetCode = m.retcode();
    r.RetMsg = m.retmsg();
}

void copyRecord(const test::Ans_Login& m, LoginRet& r) {
    r.Ret = m.ret();
    r.RetMsg = m.retmsg();
    r.Time = m.time();
    r.IsGameing = m.isgameing() != 0;
}

void copyRecord(const tutorial::NewUserNotifyMsg& m, NewUserAward& r) {
    r.Coin = m.coin();
    r.Fare = m.fare();
}

void copyRecord(const tutorial::Ans_PushDialogBoxMsg& m, PushMsg& r) {
    r.type = m.params() & 0x0F;
    r.Content = m.content();
    copyList(m.extra(), r.Extra);
}

void copyRecord(const tutorial::GameNotifyMsg& m, NotifyStru& r) {
    r.Type = m.type();
    r.Subtype = m.subtype();
    r.Sendtype = m.sendtype();
    r.Msg = m.msg();
    copyList(m.param(), r.Param);
}

void copyRecord(const test::Ans_UserInfoChg& m, UserInfoChg& r) {
    r.Reason = m.reason();
    r.Subreason = m.subreason();
    r.Chgcoin = m.chgcoin();
    r.Coin = m.coin();
    r.Chgpoints = m.chgpoints();
    r.Points = m.points();
    r.ActiveVal = m.activeval();
    r.ChgActiveVal = m.chgactiveval();
    r.Subreason2 = m.subreason2();
}

void copyRecord(const tutorial::Ans_Pro_SearchTable& m, SearchTable& r) {
    r.SenceID = m.senceid();
    copyRecord(m.info(), r.Info);
}

void copyRecord(const tutorial::Ans_GetPlayerNum& m, ScenePlayerNum& r) {
    copyList(m.senceids(), r.SenceIDs);
    copyList(m.nums(), r.Nums);
}

void copyRecord(const tutorial::GamePrivateMsg& m, PrivateMsg& r) {
    r.GameCmdID = m.gamecmdid();
    r.ParamBytes = m.parambytes();
}

void copyRecord(const tutorial::Ans_Pro_Chat& m, GsChatMsg& r) {
    r.FromUserID = m.fromuserid();
    r.text = m.dmsg().empty() ? m.msg() : m.dmsg();
    r.FromNickName = m.fromnickname();
    copyList(m.pubtouserid(), r.PubToUserID);
    r.ChatCoin = m.chatcoin();
}

void copyRecord(const tutorial::Ans_Pro_Gift& m, GsInteractiveExpr& r) {
    r.FromUserID = m.fromuserid();
    r.Id = m.id();
    r.FromNickName = m.fromnickname();
    copyList(m.pubtouserid(), r.PubToUserID);
}

void copyRecord(const tutorial::PlayTimeGiftBagQueryMsg& m, TimeGiftBQuery& r) {
    r.Total = m.total();
    r.Passed = m.passed();
}

void copyRecord(const tutorial::PlayTimeGiftBagGivingMsg& m, TimeGiftGiving& r) {
    r.Seconds = m.seconds();
    r.GivingCoin = m.givingcoin();
    r.NextSeconds = m.nextseconds();
    r.NextGiving = m.nextgiving();
}

void copyRecord(const tutorial::Ans_GamblingPartyTask& m, CardTaskQuery& r) {
    r.TableID = m.tableid();
    r.TaskID = m.taskid();
    r.TaskName = m.taskname();
    r.Desc = m.desc();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fares = m.fares();
}

void copyRecord(const tutorial::GPTResultInfo& m, CardResultInfo& r) {
    r.UserID = m.userid();
    r.Coins = m.coins();
    r.Points = m.points();
    r.Fares = m.fares();
}

void copyRecord(const tutorial::Ans_GamblingPartyTaskResult& m, CardTaskFinish& r) {
    r.TableID = m.tableid();
    r.TaskID = m.taskid();
    copyList(m.list(), r.List);
}

void copyRecord(const proto::Rsp_GetMyPublicTaskMsg& m, GetMyPublicTaskMsg& r) {
    r.PlayCount = m.playcount();
    r.PlayCounter = m.playcounter();
    r.GivingCoin = m.givingcoin();
    r.GivingFare = m.givingfare();
    r.GiftFetch = m.giftfetch();
}

void copyRecord(const proto::Rsp_FinishPublicTaskMsg& m, FinishPublicTaskMsg& r) {
    r.PlayCount = m.playcount();
    r.PlayCounter = m.playcounter();
    r.GivingCoin = m.givingcoin();
    r.SceneID = m.sceneid();
    r.Fare = m.fare();
}

void copyRecord(const proto::GoodsList& m, tgGoodsList& r) {
    r.GoodsType = m.goodstype();
    r.GoodsNum = m.goodsnum();
}

void copyRecord(const proto::Rsp_GetMyPublicTaskGoodsMsg& m, GetMyPublicTaskGoodsMsg& r) {
    copyList(m.boxlist(), r.BoxList);
}

void copyRecord(const proto::Rsp_GetMyPublicTaskRewardMsg& m, GetMyPublicTaskRewardMsg& r) {
    r.Index = m.index();
    r.GoodsType = m.box().goodstype();
    r.GoodsNum = m.box().goodsnum();
}

void copyRecord(const proto::Rsp_GetMyPublicTaskBuyBox& m, GetMyPublicTaskBuyBox& r) {
    copyList(m.boxlist(), r.BoxList);
}
