/*
 * Carries the values of mail, ranking, friend and match answers from the code that fills them to
 * the code that reads them. There are no methods, so nothing keeps one field in step with another.
 * Row structs come first, and the list structs after them hold the rows in vectors. The rows of
 * the ranking lists have no place number, so a place can be read only from the position in the
 * vector, and sorting or filtering a list loses it.
 */
#pragma once

#include <string>
#include <vector>

// Records of mail, rankings, game friends, rank awards and matches.
// Plain values; lists keep the answer's order.
//
// Every field copied from a protocol field bears its name; integers are
// signed 32-bit; a fresh record has zeros, empty texts and empty lists.

struct GameMailCount {
    int TypeID = 0;
    int Count = 0;
};

struct GameMailCountMsg {
    std::vector<::GameMailCount> CountInfo;
    // A number of its own, not summed here: changing a Count in CountInfo from 2 to 3 leaves Total
    // as it was.
    int Total = 0;
};

struct GameMail {
    std::string Content;
    int TypeID = 0;
    bool HadRead = false;
    int MailID = 0;
    int Time = 0;
    int SubTypeID = 0;
};

struct GameMailList {
    std::vector<::GameMail> Mail;
    // A flag apart from the list: a fresh record has no mail and yet Empty is false, so test
    // Mail.empty() before reading a first element.
    bool Empty = false;
};

struct SelfRank {
    int PointsRank = 0;
    int PointsRankUp = 0;
    std::string Titlename;
    int Points = 0;
    int Coins = 0;
    int CoinRank = 0;
    int CoinRankUp = 0;
    int VipLv = 0;
    int PayCoinRank = 0;
    int PayCoinRankUp = 0;
    int PayCoin = 0;
    int WinCoinRank = 0;
    int WinCoinRankUp = 0;
    int WinCoin = 0;
    int PlayCardCountRank = 0;
    int PlayCardCountRankUp = 0;
    int PlayCardCount = 0;
    int GradeActiveRank = 0;
    int GradeActiveRankUp = 0;
    int ActiveVal = 0;
    std::string GradeLevel;
    // From here the 21 fields above repeat in the same order with Yday added, so a field added to
    // one run needs its twin in the other.
    int PointsRankYday = 0;
    int PointsRankUpYday = 0;
    std::string TitlenameYday;
    int PointsYday = 0;
    int CoinsYday = 0;
    int CoinRankYday = 0;
    int CoinRankUpYday = 0;
    int VipLvYday = 0;
    int PayCoinRankYday = 0;
    int PayCoinRankUpYday = 0;
    int PayCoinYday = 0;
    int WinCoinRankYday = 0;
    int WinCoinRankUpYday = 0;
    int WinCoinYday = 0;
    int PlayCardCountRankYday = 0;
    int PlayCardCountRankUpYday = 0;
    int PlayCardCountYday = 0;
    int GradeActiveRankYday = 0;
    int GradeActiveRankUpYday = 0;
    int ActiveValYday = 0;
    std::string GradeLevelYday;
    // The fields from here on have no Yday twin, so this record gives no earlier value to compare
    // them with.
    int MatchPointRank = 0;
    int MatchWeekRank = 0;
    int UserGlmoursRank = 0;
    int GetUserGlmoursVal = 0;
    int UserGlmoursUp = 0;
    int PayMoneyRank = 0;
    int PayMoneyRankUp = 0;
    int PayMoney = 0;
};

// Two people laid flat in one record: the same 14 fields first with the ending Cz, then with Yq.
// Code that handles both must change the ending on every line, because a mixed pair still
// compiles.
struct TodayStar {
    std::string NickNameCz;
    std::string PicUrlCz;
    int CoinCz = 0;
    int PointsCz = 0;
    int WinCz = 0;
    int LossCz = 0;
    int EqualCz = 0;
    int AchieveIDCz = 0;
    int SexCz = 0;
    int UserIDCz = 0;
    int VipLvCz = 0;
    std::string PicUrl2Cz;
    int ThirdIntExtraCz = 0;
    std::string OpenIDCz;
    std::string NickNameYq;
    std::string PicUrlYq;
    int CoinYq = 0;
    int PointsYq = 0;
    int WinYq = 0;
    int LossYq = 0;
    int EqualYq = 0;
    int AchieveIDYq = 0;
    int SexYq = 0;
    int UserIDYq = 0;
    int VipLvYq = 0;
    std::string PicUrl2Yq;
    int ThirdIntExtraYq = 0;
    std::string OpenIDYq;
};

// One row of the coin or the points ranking; the coin ranking has no Titlename.
struct RankMsg {
    std::string NickName;
    std::string PicUrl;
    int Points = 0;
    int Coin = 0;
    int Up = 0;
    int UserID = 0;
    int Win = 0;
    int Loss = 0;
    int Equal = 0;
    int AchieveID = 0;
    int Sex = 0;
    int VipLv = 0;
    std::string Titlename;
    std::string PicUrl2;
    int ThirdIntExtra = 0;
    std::string OpenID;
};

// The two lists are independent. A person may stand at different positions or be in just one of
// them, so match rows by UserID and not by index.
struct RankList {
    std::vector<::RankMsg> Msg;
    std::vector<::RankMsg> MsgYesterday;
};

// RankMsg without Titlename and OpenID, and a separate type, so code written for one row does not
// accept the other.
struct AchieveRankMsg {
    std::string NickName;
    std::string PicUrl;
    int Points = 0;
    int Coin = 0;
    int Up = 0;
    int UserID = 0;
    int Win = 0;
    int Loss = 0;
    int Equal = 0;
    int AchieveID = 0;
    int Sex = 0;
    int VipLv = 0;
    std::string PicUrl2;
    int ThirdIntExtra = 0;
};

struct AchieveRankList {
    std::vector<::AchieveRankMsg> Msg;
};

struct PlayCardCountRankMsg {
    std::string Nickname;
    int PlayCardCount = 0;
    int Up = 0;
    int UserID = 0;
};

struct PlayCardCountRankList {
    std::vector<::PlayCardCountRankMsg> MsgToday;
    std::vector<::PlayCardCountRankMsg> MsgYesterday;
};

struct GradeActiveRankMsg {
    std::string Nickname;
    std::string GradeLevel;
    int ActiveVal = 0;
    int Up = 0;
    int UserID = 0;
};

struct GradeActiveRankList {
    std::vector<::GradeActiveRankMsg> MsgToday;
    std::vector<::GradeActiveRankMsg> MsgYesterday;
};

struct PayCoinRankMsg {
    std::string Nickname;
    int PayCoin = 0;
    int Up = 0;
    int UserID = 0;
    std::string PicUrl;
    std::string PicUrl2;
    int ThirdIntExtra = 0;
};

// Unlike the ranking rows, this one carries its Rank, so look it up by that number rather than by
// its position in MsgAwardCfg.
struct PayCoinRankAwardConfig {
    int Rank = 0;
    int AwardPercent = 0;
};

struct PayCoinRankList {
    std::vector<::PayCoinRankMsg> MsgToday;
    std::vector<::PayCoinRankMsg> MsgYesterday;
    std::vector<::PayCoinRankAwardConfig> MsgAwardCfg;
};

struct WinCoinRankMsg {
    std::string Nickname;
    int WinCoin = 0;
    int Up = 0;
    int UserID = 0;
};

struct WinCoinRankList {
    std::vector<::WinCoinRankMsg> MsgToday;
    std::vector<::WinCoinRankMsg> MsgYesterday;
};

struct MatchRankMsg {
    int Userid = 0;
    std::string Nickname;
    int Matchpoints = 0;
    // A number in spite of its name; GradeLevel in GradeActiveRankMsg is a text.
    int Gradename = 0;
    int Up = 0;
};

// The total or the weekly match-points ranking: the own points and rank
// (MyTotal... or MyWeek... of the answer) and the rows.
struct MatchPointsRankList {
    // Nothing in the record tells the total from the weekly ranking, so whoever passes it on must
    // keep the two apart.
    int MyMatchPoints = 0;
    int MyMatchRank = 0;
    std::vector<::MatchRankMsg> List;
};

struct GlamourVal {
    int UserID = 0;
    std::string NickName;
    std::string PicUrl;
    int UserGlamourVal = 0;
    int Up = 0;
    std::string PicUrl2;
    int ThirdIntExtra = 0;
    int VipLv = 0;
    int OnLineFlag = 0;
};

struct GlamourValList {
    std::vector<::GlamourVal> UserGlamourMsg;
};

struct PetFetchNumInfo {
    std::string Nickname;
    int PetLevel = 0;
    int FetchNum = 0;
    std::string FetchDesc;
    std::string PicUrl;
    std::string PicUrl2;
    int ThirdIntExtra = 0;
    int VipLv = 0;
};

struct PetFetchRankList {
    std::vector<::PetFetchNumInfo> UserPetFetchList;
};

struct GameFriendsInfo {
    int UserID = 0;
    int Coin = 0;
    int Win = 0;
    std::string OpenID;
    std::string PicUrl;
    std::string PicUrl2;
    int NextGivingTime = 0;
    int VipLv = 0;
    std::string NickName;
};

struct GameFriends {
    std::vector<::GameFriendsInfo> MyFriendInfo;
};

struct GameFriendGiving {
    int ToUserID = 0;
    int GivingCoin = 0;
    int NextGivingTimeCfg = 0;
    int NotifyType = 0;
};

struct RankAwardInfo {
    int CanGet = 0;
    int RankAward = 0;
    int RankType = 0;
};

struct QueryRankAward {
    std::vector<::RankAwardInfo> RankAwardMsg;
};

struct GetRankAwark {
    int RankAward = 0;
    int RankType = 0;
};

struct MatchInfoStru {
    int GameID = 0;
    int MatchID = 0;
    int ServerID = 0;
    int SceneID = 0;
    int TimeStart = 0;
    int TimeEnd = 0;
    int NumApply = 0;
};

struct MyApplyMatchInfo {
    std::vector<::MatchInfoStru> RegList;
};

struct MatchStart {
    ::MatchInfoStru MatchInfo;
};

struct UserMatchInfoStru {
    int MatchID = 0;
    int PlayTime = 0;
    int BestRank = 0;
    int WinCount = 0;
    int WinPlayer = 0;
};

struct MatchPlayerStru {
    int UserID = 0;
    std::string NickName;
    int Sex = 0;
    int Coin = 0;
    int Point = 0;
    int Rank = 0;
    int Status = 0;
};

struct MatchPlayerList {
    int MatchID = 0;
    // These numbers are copied beside the rows and do not bound the vector: loop by
    // PlayList.size().
    int StartIndex = 0;
    int EndIndex = 0;
    int TotalPlayerNum = 0;
    std::vector<::MatchPlayerStru> PlayList;
};

struct UserMatchResultStru {
    int UserID = 0;
    std::string NickName;
    int Rank = 0;
    int Score = 0;
    std::string PicUrl;
};

struct MyMatchResult {
    ::UserMatchResultStru Result;
    int Isrise = 0;
};

// MyResults is a value, so it is there even when nothing filled it; it then has UserID 0 and an
// empty NickName.
struct MatchResultList {
    int GameID = 0;
    int MatchID = 0;
    ::UserMatchResultStru MyResults;
    std::vector<::UserMatchResultStru> UserResults;
};

struct MatchRewardCfgStru {
    // The row has this single rank and no second bound. A reader that works out a range needs the
    // neighbouring row, so RewardArr must stay in order.
    int RankTo = 0;
    std::vector<std::string> Info;
};

struct MatchCfgStruct {
    int MatchID = 0;
    int ServerID = 0;
    int SceneID = 0;
    int MinPlayer = 0;
    int MaxPlayer = 0;
    int ApllyCoin = 0;
    // Lower stands before Upper here, the reverse of GsTableCfg, so copy the pair by name and not
    // by position.
    int EnterCoinLower = 0;
    int EnterCoinUpper = 0;
    std::vector<::MatchRewardCfgStru> RewardArr;
    std::string Desc;
};

struct MatchCfgArr {
    std::vector<::MatchCfgStruct> MatchCfgList;
};

struct UserCurMatchInfo {
    int UserID = 0;
    std::string NickName;
    int Rank = 0;
    int Score = 0;
    int Turnscore = 0;
    int IsOut = 0;
    int Status = 0;
};

struct UserCurMatch {
    int Curturn = 0;
    int Curpockround = 0;
    int Maxpockround = 0;
    // A list here, while UserCurRankInfo has a single entry under the same name.
    std::vector<::UserCurMatchInfo> UserMatchInfo;
    int MatchPeriod = 0;
    int CurOutNum = 0;
    int MatchID = 0;
    int CurTrunLiveNum = 0;
    int CurTurnJoinNum = 0;
};

struct TurnRemain {
    int GameID = 0;
    int MatchID = 0;
    int RemainTable = 0;
    int IsFinal = 0;
    std::vector<int> TableList;
};

struct UserCurRankInfo {
    int AliveSum = 0;
    ::UserCurMatchInfo UserMatchInfo;
};

struct FixedMatchToCancel {
    int MatchID = 0;
    int RemainSum = 0;
    int MinCfgSum = 0;
};

struct FixedMatchNotifyBefore {
    int MatchID = 0;
    int Sec = 0;
};

struct GameStartToNotify {
    int MatchID = 0;
    // A float among ints: putting it into an int cuts the fraction, so 1.5f becomes 1.
    float CurrentParam = 0.0f;
    int TipCoin = 0;
    int OutPoint = 0;
    int DeTipCoin = 0;
};

struct NotifyUserToPay {
    int MatchID = 0;
    // The value as it was copied; nothing here counts it down.
    int RemainSec = 0;
};
