#pragma once

#include <string>

#include "PlayerRecords.h"
#include "TableRecords.h"

class ITable;

// The table actions whose answers reach the game through onActionResult.
enum TableAction : int {
    kActionSitDown = 1,
    kActionStandUp = 2,
    kActionLeaveTable = 3,
    kActionReady = 4,
};

// The game module's side of the table (the game controller): what happens at
// the table, in the order the table learns it. Records passed by value are
// copies the game may keep; a pointer is valid only during the call. Every
// event has an empty default body. The one piece of state is the table the
// game is registered with, which the game screens reach through getTable.
//
// Threads: main thread only.
class IGame {
public:
    virtual ~IGame() { m_pTable = nullptr; }
    virtual ITable* getTable() { return m_pTable; }
    // The table this game is registered with (called by Table::regGame).
    virtual void registTable(ITable* table) { m_pTable = table; }
    virtual void onPlayerEnter(bool /*seated*/, PlayerInfo) {}
    virtual void onPlayerLeave(int /*userId*/) {}
    virtual void onPlayerSitDown(int /*userId*/, int /*seat*/) {}
    virtual void onPlayerStandUp(int /*userId*/) {}
    virtual void onPlayerUpdate(const PlayerInfo*) {}
    // action: a TableAction; code 0 is success.
    virtual void onActionResult(int /*action*/, int /*code*/, std::string /*text*/) {}
    virtual void onPlayerChat(int /*userId*/, std::string /*text*/) {}
    virtual void onGameStart() {}
    // bytes: the game's own serialised message, unparsed.
    virtual void onGameMessage(int /*extra*/, int /*gameCmdId*/, std::string /*bytes*/) {}
    virtual void onTrustee(int /*userId*/, bool /*on*/) {}
    virtual void onCardTask(CardTaskQuery) {}
    virtual void onCardTaskFinish(CardTaskFinish) {}
    virtual void onTimeGiftOver() {}
    virtual void onStartTimeGift(bool /*running*/, int /*seconds*/) {}
    virtual void onGameEnd() {}
    virtual void onPlayerReady(int /*userId*/) {}
    virtual void onPlayerChat(GsChatMsg) {}
    virtual void onInteractiveExpr(GsInteractiveExpr) {}
    virtual void onPublicTask(GetMyPublicTaskMsg) {}
    virtual void onFinishPublicTask(FinishPublicTaskMsg) {}
    virtual void onPublicTaskGoods(GetMyPublicTaskGoodsMsg) {}
    virtual void onPublicTaskReward(GetMyPublicTaskRewardMsg) {}
    virtual void onPublicTaskBuyBox(GetMyPublicTaskBuyBox) {}

protected:
    IGame() = default;
    IGame(const IGame&) = delete;
    IGame& operator=(const IGame&) = delete;

private:
    ITable* m_pTable = nullptr;  // not owned: the table owns itself
};
