/*
 * Holds the two configuration bundles as nested plain values, without methods or checks. GsGameCfg
 * and GsNewGameCfg are the outer records, and the structs declared before them are the rows of
 * their lists or of lists further in. BgCfg and PetCfg are held by value, so they exist even when
 * nothing was sent, and a zero in them may mean sent as 0 or left out. The goods rows of the pet
 * structs come from ServiceRecords.h.
 */
#pragma once

#include <string>
#include <vector>
#include "ServiceRecords.h"

// The two game-configuration bundles a game server sends after login and
// their entry records. Plain values; lists keep the answer's order.
//
// Every field copied from a protocol field bears its name; integers are
// signed 32-bit; a fresh record has zeros, empty texts and empty lists.

struct GsTableCfg {
    // The pairs below put Upper before Lower. Filled by position, {1, 2, 6} means PlayerNumUpper 2
    // and PlayerNumLower 6, and the compiler cannot object since both are ints.
    int TypeID = 0;
    int PlayerNumUpper = 0;
    int PlayerNumLower = 0;
    int EnterCoinUpper = 0;
    int EnterCoinLower = 0;
    int SitDownCoinUpper = 0;
    int SitDownCoinLower = 0;
    int PlayCoinUpper = 0;
    int PlayCoinLower = 0;
    int TipCoin = 0;
    int Blind = 0;
    std::string Extra;
};

struct GsTimeGivingCfg {
    int TypeID = 0;
    int Seconds = 0;
    int Coins = 0;
};

struct GsProtectCfg {
    int TriggerCoin = 0;
    int Coins = 0;
    int FixedCount = 0;
    int ExtraCount = 0;
    int ExtraPlay = 0;
    // The two lists have lengths of their own, so an index that is good in one may lie past the
    // end of the other.
    std::vector<int> DelayTimes;
    std::vector<int> VipDelayTimes;
};

// One entry type shared by GsNew7DayCfg, GsContinueLoginCfg and PayAwardmsgList. It has the same
// four fields as FirstWeekPackMsgV2 but is a separate type, so moving data between them takes a
// field-by-field copy.
struct FirstWeekPackage {
    int Type = 0;
    int SubType = 0;
    int Num = 0;
    std::string Desc;
};

struct GsNew7DayCfg {
    int Day = 0;
    int Coins = 0;
    int Fare = 0;
    int GameGold = 0;
    // Since C++11 the characters <:: read as < followed by ::, while older rules took <: as
    // another spelling of an opening bracket.
    std::vector<::FirstWeekPackage> Package;
};

struct GsPlayTaskCfg {
    int SceneID = 0;
    int TaskID = 0;
    int PlayCount = 0;
    int Coins = 0;
    int Fare = 0;
    int NextTaskID = 0;
    int NextPlayCount = 0;
    int GameGold = 0;
};

struct GsPokerTaskCfg {
    int SceneID = 0;
    int TaskID = 0;
    int TaskType = 0;
    std::string Name;
    std::string Desc;
    int Rate = 0;
    int Coins = 0;
    int Points = 0;
    int Fare = 0;
    std::string Config;
};

struct GsContinueLoginCfg {
    int AttDay = 0;
    int Coins = 0;
    int Points = 0;
    int Fare = 0;
    int VipCoins = 0;
    int VipPoints = 0;
    int VipFare = 0;
    int GameGold = 0;
    int VipGameGold = 0;
    std::vector<::FirstWeekPackage> Package;
};

// Itemid defaults to -1; the VIP amounts of the answer are not kept.
struct GsGameAchieveCfg {
    int Id = 0;
    int AchieveType = 0;
    int AchieveSubType = 0;
    int ShowType = 0;
    std::string Name;
    std::string Desc;
    int Neednum = 0;
    std::vector<int> Depends;
    int IsAutoAward = 0;
    std::string Picid;
    int Coins = 0;
    int Points = 0;
    int Fares = 0;
    int Itemid = 0;
};

struct GsTitleNameMsg {
    int TitleLevel = 0;
    std::string TitleName;
    int TitlePoints = 0;
};

struct GsActiveGradeMsg {
    int ActiveLevel = 0;
    int ActiveVal = 0;
    int ActiveAward = 0;
    std::string ActiveName;
};

struct GsMatchGradeMsg {
    int Level = 0;
    int Minpoints = 0;
    std::string Name;
};

// One row in spite of its name; ContinueWinList in GsGameCfg is the list.
struct ContinueWinmsgList {
    int Times = 0;
    int Coin = 0;
    int Point = 0;
    int Fare = 0;
};

struct PayAwardmsgList {
    int PayID = 0;
    int PayNum = 0;
    bool IsFirstPay = false;
    int Coin = 0;
    int Point = 0;
    int Fares = 0;
    int GameGold = 0;
    std::vector<::FirstWeekPackage> Package;
};

struct GsPublicTaskGivingMsg {
    int SceneID = 0;
    int Coins = 0;
    int Fare = 0;
};

struct Level_Award {
    int Type = 0;
    int Num = 0;
};

struct Level_TaskList {
    int TaskID = 0;
    std::string Descr;
    int StarLevel = 0;
    int NextTaskID = 0;
    int Coin = 0;
    int Point = 0;
    int Fare = 0;
    std::string Limits;
    std::string Targets;
};

// One stage, not a list. It owns its awards and tasks by value, while NextMainID and NextBranchID
// are plain numbers, so following them takes a search that may find no stage.
struct Level_StageList {
    int Id = 0;
    int StageID = 0;
    int Type = 0;
    std::string Name;
    int IsAutoAward = 0;
    std::vector<::Level_Award> Award;
    int NextMainID = 0;
    int NextBranchID = 0;
    int MapID = 0;
    std::vector<::Level_TaskList> TaskList;
    std::string TaskAwardDesc;
};

struct GsPerNumInfo {
    int Num = 0;
    int Consume = 0;
};

struct GsGiftList {
    int Id = 0;
    std::string Name;
    int Coin = 0;
    int Point = 0;
    int Fare = 0;
};

// The game configuration. A part the answer leaves out reads as that part's
// defaults: zeros and empty lists, except CurNum, whose default is 1.
struct GsGameCfg {
    // Copying the bundle copies every nested list and text in it, so pass it by reference or move
    // it when a second copy is not needed.
    int GameID = 0;
    int ServerID = 0;
    std::vector<::GsTableCfg> TtList;
    std::vector<::GsTimeGivingCfg> PtgList;
    ::GsProtectCfg BgCfg;
    std::vector<::GsNew7DayCfg> FwList;
    std::vector<::GsPlayTaskCfg> PtList;
    std::vector<::GsPokerTaskCfg> GptList;
    std::vector<::GsContinueLoginCfg> DaList;
    std::vector<::GsGameAchieveCfg> AchieveList;
    std::vector<::GsTitleNameMsg> TitleList;
    std::vector<::GsActiveGradeMsg> GradeList;
    std::vector<::GsMatchGradeMsg> MatchPGradeList;
    std::vector<::ContinueWinmsgList> ContinueWinList;
    std::vector<::PayAwardmsgList> PAwardList;
    int PlayCount = 0;
    int VipPlayCount = 0;
    std::vector<::GsPublicTaskGivingMsg> TaskGiving;
    std::vector<::Level_StageList> StageList;
    int DayMaxNum = 0;
    int LowUserCoin = 0;
    int CurNum = 0;
    std::vector<::GsPerNumInfo> PerInfos;
    std::vector<::GsGiftList> GiftList;
};

struct ModulePropList {
    int GameID = 0;
    int ModuleID = 0;
    std::string ModuleDesc;
    std::string Config;
};

struct GsPetList {
    int LevelID = 0;
    std::vector<::FirstWeekPackMsgV2> NeedGoods;
    int NextLevelID = 0;
};

struct GsPetAreaFixAward {
    int LevelID = 0;
    int Coins = 0;
};

struct GsPetAreaList {
    int AreaID = 0;
    int HungerUse = 0;
    int AreaTime = 0;
    int MinLevel = 0;
    std::vector<::GsPetAreaFixAward> PetAreaFixAwardList;
    std::vector<::FirstWeekPackMsgV2> RandomAwards;
    std::string AreaName;
};

struct GsPetFindTimeAwardList {
    int Times = 0;
    std::vector<::FirstWeekPackMsgV2> Awards;
};

// Wraps one list so that ExchageGoods stays grouped: entries with 3 and 1 goods remain two groups,
// not four loose goods.
struct GsExchangeGoods {
    std::vector<::FirstWeekPackMsgV2> NeedGoods;
};

struct GsPetCfg {
    std::vector<::GsPetList> PetList;
    int HungerResetTime = 0;
    std::vector<::GsPetAreaList> PetAreaList;
    std::vector<::GsPetFindTimeAwardList> PetSeTimesAwardList;
    int NeedFare = 0;
    std::vector<::GsExchangeGoods> ExchageGoods;
};

// The second configuration: module properties and the pet configuration.
struct GsNewGameCfg {
    int GameID = 0;
    int ServerID = 0;
    // The leading :: is needed because the member has the same name as its type; without it the
    // name would change meaning inside the struct, which compilers may reject.
    std::vector<::ModulePropList> ModulePropList;
    ::GsPetCfg PetCfg;
};
