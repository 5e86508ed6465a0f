/*
 * Holds the answers of the lobby services as plain values, with no logic of its own. An answer
 * with several entries wraps a vector of a row struct declared before it. Several services have
 * one record for a query and another for what was given; filling the second does not change the
 * first, so a reader that keeps both must bring the first up to date itself. GameCfgRecords.h
 * takes FirstWeekPackMsgV2 from here, so a change to that struct reaches the pet configuration
 * too.
 */
#pragma once

#include <string>
#include <vector>

// Records of the lobby services: tasks, relief, sign-in, first-days gifts,
// achievements, items, gifts, pay, VIP and grade gifts, money tree, prayer,
// fares, stages, winning streaks and pets. Plain values; lists keep the
// answer's order.
//
// Every field copied from a protocol field bears its name; integers are
// signed 32-bit; a fresh record has zeros, empty texts and empty lists.

struct QueryMyTask {
    // PlayCount and PlayCounter are different fields with nearly the same name, and swapping them
    // still compiles.
    int PlayCount = 0;
    int PlayCounter = 0;
    int GivingCoin = 0;
    int GivingFare = 0;
    int GivingGold = 0;
};

struct FinishMyTask {
    int PlayCount = 0;
    int GivingCoin = 0;
    int SceneID = 0;
    int Fare = 0;
    int GivingGold = 0;
};

struct DailyGiving {
    int Remain = 0;
    int Total = 0;
    int PerGiveCoin = 0;
    int LastBankrupTime = 0;
    int BankrupVerFlag = 0;
};

// The sign-in status in the order the lobby reads it (not the answer's).
struct KeepLogin {
    // Filled by position, the five ints take this order; moving one would still compile and put
    // values in the wrong fields.
    int CanGet = 0;
    int MaxKeep = 0;
    int CurKeep = 0;
    int Att = 0;
    int Spare = 0;  // the sign-in answer has nothing for it
};

// A first-days row; its Points is not kept.
struct NewSevenDay {
    int Day = 0;
    int Giving = 0;
    int State = 0;
    int Fare = 0;
    int GivingGold = 0;
};

struct NewSevenQuery {
    std::vector<::NewSevenDay> Row;
    // Separate from an empty Row: a fresh record has no rows and Disabled is false.
    bool Disabled = false;
};

struct NewSevenGive {
    int Day = 0;
    int Giving = 0;
    int Fare = 0;
    int GivingGold = 0;
};

struct AchieveItem {
    int Type = 0;
    int Id = 0;
    int Count = 0;
    int Counter = 0;
    int LastUpdateTime = 0;
    int Status = 0;
};

struct AchieveList {
    std::vector<::AchieveItem> Rows;
    int UserID = 0;
    // A second list of the same row type, so looking up an Id in Rows alone misses these.
    std::vector<::AchieveItem> Dailyrows;
};

// Has no Type, Count or Counter, so applying it to the AchieveItem with the same Id must leave
// those fields as they are.
struct AchieveComplete {
    int Id = 0;
    int LastUpdateTime = 0;
    int Status = 0;
};

struct GetAchieveAwardMsg {
    int Id = 0;
    int Coins = 0;
    int Points = 0;
    int Fare = 0;
};

struct PropItemInfo {
    int ItemID = 0;
    int Type = 0;
    int Amount = 0;
};

struct PropItemList {
    std::vector<::PropItemInfo> List;
};

// Same shape as PropItemList but its own type, so the compiler stops one being passed as the
// other.
struct PropUpdateItem {
    std::vector<::PropItemInfo> List;
};

struct PropGoodsInfo {
    int Type = 0;
    int Subtype = 0;
    int Amount = 0;
    std::string Desc;
};

struct UsePropItem {
    int ItemID = 0;
    std::vector<::PropGoodsInfo> Goods;
};

struct PropSaleItem {
    int ItemID = 0;
};

struct PropItemEffect {
    int EffectID = 0;
    int SubEffect = 0;
    int ExpireTime = 0;
};

struct PropItemEffectList {
    std::vector<::PropItemEffect> List;
};

struct PropBuyItem {
    int ItemID = 0;
    int BuyCount = 0;
    int CurCount = 0;
};

struct BoughtItems {
    int ItemID = 0;
    int BoughtNum = 0;
    int BoughtTime = 0;
};

struct HadBoughtItems {
    std::vector<::BoughtItems> List;
};

struct ReqTimeLimitGoodsList {
    std::vector<::PropGoodsInfo> List;
};

struct GetTimeLimitGoodsList {
    std::vector<::PropGoodsInfo> Goods;
};

struct LimitItem {
    std::vector<int> ShowItems;
};

// The same four fields as Gift in PlayerRecords.h, but a separate type that needs a field-by-field
// copy.
struct GiftMsg {
    int Id = 0;
    int SendNum = 0;
    int ReceiveNum = 0;
    int RemainNum = 0;
};

struct MyGiftInfo {
    std::vector<::GiftMsg> MyGiftList;
};

struct GetMyFirstPayMsg {
    int TimeType = 0;
    // The three Can fields are ints, so test them against 0; comparing with true would match 1
    // alone.
    int CanFirstPay = 0;
    int CanClickGiving = 0;
    int CanAutoGiving = 0;
    int Coins = 0;
    int Points = 0;
    int Fares = 0;
};

struct UserPayMsg {
    int PayID = 0;
    int FetchFlag = 0;
};

struct GetMyPayAwardMsg {
    // A float holds whole numbers exactly up to 16777216; 16777217 would be stored as 16777216, so
    // large sums lose their last digits.
    float PaySum = 0.0f;
    std::vector<::UserPayMsg> PayAward;
};

struct DoMyPayAwardMsg {
    int PayID = 0;
    int Coin = 0;
    int Point = 0;
    int Fares = 0;
    int GameGold = 0;
};

struct ExchangeCoins {
    int ExchangeNum = 0;
    int Coins = 0;
};

struct ReqVipGiving {
    int CanGet = 0;
    int GivingCoin = 0;
};

struct GetVipGiving {
    int Coins = 0;
    int Points = 0;
    int Fare = 0;
};

struct QueryGradeGiving {
    int CanGet = 0;
    int CurActiveGrade = 0;
    int CurGradeAward = 0;
    int NextActiveGrade = 0;
    int DisActiveVal = 0;
    int NextActiveAwrad = 0;
};

struct GetGradeGiving {
    int Coins = 0;
};

struct MoneyTree {
    int FruitNum = 0;
    int FruitCoin = 0;
    int RemainTime = 0;
    int MoneyTreeIExist = 0;
    int VipFruitCoin = 0;
    int PayMoney = 0;
    int MoneyTreeLevel = 0;
    int CurPlayCountCoin = 0;
    int CurPlayCount = 0;
    int DisPlayCount = 0;
    int NextPlayCountCoin = 0;
};

struct Treefruit {
    int FruitId = 0;
    int FruitCoin = 0;
    int ExateCoin = 0;
    int AwardCoin = 0;
    int IsVip = 0;
};

struct TreefruitList {
    std::vector<::Treefruit> FruitList;
    // One amount for the whole answer, not one per fruit, so add it once, outside a loop over
    // FruitList.
    int AwardFare = 0;
};

struct TreeAward {
    std::string AwardMsg;
};

struct CrazyTreeInfo {
    int TodayPlayCount = 0;
    int CrazyTreeNum = 0;
    std::vector<::TreeAward> CrazyAwards;
};

struct GetCrazyTreeReward {
    // A single number, while CrazyAwards, one letter longer, is a list of texts.
    int CrazyAward = 0;
    int CrazyTreeUpdateNum = 0;
    int CrazyType = 0;
    std::vector<::TreeAward> CrazyAwards;
};

struct PushGoodInfo {
    int GoodType = 0;
    int GoodNum = 0;
};

struct DoPrayMammon {
    // A fresh record already has 0 here, so 0 alone does not prove that an answer arrived.
    int RetCode = 0;
    std::vector<::PushGoodInfo> Goods;
    int CurNum = 0;
};

struct OpenPushBox {
    int RetCode = 0;
    std::vector<::PushGoodInfo> Goods;
};

struct MyFareCoinsInfo {
    int Fare = 0;
    int DayChangeCount = 0;
};

struct SceneRemainFare {
    int SceneID = 0;
    int Remain = 0;
    int Total = 0;
    int Nexttime = 0;
};

struct SearchGameRemainFare {
    std::vector<::SceneRemainFare> List;
};

struct StarFareRet {
    int Type = 0;
    int GetFare = 0;
    int NowFare = 0;
};

struct tgMyStageList {
    int Id = 0;
    int Status = 0;
    int StarLevel = 0;
};

struct GetMyStageMsg {
    std::vector<::tgMyStageList> StageList;
};

struct tgMyTaskkList {
    int TaskID = 0;
    std::string Descr;
    int Status = 0;
    int StartLevel = 0;
};

struct GetMyStageInfo {
    int Id = 0;
    std::vector<::tgMyTaskkList> TaskList;
    int PlayType = 0;
    int ShowAwardButton = 0;
};

// RealityPro, TargetPro and Num are 64-bit on the wire; the low 32 bits are kept.
struct myNewTaskkList {
    int TaskID = 0;
    // Keeping the low 32 bits leaves values from 0 to 2147483647 as they are; 4294967301, which is
    // 2 to the power 32 plus 5, becomes 5, and 2147483648 becomes -2147483648.
    int RealityPro = 0;
    int TargetPro = 0;
    int Status = 0;
    int Type = 0;
    int Num = 0;
};

struct NewMyStageInfo {
    int Id = 0;
    std::vector<::myNewTaskkList> TaskList;
    int PlayType = 0;
    int ShowAwardButton = 0;
    int IsFail = 0;
};

struct FinishStage {
    int StageID = 0;
    int TaskID = 0;
    int IsFirst = 0;
};

struct NotFinishStage {
    int StageID = 0;
    int TaskID = 0;
    int NextTaskID = 0;
    int NextTaskStarLevel = 0;
};

struct CurrentTaskInfo {
    int TaskID = 0;
    std::string Descr;
};

struct UserAward {
    int StageID = 0;
    int Coins = 0;
    int Points = 0;
    int Fares = 0;
};

struct UserStarLevel {
    int Id = 0;
    int StarLevel = 0;
};

struct LevelOnceUnlock {
    // Nothing here makes the two lists the same length, so check both sizes before using one index
    // for both.
    std::vector<int> Id;
    std::vector<int> StageID;
};

struct ContinueWinMsg {
    int Times = 0;
    int ResetTimes = 0;
};

struct MySearchCountList {
    int CountIndex = 0;
    int FetchFlag = 0;
};

struct MyPetInfoMsg {
    int LevelID = 0;
    int Hunger = 0;
    int HungerRemainTime = 0;
    int AreaID = 0;
    int SearchTime = 0;
    int Status = 0;
    int FeedCoin = 0;
    int SearchCount = 0;
    std::vector<::MySearchCountList> CountList;
    std::string NickName;
    // Kept apart from Status above; setting one leaves the other as it was.
    int StatusBit = 0;
};

struct FirstWeekPackMsgV2 {
    int Type = 0;
    int SubType = 0;
    int Num = 0;
    std::string Desc;
};

struct GetFetchAwards {
    int AreaID = 0;
    int AwardCoins = 0;
    std::vector<::FirstWeekPackMsgV2> GGoodsInfos;
};

struct SearchCountAward {
    int CountIndex = 0;
    std::vector<::FirstWeekPackMsgV2> CountAwards;
};
