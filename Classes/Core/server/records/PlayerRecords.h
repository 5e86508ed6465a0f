#pragma once

#include <string>
#include <vector>

#include "UserInfo.h"

// People and tables: the records the answer handlers copy a table player,
// the own profile, table lists and the small account notices into. Plain
// values: copying copies everything, lists included.
//
// Every field copied from a protocol field bears its name; integers are
// signed 32-bit; a fresh record has zeros, empty texts and empty lists.

struct Gift {
    int Id = 0;
    int SendNum = 0;
    int ReceiveNum = 0;
    int RemainNum = 0;
};

// One person at a table; SeatID is negative for a looker.
struct PlayerInfo {
    int SeatID = 0;
    int UserID = 0;
    std::string NickName;
    std::string HeadUrl;
    int IsAdmin = 0;
    int Win = 0;
    int Loss = 0;
    int Equal = 0;
    int Esc = 0;
    int Coin = 0;
    int Points = 0;
    int Sex = 0;
    int GameBoxID = 0;
    int VipLv = 0;
    int GradeLv = 0;
    int CurAcitveVal = 0;
    int MatchPoints = 0;
    int MatchRank = 0;
    int MatchWeekRank = 0;
    int GameGold = 0;
    int AchieveID = 0;
    std::vector<::Gift> MyGiftList;
    std::string PicUrl2;
    int ThirdIntExtra = 0;
    int GlamourVal = 0;
    std::string OpenID;
    int PlatType = 0;
};

// The identity of one table.
struct TableInfo {
    int GameID = 0;
    int SenceID = 0;
    int RoomID = 0;
    int TableID = 0;
    std::string TableName;
    int TableType = 0;
};

// An entered table: its identity, the seated players and the lookers.
struct EnterTable {
    int GameID = 0;
    int SenceID = 0;
    int RoomID = 0;
    int TableID = 0;
    std::string TableName;
    int TableType = 0;
    std::vector<::PlayerInfo> players;
    std::vector<::PlayerInfo> lookers;
};

struct SimpleTableInfo {
    int RoomID = 0;
    int TableID = 0;
    std::string TableName;
    int PropID = 0;
    int PlayerNum = 0;
    int StandNum = 0;
};

struct TableList {
    int GameID = 0;
    int SenceID = 0;
    std::vector<::SimpleTableInfo> tables;
};

struct NormalReturn {
    int RetCode = 0;
    std::string RetMsg;
};

// IsGameing: the answer's number is not 0.
struct LoginRet {
    int Ret = 0;
    std::string RetMsg;
    int Time = 0;
    bool IsGameing = false;
};

struct NewUserAward {
    int Coin = 0;
    int Fare = 0;
};

// type: the low four bits of the answer's Params.
struct PushMsg {
    int type = 0;
    std::string Content;
    std::vector<std::string> Extra;
};

struct NotifyStru {
    int Type = 0;
    int Subtype = 0;
    int Sendtype = 0;
    std::string Msg;
    std::vector<std::string> Param;
};

struct UserInfoChg {
    int Reason = 0;
    int Subreason = 0;
    int Chgcoin = 0;
    int Coin = 0;
    int Chgpoints = 0;
    int Points = 0;
    int ActiveVal = 0;
    int ChgActiveVal = 0;
    int Subreason2 = 0;
};

struct SearchTable {
    int SenceID = 0;
    ::SimpleTableInfo Info;
};

struct ScenePlayerNum {
    std::vector<int> SenceIDs;
    std::vector<int> Nums;
};

struct PrivateMsg {
    int GameCmdID = 0;
    std::string ParamBytes;
};

// Where a server link points: its key and its current address.
struct ServerInfo {
    int serverId = 0;
    int gameId = 0;
    std::string host;
    int port = 0;
};
