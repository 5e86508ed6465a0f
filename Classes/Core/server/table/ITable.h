#pragma once

#include <list>
#include <string>

#include "PlayerRecords.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The table as the game module sees it: table requests, game messages, chat
// and lookups of the people at the table. Requests do nothing while no server
// connection is set.
//
// Threads: main thread only.
class ITable {
public:
    virtual void reqSitdown(int seat, bool flag) = 0;
    virtual void reqStandup() = 0;
    virtual void reqLeaveTable(bool force) = 0;
    virtual void reqReady() = 0;
    virtual void reqTrustee(bool on) = 0;
    // Wraps the game module's own message (serialised) into a game message of
    // the current table.
    virtual void sendGameMessage(int extra, int gameCmdId,
                                 const google::protobuf::MessageLite& message) = 0;
    virtual void sendChatMessage(std::string text) = 0;
    virtual TableInfo getTableInfo() = 0;
    virtual void reqGameTask() = 0;
    virtual void reqGetTimeGift() = 0;
    virtual void reqTimeGift() = 0;
    // A negative scene stands for the current table's scene.
    virtual void reqChangeTable(int scene, int roomId, int tableId) = 0;
    virtual void reqCardTask() = 0;
    virtual void reqPubilcTask(int) = 0;
    virtual void reqPubilcTaskGoods(int) = 0;
    virtual void reqPubilcTaskReward(int) = 0;
    virtual void reqPubilcTaskBuy(int) = 0;
    virtual bool isPlayer(int userId) = 0;
    virtual bool getPlayerInfo(int userId, PlayerInfo& out) = 0;
    virtual int getViewSeatId(int seat) = 0;
    virtual void setTableCount(int count) = 0;
    virtual int getViewIdByUserid(int userId) = 0;
    virtual bool getPlayerInfoBySeatID(int seat, PlayerInfo& out) = 0;
    virtual int getUserId() { return 0; }
    virtual void sendChatMessage(std::string text, std::list<int> toPublic,
                                 std::list<int> toPrivate) = 0;
    virtual void sendInteractiveExpr(int exprId, std::list<int> toPublic,
                                     std::list<int> toPrivate) = 0;

protected:
    ~ITable() = default;
};
