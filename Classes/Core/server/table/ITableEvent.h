#pragma once

#include <string>

#include "PlayerRecords.h"
#include "TableRecords.h"

namespace tutorial {
class Pro_GameMsg;
}

// The table's side toward the server link: the answer handlers tell the table
// of everything that happens at it. "sid" is the id of the server that
// answered; the table does not use it. Records behind a pointer are valid only
// during the call. Every operation has an empty default body.
//
// Threads: main thread only (the frame tick).
class ITableEvent {
public:
    virtual void onPlayerChat(int /*sid*/, GsChatMsg) {}
    virtual void onEnterTable(int /*sid*/, const EnterTable*) {}
    virtual void onLeaveTable(int /*sid*/, int /*code*/, std::string /*text*/) {}
    virtual void onSitdown(int /*sid*/, int /*code*/, std::string /*text*/) {}
    virtual void onStandup(int /*sid*/, int /*code*/, std::string /*text*/) {}
    virtual void onReady(int /*sid*/, int /*code*/, std::string /*text*/) {}
    virtual void onGameStart(int /*sid*/) {}
    virtual void onGameMessage(int /*extra*/, const tutorial::Pro_GameMsg*) {}
    virtual void onPlayerEnter(int /*sid*/, const PlayerInfo*) {}
    virtual void onPlayerLeave(int /*sid*/, int /*userId*/) {}
    virtual void onPlayerSitDown(int /*sid*/, int /*userId*/, int /*seat*/) {}
    virtual void onPlayerStandUp(int /*sid*/, int /*userId*/) {}
    virtual void onPlayerUpdate(int /*sid*/, const PlayerInfo*) {}
    virtual void onTrustee(int /*userId*/, bool /*on*/) {}
    virtual void onCardTask(CardTaskQuery) {}
    virtual void onTaskFinish(CardTaskFinish) {}
    virtual void onQueryTimeGift(TimeGiftBQuery) {}
    virtual void onGetTimeGift(TimeGiftGiving) {}
    virtual void onGameEnd(int /*sid*/) {}
    virtual void onPlayerReady(int /*userId*/) {}
    virtual void onInteractiveExpr(int /*sid*/, GsInteractiveExpr) {}
    virtual void onPublicTask(GetMyPublicTaskMsg) {}
    virtual void onFinishPublicTask(FinishPublicTaskMsg) {}
    virtual void onPublicTaskGoods(GetMyPublicTaskGoodsMsg) {}
    virtual void onPublicTaskReward(GetMyPublicTaskRewardMsg) {}
    virtual void onPublicTaskBuyBox(GetMyPublicTaskBuyBox) {}
    virtual void setUserId(int) {}
    virtual int getUserID() { return -1; }

protected:
    ~ITableEvent() = default;
};
