#pragma once

#include <string>

// The signed-in player's own profile as the game server sends it (command
// 102): the game manager caches it and copies it into the record of the
// platform object attached to it, whose coin-level answer reads it. Plain
// values; every field bears the name of the protocol field it is copied
// from; integers are signed 32-bit; a fresh record has zeros and empty texts.

struct UserBaseInfo {
    int Gold = 0;
    std::string NikeName;
    std::string PicUrl;
    int LoginNum = 0;
    int LoginIP = 0;
    int LastLoginTime = 0;
    int CreateTime = 0;
    std::string PicUrl2;
    int ThirdIntExtra = 0;
    int PlatType = 0;
    std::string OpenID;
};

struct UserGameInfo {
    int Coin = 0;
    int Points = 0;
    int Win = 0;
    int Loss = 0;
    int Equal = 0;
    int Esc = 0;
    int Org = 0;
    int Title = 0;
    int OrgState = 0;
    int GameTime = 0;
    int GameBoxID = 0;
    int GameBoxExpire = 0;
    int ServerTime = 0;
    int DoneGuide = 0;
    int AchieveID = 0;
    int CreateTime = 0;
    int ModifyTime = 0;
    int MaxCoin = 0;
    int MaxWinCoin = 0;
    std::string BestCard;
    int Pay = 0;
    int PayFeed = 0;
    int KeepPay = 0;
    int VipLv = 0;
    int VipExpire = 0;
    int CurActiveVal = 0;
    int CurActiveLevel = 0;
    int MatchPoints = 0;
    int GameGold = 0;
    int NetIncome = 0;
    int BankCoin = 0;
};

// The signed-in player's profile (the answer's UserID is not kept).
struct UserInfo {
    ::UserBaseInfo baseInfo;
    ::UserGameInfo gameInfo;
};
