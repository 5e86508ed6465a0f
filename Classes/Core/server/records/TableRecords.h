#pragma once

#include <string>
#include <vector>

// Records that travel between the server link, the table and the game
// controller: chat lines, expressions, play-time gifts, table tasks and
// public tasks. Plain values.
//
// Every field copied from a protocol field bears its name; integers are
// signed 32-bit; a fresh record has zeros, empty texts and empty lists.

// text: Dmsg when it is not empty, else Msg. PubToUserID empty: said to all.
struct GsChatMsg {
    int FromUserID = 0;
    std::string text;
    std::string FromNickName;
    std::vector<int> PubToUserID;
    int ChatCoin = 0;
};

struct GsInteractiveExpr {
    int FromUserID = 0;
    int Id = 0;
    std::string FromNickName;
    std::vector<int> PubToUserID;
};

struct TimeGiftBQuery {
    int Total = 0;
    int Passed = 0;
};

struct TimeGiftGiving {
    int Seconds = 0;
    int GivingCoin = 0;
    int NextSeconds = 0;
    int NextGiving = 0;
};

struct CardTaskQuery {
    int TableID = 0;
    int TaskID = 0;
    std::string TaskName;
    std::string Desc;
    int Coins = 0;
    int Points = 0;
    int Fares = 0;
};

struct CardResultInfo {
    int UserID = 0;
    int Coins = 0;
    int Points = 0;
    int Fares = 0;
};

struct CardTaskFinish {
    int TableID = 0;
    int TaskID = 0;
    std::vector<::CardResultInfo> List;
};

struct GetMyPublicTaskMsg {
    int PlayCount = 0;
    int PlayCounter = 0;
    int GivingCoin = 0;
    int GivingFare = 0;
    int GiftFetch = 0;
};

struct FinishPublicTaskMsg {
    int PlayCount = 0;
    int PlayCounter = 0;
    int GivingCoin = 0;
    int SceneID = 0;
    int Fare = 0;
};

struct tgGoodsList {
    int GoodsType = 0;
    int GoodsNum = 0;
};

struct GetMyPublicTaskGoodsMsg {
    std::vector<::tgGoodsList> BoxList;
};

// GoodsType and GoodsNum come from the answer's Box.
struct GetMyPublicTaskRewardMsg {
    int Index = 0;
    int GoodsType = 0;
    int GoodsNum = 0;
};

struct GetMyPublicTaskBuyBox {
    std::vector<::tgGoodsList> BoxList;
};
