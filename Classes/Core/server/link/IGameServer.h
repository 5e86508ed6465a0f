/*
 * Declares the calls that game code can make on a server link without depending on the link's
 * concrete class. Each call has a default body, so an implementation overrides just what it
 * supports and the rest stay harmless to call. A false result therefore has two readings, a
 * request the implementation does not support and one the send buffer refused, and the caller
 * cannot tell them apart. Answers do not come back through these calls: a request returns at once,
 * and table answers reach the registered ITableEvent.
 */
#pragma once

#include <list>
#include <string>
#include <vector>

#include "PlayerRecords.h"

// A forward declaration is enough here, as the interface handles this type by pointer alone;
// PlayerInfo is returned by value and needs its full definition from the include.
class ITableEvent;
namespace google {
namespace protobuf {
// Used by reference only, which keeps the protobuf headers out of the code that includes this
// interface.
class MessageLite;
}
}  // namespace google

// One score line of a finished game (not used by this client).
struct ScoreInfo {
    int userId = 0;
    int score = 0;
};

// The request interface of one server link. Each request frames one message
// and appends it to the connection's send buffer; the result is whether the
// buffer took it. The defaults do nothing and return 0 or false.
//
// Threads: main thread (the account login also runs on the connect thread).
class IGameServer {
public:
    // GameServer does not override this form; its own reqTableList takes four arguments. A call
    // through IGameServer thus sends nothing and returns false.
    virtual bool reqTableList(int, int, int) { return false; }
    // The parameters are unnamed here, and neighbouring ints are easily swapped without a compiler
    // error. GameServer takes them as extra, roomId, tableId, seatId, sceneId, autoReady.
    virtual bool reqEnterTable(int, int, int, int, int, bool) { return false; }
    virtual bool reqSitDown(int, int, int, int, bool) { return false; }
    virtual bool reqStandUp(int, int, int) { return false; }
    virtual bool reqLeaveTable(int, int, int, bool) { return false; }
    virtual bool reqPrepare(int, int, int) { return false; }
    // GameServer names the first argument as ignored; the room, the table and the on/off sign
    // follow it.
    virtual bool reqTrustee(int, int, int, bool) { return false; }
    virtual bool reqSendChat(int, int, int, std::string) { return false; }
    // The two lists are, in GameServer's order, toPublic and then toPrivate. A class that
    // overrides only one of the two reqSendChat forms hides the other from calls made on that
    // class.
    virtual bool reqSendChat(int, int, int, std::string, std::vector<int>, std::vector<int>) {
        return false;
    }
    virtual bool reqSendExpr(int, int, int, int, std::vector<int>, std::vector<int>) {
        return false;
    }
    virtual bool sendGameMessage(int, const google::protobuf::MessageLite&) { return false; }
    virtual bool reqSceneCount() { return false; }
    virtual bool reqKeepLoginAward(int) { return false; }
    virtual bool reqGetKeepLogin(int) { return false; }
    virtual bool reqGameTask(int) { return false; }
    virtual bool getTimeGift(int) { return false; }
    virtual bool reqTimeGift(int) { return false; }
    virtual bool reqBankruptyProtect(int) { return false; }
    // GameServer's reqAchieve takes two ints and is a separate overload, so this one keeps
    // returning false there.
    virtual bool reqAchieve(int) { return false; }
    virtual bool reqMailCount() { return false; }
    virtual bool reqMailContent(int) { return false; }
    // A pointer to the ids and their count: the count must not exceed the number of ints the
    // pointer leads to.
    virtual bool reqDelMail(const int*, int) { return false; }
    // The scene comes first here, then the room and the table, unlike reqEnterTable, where the
    // scene follows the seat.
    virtual bool reqChangeDesk(int, int, int) { return false; }
    virtual bool reqFirst7Day() { return false; }
    virtual bool reqGetFirst7Day(int) { return false; }
    virtual bool reqSearchTable(int) { return false; }
    virtual bool reqCardTask() { return false; }
    virtual bool reqSearchMyFare() { return false; }
    virtual bool reqSearchGameReFare() { return false; }
    virtual bool reqApllyFare(std::string, int) { return false; }
    virtual bool reqStarFare(int) { return false; }
    virtual bool reqMyRank(int) { return false; }
    virtual bool reqMRZX(int) { return false; }
    virtual bool reqCoinRank(int) { return false; }
    virtual bool reqPointRank(int) { return false; }
    virtual bool reqAchieveRank(int) { return false; }
    virtual bool reqPlayCountRank(int) { return false; }
    virtual bool reqGradeActiveRank(int) { return false; }
    virtual bool reqPayCoinRank(int) { return false; }
    virtual bool reqWinCoinRank(int) { return false; }
    virtual bool reqMatchApply(int) { return false; }
    virtual bool reqMatchCancle(int) { return false; }
    virtual bool reqMatchExit(int) { return false; }
    virtual bool reqMatchApplyInfo() { return false; }
    virtual bool reqMatchUserInfo(int) { return false; }
    // GameServer takes these as the match id, then the start index and the end index.
    virtual bool reqMatchPlayers(int, int, int) { return false; }
    virtual bool reqMatchInfo(int) { return false; }
    virtual bool reqMatchCfg() { return false; }
    virtual bool reqPropList() { return false; }
    virtual bool reqUseProp(int) { return false; }
    virtual bool reqSaleProp(int) { return false; }
    virtual bool reqPropEffect() { return false; }
    virtual bool reqBuyProp(int, int) { return false; }
    virtual bool reqMoneyBuyProp() { return false; }
    virtual bool reqQuTimeLimitProp() { return false; }
    virtual bool reqGetTimeLimitProp(int) { return false; }
    virtual bool reqPubilcTask(int) { return false; }
    virtual bool reqPubilcTaskGoods(int) { return false; }
    virtual bool reqPubilcTaskReward(int) { return false; }
    virtual bool reqPubilcTaskBuy(int) { return false; }
    virtual bool reqUnlockLevels() { return false; }
    virtual bool reqCurrentLevelInfo(int) { return false; }
    virtual bool reqStartLevelGame(int) { return false; }
    virtual bool reqRestartLevelGame(int) { return false; }
    virtual bool reqLevelAward(int) { return false; }
    virtual bool reqLevelStar() { return false; }
    virtual bool reqOpenLevelMode(bool) { return false; }
    virtual bool reqMyPayAwardMsg(int) { return false; }
    virtual bool reqPayAwardInfo() { return false; }
    virtual bool reqGameCfg() { return false; }
    virtual bool reqVipReq() { return false; }
    virtual bool reqVipGet() { return false; }
    virtual bool reqFirstPayMsg() { return false; }
    virtual bool reqFirstPayGiving() { return false; }
    virtual bool reqMyGiftMsg() { return false; }
    virtual bool reqGradeGivingReq() { return false; }
    virtual bool reqGradeGivingGet() { return false; }
    // GameServer reads these as a user id and an ignored value, whereas in reqGetRankAward the
    // second int is the rank type.
    virtual bool reqQueryRankAward(int, int) { return false; }
    virtual bool reqGetRankAward(int, int) { return false; }
    // The table that hears the table answers (not owned; null detaches it).
    virtual void registGameTableEvent(ITableEvent*) {}
    // GameServer overrides neither this call nor the ones below it down to swapSeat, so on a
    // server link they have no effect.
    virtual bool sendGameMsgToClient(int, const google::protobuf::MessageLite&) { return false; }
    virtual void setGameState(int) {}
    // Not tied to setGameState by the defaults: after setGameState(3) this still returns 0 unless
    // a subclass stores the state.
    virtual int getGameState() { return 0; }
    virtual void setGameStart() {}
    virtual void setGameEnd() {}
    virtual void writeScore(std::list<ScoreInfo>) {}
    virtual void setReady(int) {}
    virtual void updatePlayerCoin(int) {}
    // The default hands back a freshly constructed PlayerInfo, not the data of a seated player.
    virtual PlayerInfo getPlayerInfo() { return PlayerInfo(); }
    virtual void swapSeat(int, int) {}
    virtual bool reqLimitItem() { return false; }
    // GameServer's own version takes a UserChangeInfo instead, so this four-argument form stays a
    // default that sends nothing.
    virtual bool reqChangeUserInfo(std::string, std::string, std::string, int) { return false; }
    virtual bool reqMyPetInfo() { return false; }
    virtual bool reqSearchThings(int) { return false; }
    virtual bool reqFetchAwards(int) { return false; }
    virtual bool reqStopSearchThing(int) { return false; }
    virtual bool reqRiseLevel() { return false; }
    virtual bool reqFeedFull() { return false; }
    virtual bool reqSearchCountAwards(int) { return false; }
    virtual bool reqFareExchange(int, int) { return false; }
    virtual bool reqChangePetname(std::string) { return false; }

protected:
    // Protected and not virtual: deleting a link through an IGameServer pointer does not compile.
    // Ownership stays with holders of the concrete type, such as the manager's map of GameServer
    // pointers, whose destructor is virtual.
    ~IGameServer() = default;
};
