#include "RecordCopy.h"

#include <string>
#include <utility>
#include <vector>

#include "Mail.pb.h"
#include "Match.pb.h"
#include "Rank.pb.h"
#include "User.pb.h"

void copyRecord(const mail::MailsCount& m, GameMailCount& r) {
    r.TypeID = m.typeid_();
    r.Count = m.count();
}

void copyRecord(const mail::Rsp_MailsCountMsg& m, GameMailCountMsg& r) {
    copyList(m.countinfo(), r.CountInfo);
    r.Total = m.total();
}

void copyRecord(const mail::Mail& m, GameMail& r) {
    r.Content = m.content();
    r.TypeID = m.typeid_();
    r.HadRead = m.hadread();
    r.MailID = m.mailid();
    r.Time = m.time();
    r.SubTypeID = m.subtypeid();
}

void copyRecord(const mail::Rsp_MailsListMsg& m, GameMailList& r) {
    copyList(m.mail(), r.Mail);
    r.Empty = m.empty();
}

void copyRecord(const rank::Rsp_MyRankMsg& m, SelfRank& r) {
    r.PointsRank = m.pointsrank();
    r.PointsRankUp = m.pointsrankup();
    r.Titlename = m.titlename();
    r.Points = m.points();
    r.Coins = m.coins();
    r.CoinRank = m.coinrank();
    r.CoinRankUp = m.coinrankup();
    r.VipLv = m.viplv();
    r.PayCoinRank = m.paycoinrank();
    r.PayCoinRankUp = m.paycoinrankup();
    r.PayCoin = m.paycoin();
    r.WinCoinRank = m.wincoinrank();
    r.WinCoinRankUp = m.wincoinrankup();
    r.WinCoin = m.wincoin();
    r.PlayCardCountRank = m.playcardcountrank();
    r.PlayCardCountRankUp = m.playcardcountrankup();
    r.PlayCardCount = m.playcardcount();
    r.GradeActiveRank = m.gradeactiverank();
    r.GradeActiveRankUp = m.gradeactiverankup();
    r.ActiveVal = m.activeval();
    r.GradeLevel = m.gradelevel();
    r.PointsRankYday = m.pointsrankyday();
    r.PointsRankUpYday = m.pointsrankupyday();
    r.TitlenameYday = m.titlenameyday();
    r.PointsYday = m.pointsyday();
    r.CoinsYday = m.coinsyday();
    r.CoinRankYday = m.coinrankyday();
    r.CoinRankUpYday = m.coinrankupyday();
    r.VipLvYday = m.viplvyday();
    r.PayCoinRankYday = m.paycoinrankyday();
    r.PayCoinRankUpYday = m.paycoinrankupyday();
    r.PayCoinYday = m.paycoinyday();
    r.WinCoinRankYday = m.wincoinrankyday();
    r.WinCoinRankUpYday = m.wincoinrankupyday();
    r.WinCoinYday = m.wincoinyday();
    r.PlayCardCountRankYday = m.playcardcountrankyday();
    r.PlayCardCountRankUpYday = m.playcardcountrankupyday();
    r.PlayCardCountYday = m.playcardcountyday();
    r.GradeActiveRankYday = m.gradeactiverankyday();
    r.GradeActiveRankUpYday = m.gradeactiverankupyday();
    r.ActiveValYday = m.activevalyday();
    r.GradeLevelYday = m.gradelevelyday();
    r.MatchPointRank = m.matchpointrank();
    r.MatchWeekRank = m.matchweekrank();
    r.UserGlmoursRank = m.userglmoursrank();
    r.GetUserGlmoursVal = m.getuserglmoursval();
    r.UserGlmoursUp = m.userglmoursup();
    r.PayMoneyRank = m.paymoneyrank();
    r.PayMoneyRankUp = m.paymoneyrankup();
    r.PayMoney = m.paymoney();
}

void copyRecord(const rank::Rsp_jinrizhixingMsg& m, TodayStar& r) {
    r.NickNameCz = m.nicknamecz();
    r.PicUrlCz = m.picurlcz();
    r.CoinCz = m.coincz();
    r.PointsCz = m.pointscz();
    r.WinCz = m.wincz();
    r.LossCz = m.losscz();
    r.EqualCz = m.equalcz();
    r.AchieveIDCz = m.achieveidcz();
    r.SexCz = m.sexcz();
    r.UserIDCz = m.useridcz();
    r.VipLvCz = m.viplvcz();
    r.PicUrl2Cz = m.picurl2cz();
    r.ThirdIntExtraCz = m.thirdintextracz();
    r.OpenIDCz = m.openidcz();
    r.NickNameYq = m.nicknameyq();
    r.PicUrlYq = m.picurlyq();
    r.CoinYq = m.coinyq();
    r.PointsYq = m.pointsyq();
    r.WinYq = m.winyq();
    r.LossYq = m.lossyq();
    r.EqualYq = m.equalyq();
    r.AchieveIDYq = m.achieveidyq();
    r.SexYq = m.sexyq();
    r.UserIDYq = m.useridyq();
    r.VipLvYq = m.viplvyq();
    r.PicUrl2Yq = m.picurl2yq();
    r.ThirdIntExtraYq = m.thirdintextrayq();
    r.OpenIDYq = m.openidyq();
}

namespace {

// The rankings that come as today's and yesterday's rows.
template <class Msg, class Rec>
void copyDays(const Msg& m, Rec& r) {
    copyList(m.msgtoday(), r.MsgToday);
    copyList(m.msgyesterday(), r.MsgYesterday);
}

// The coin and the points rankings share one row shape; only the points
// ranking has a title.
template <class Msg>
void copyRankNumbers(const Msg& m, RankMsg& r) {
    r.Points = m.points();
    r.Coin = m.coin();
    r.Up = m.up();
    r.UserID = m.userid();
    r.Win = m.win();
    r.Loss = m.loss();
    r.Equal = m.equal();
    r.AchieveID = m.achieveid();
    r.Sex = m.sex();
    r.VipLv = m.viplv();
    r.ThirdIntExtra = m.thirdintextra();
}

template <class Msg>
void copyRankRow(const Msg& m, RankMsg& r) {
    copyRankNumbers(m, r);
    r.NickName = m.nickname();
    r.PicUrl = m.picurl();
    r.PicUrl2 = m.picurl2();
    r.OpenID = m.openid();
}

// A text the message holds, moved into the record (an absent one leaves the
// record's empty text, the message's default).
void takeText(bool has, std::string* from, std::string& to) {
    if (has) to = std::move(*from);
}

template <class Msg>
void takeRankRow(Msg& m, RankMsg& r) {
    copyRankNumbers(m, r);
    takeText(m.has_nickname(), m.mutable_nickname(), r.NickName);
    takeText(m.has_picurl(), m.mutable_picurl(), r.PicUrl);
    takeText(m.has_picurl2(), m.mutable_picurl2(), r.PicUrl2);
    takeText(m.has_openid(), m.mutable_openid(), r.OpenID);
}

void takeRecord(rank::Rsp_PointsRankMsg& m, RankMsg& r) {
    takeRankRow(m, r);
    takeText(m.has_titlename(), m.mutable_titlename(), r.Titlename);
}

void takeRecord(rank::Rsp_CoinRankMsg& m, RankMsg& r) {
    takeRankRow(m, r);
}

template <class Msg, class Rec>
void takeList(google::protobuf::RepeatedPtrField<Msg>& from, std::vector<Rec>& to) {
    to.reserve(to.size() + static_cast<size_t>(from.size()));
    for (Msg& element : from) {
        to.emplace_back();
        takeRecord(element, to.back());
    }
}

}  // namespace

void copyRecord(const rank::Rsp_PointsRankMsg& m, RankMsg& r) {
    copyRankRow(m, r);
    r.Titlename = m.titlename();
}

void copyRecord(const rank::Rsp_CoinRankMsg& m, RankMsg& r) {
    copyRankRow(m, r);
}

void copyRecord(const rank::Rsp_PointsRankList& m, RankList& r) {
    copyList(m.msg(), r.Msg);
    copyList(m.msgyesterday(), r.MsgYesterday);
}

void copyRecord(const rank::Rsp_CoinRankList& m, RankList& r) {
    copyList(m.msg(), r.Msg);
    copyList(m.msgyesterday(), r.MsgYesterday);
}

void copyRecord(rank::Rsp_PointsRankList& m, RankList& r) {
    takeList(*m.mutable_msg(), r.Msg);
    takeList(*m.mutable_msgyesterday(), r.MsgYesterday);
}

void copyRecord(rank::Rsp_CoinRankList& m, RankList& r) {
    takeList(*m.mutable_msg(), r.Msg);
    takeList(*m.mutable_msgyesterday(), r.MsgYesterday);
}

void copyRecord(const rank::Rsp_AchieveRankMsg& m, AchieveRankMsg& r) {
    r.NickName = m.nickname();
    r.PicUrl = m.picurl();
    r.Points = m.points();
    r.Coin = m.coin();
    r.Up = m.up();
    r.UserID = m.userid();
    r.Win = m.win();
    r.Loss = m.loss();
    r.Equal = m.equal();
    r.AchieveID = m.achieveid();
    r.Sex = m.sex();
    r.VipLv = m.viplv();
    r.PicUrl2 = m.picurl2();
    r.ThirdIntExtra = m.thirdintextra();
}

void copyRecord(const rank::Rsp_AchieveRankList& m, AchieveRankList& r) {
    copyList(m.msg(), r.Msg);
}

void copyRecord(const rank::Rsp_PlayCardCountMsg& m, PlayCardCountRankMsg& r) {
    r.Nickname = m.nickname();
    r.PlayCardCount = m.playcardcount();
    r.Up = m.up();
    r.UserID = m.userid();
}

void copyRecord(const rank::Rsp_PlayCardCountList& m, PlayCardCountRankList& r) {
    copyDays(m, r);
}

void copyRecord(const rank::Rsp_GradeActiveMsg& m, GradeActiveRankMsg& r) {
    r.Nickname = m.nickname();
    r.GradeLevel = m.gradelevel();
    r.ActiveVal = m.activeval();
    r.Up = m.up();
    r.UserID = m.userid();
}

void copyRecord(const rank::Rsp_GradeActiveList& m, GradeActiveRankList& r) {
    copyDays(m, r);
}

void copyRecord(const rank::Rsp_PayCoinRankMsg& m, PayCoinRankMsg& r) {
    r.Nickname = m.nickname();
    r.PayCoin = m.paycoin();
    r.Up = m.up();
    r.UserID = m.userid();
    r.PicUrl = m.picurl();
    r.PicUrl2 = m.picurl2();
    r.ThirdIntExtra = m.thirdintextra();
}

void copyRecord(const rank::Rsp_PayCoinAwardCfg& m, PayCoinRankAwardConfig& r) {
    r.Rank = m.rank();
    r.AwardPercent = m.awardpercent();
}

void copyRecord(const rank::Rsp_PayCoinRankList& m, PayCoinRankList& r) {
    copyDays(m, r);
    copyList(m.msgawardcfg(), r.MsgAwardCfg);
}

void copyRecord(const rank::Rsp_WinCoinRankMsg& m, WinCoinRankMsg& r) {
    r.Nickname = m.nickname();
    r.WinCoin = m.wincoin();
    r.Up = m.up();
    r.UserID = m.userid();
}

void copyRecord(const rank::Rsp_WinCoinRankList& m, WinCoinRankList& r) {
    copyDays(m, r);
}

void copyRecord(const rank::MatchPointsRankMsg& m, MatchRankMsg& r) {
    r.Userid = m.userid();
    r.Nickname = m.nickname();
    r.Matchpoints = m.matchpoints();
    r.Gradename = m.gradename();
    r.Up = m.up();
}

void copyRecord(const rank::Ans_TotalMatchPointsRank& m, MatchPointsRankList& r) {
    r.MyMatchPoints = m.mytotalmatchpoints();
    r.MyMatchRank = m.mytotalmatchrank();
    copyList(m.list(), r.List);
}

void copyRecord(const rank::Ans_WeekMatchPointsRank& m, MatchPointsRankList& r) {
    r.MyMatchPoints = m.myweekmatchpoints();
    r.MyMatchRank = m.myweekmatchrank();
    copyList(m.list(), r.List);
}

void copyRecord(const rank::UserGlamourValList& m, GlamourVal& r) {
    r.UserID = m.userid();
    r.NickName = m.nickname();
    r.PicUrl = m.picurl();
    r.UserGlamourVal = m.userglamourval();
    r.Up = m.up();
    r.PicUrl2 = m.picurl2();
    r.ThirdIntExtra = m.thirdintextra();
    r.VipLv = m.viplv();
    r.OnLineFlag = m.onlineflag();
}

void copyRecord(const rank::Rsp_GetGlamourVal& m, GlamourValList& r) {
    copyList(m.userglamourmsg(), r.UserGlamourMsg);
}

void copyRecord(const rank::UserPetFetchList& m, PetFetchNumInfo& r) {
    r.Nickname = m.nickname();
    r.PetLevel = m.petlevel();
    r.FetchNum = m.fetchnum();
    r.FetchDesc = m.fetchdesc();
    r.PicUrl = m.picurl();
    r.PicUrl2 = m.picurl2();
    r.ThirdIntExtra = m.thirdintextra();
    r.VipLv = m.viplv();
}

void copyRecord(const rank::Rsp_PetFetchNumMsg& m, PetFetchRankList& r) {
    copyList(m.userpetfetchlist(), r.UserPetFetchList);
}

void copyRecord(const rank::MyGameFriendInfos& m, GameFriendsInfo& r) {
    r.UserID = m.userid();
    r.Coin = m.coin();
    r.Win = m.win();
    r.OpenID = m.openid();
    r.PicUrl = m.picurl();
    r.PicUrl2 = m.picurl2();
    r.NextGivingTime = m.nextgivingtime();
    r.VipLv = m.viplv();
    r.NickName = m.nickname();
}

void copyRecord(const rank::Rsp_GameFriend& m, GameFriends& r) {
    copyList(m.myfriendinfo(), r.MyFriendInfo);
}

void copyRecord(const test::Rsp_GameFriendGiving& m, GameFriendGiving& r) {
    r.ToUserID = m.touserid();
    r.GivingCoin = m.givingcoin();
    r.NextGivingTimeCfg = m.nextgivingtimecfg();
    r.NotifyType = m.notifytype();
}

void copyRecord(const rank::QueryRankAwradList& m, RankAwardInfo& r) {
    r.CanGet = m.canget();
    r.RankAward = m.rankaward();
    r.RankType = m.ranktype();
}

void copyRecord(const rank::Ans_QueryRankAward& m, QueryRankAward& r) {
    copyList(m.rankawardmsg(), r.RankAwardMsg);
}

void copyRecord(const rank::Ans_GetRankAward& m, GetRankAwark& r) {
    r.RankAward = m.rankaward();
    r.RankType = m.ranktype();
}

void copyRecord(const match::MatchInfo& m, MatchInfoStru& r) {
    r.GameID = m.gameid();
    r.MatchID = m.matchid();
    r.ServerID = m.serverid();
    r.SceneID = m.sceneid();
    r.TimeStart = m.timestart();
    r.TimeEnd = m.timeend();
    r.NumApply = m.numapply();
}

void copyRecord(const match::Ans_MyApplyMatchInfo& m, MyApplyMatchInfo& r) {
    copyList(m.reglist(), r.RegList);
}

void copyRecord(const match::Ans_MatchStart& m, MatchStart& r) {
    copyRecord(m.matchinfo(), r.MatchInfo);
}

void copyRecord(const match::UserMatchRecord& m, UserMatchInfoStru& r) {
    r.MatchID = m.matchid();
    r.PlayTime = m.playtime();
    r.BestRank = m.bestrank();
    r.WinCount = m.wincount();
    r.WinPlayer = m.winplayer();
}

void copyRecord(const match::MatchPlayerInfo& m, MatchPlayerStru& r) {
    r.UserID = m.userid();
    r.NickName = m.nickname();
    r.Sex = m.sex();
    r.Coin = m.coin();
    r.Point = m.point();
    r.Rank = m.rank();
    r.Status = m.status();
}

void copyRecord(const match::Ans_GetMatchPlayerList& m, MatchPlayerList& r) {
    r.MatchID = m.matchid();
    r.StartIndex = m.startindex();
    r.EndIndex = m.endindex();
    r.TotalPlayerNum = m.totalplayernum();
    copyList(m.playlist(), r.PlayList);
}

void copyRecord(const match::UserMatchResult& m, UserMatchResultStru& r) {
    r.UserID = m.userid();
    r.NickName = m.nickname();
    r.Rank = m.rank();
    r.Score = m.score();
    r.PicUrl = m.picurl();
}

void copyRecord(const match::Ans_MyMatchResult& m, MyMatchResult& r) {
    copyRecord(m.result(), r.Result);
    r.Isrise = m.isrise();
}

void copyRecord(const match::Ans_MatchResult& m, MatchResultList& r) {
    r.GameID = m.gameid();
    r.MatchID = m.matchid();
    copyRecord(m.myresults(), r.MyResults);
    copyList(m.userresults(), r.UserResults);
}

void copyRecord(const match::MatchRewardCfg& m, MatchRewardCfgStru& r) {
    r.RankTo = m.rankto();
    copyList(m.info(), r.Info);
}

void copyRecord(const match::MatchCfg& m, MatchCfgStruct& r) {
    r.MatchID = m.matchid();
    r.ServerID = m.serverid();
    r.SceneID = m.sceneid();
    r.MinPlayer = m.minplayer();
    r.MaxPlayer = m.maxplayer();
    r.ApllyCoin = m.apllycoin();
    r.EnterCoinLower = m.entercoinlower();
    r.EnterCoinUpper = m.entercoinupper();
    copyList(m.rewardarr(), r.RewardArr);
    r.Desc = m.desc();
}

void copyRecord(const match::Ans_MatchCfg& m, MatchCfgArr& r) {
    copyList(m.matchcfglist(), r.MatchCfgList);
}

void copyRecord(const match::UserCurMatchingInfo& m, UserCurMatchInfo& r) {
    r.UserID = m.userid();
    r.NickName = m.nickname();
    r.Rank = m.rank();
    r.Score = m.score();
    r.Turnscore = m.turnscore();
    r.IsOut = m.isout();
    r.Status = m.status();
}

void copyRecord(const match::Ans_UserCurMatchingInfo& m, UserCurMatch& r) {
    r.Curturn = m.curturn();
    r.Curpockround = m.curpockround();
    r.Maxpockround = m.maxpockround();
    copyList(m.usermatchinfo(), r.UserMatchInfo);
    r.MatchPeriod = m.matchperiod();
    r.CurOutNum = m.curoutnum();
    r.MatchID = m.matchid();
    r.CurTrunLiveNum = m.curtrunlivenum();
    r.CurTurnJoinNum = m.curturnjoinnum();
}

void copyRecord(const match::Ans_TurnRemain& m, TurnRemain& r) {
    r.GameID = m.gameid();
    r.MatchID = m.matchid();
    r.RemainTable = m.remaintable();
    r.IsFinal = m.isfinal();
    copyList(m.tablelist(), r.TableList);
}

void copyRecord(const match::Ans_UserCurRankInfo& m, UserCurRankInfo& r) {
    r.AliveSum = m.alivesum();
    copyRecord(m.usermatchinfo(), r.UserMatchInfo);
}

void copyRecord(const match::Ans_FixedMatchToCancel& m, FixedMatchToCancel& r) {
    r.MatchID = m.matchid();
    r.RemainSum = m.remainsum();
    r.MinCfgSum = m.mincfgsum();
}

void copyRecord(const match::Ans_FixedMatchNotifyBefore& m, FixedMatchNotifyBefore& r) {
    r.MatchID = m.matchid();
    r.Sec = m.sec();
}

void copyRecord(const match::Ans_GameStartToNotify& m, GameStartToNotify& r) {
    r.MatchID = m.matchid();
    r.CurrentParam = m.currentparam();
    r.TipCoin = m.tipcoin();
    r.OutPoint = m.outpoint();
    r.DeTipCoin = m.detipcoin();
}

void copyRecord(const match::Ans_NotifyUserToPay& m, NotifyUserToPay& r) {
    r.MatchID = m.matchid();
    r.RemainSec = m.remainsec();
}

// Two answers that carry one sub-record: the record is that sub-record's.
void copyRecord(const match::Ans_UserMatchRecord& m, UserMatchInfoStru& r) {
    copyRecord(m.recordinfo(), r);
}

void copyRecord(const match::Ans_MatchInfo& m, MatchInfoStru& r) {
    copyRecord(m.matchinfo(), r);
}
