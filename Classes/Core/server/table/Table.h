#pragma once

#include <vector>

#include "IGame.h"
#include "ITable.h"
#include "ITableEvent.h"
#include "PlayerRecords.h"

class IGameServer;

// The one table the signed-in player is at, and the only link between the
// game module and the network. Toward the game (IGame) it offers the table
// requests and the lookups of the people at the table; toward the server link
// it hears the table answers (ITableEvent), keeps its own lists and passes
// each event on to the registered game. Without a registered game it still
// keeps its lists; without a server connection every request is dropped.
//
// Threads: main thread only; no lock.
class Table : public ITable, public ITableEvent {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // ITable.
    void reqSitdown(int seat, bool flag) override;
    void reqStandup() override;
    void reqLeaveTable(bool force) override;
    void reqReady() override;
    void reqTrustee(bool on) override;
    void sendGameMessage(int extra, int gameCmdId,
                         const google::protobuf::MessageLite& message) override;
    void sendChatMessage(std::string text) override;
    TableInfo getTableInfo() override { return m_identity; }
    void reqGameTask() override;
    void reqGetTimeGift() override;
    void reqTimeGift() override;
    void reqChangeTable(int scene, int roomId, int tableId) override;
    void reqCardTask() override;
    void reqPubilcTask(int) override;
    void reqPubilcTaskGoods(int) override;
    void reqPubilcTaskReward(int) override;
    void reqPubilcTaskBuy(int) override;
    bool isPlayer(int userId) override;
    bool getPlayerInfo(int userId, PlayerInfo& out) override;
    int getViewSeatId(int seat) override;
    void setTableCount(int count) override { m_seatCount = count; }
    int getViewIdByUserid(int userId) override;
    bool getPlayerInfoBySeatID(int seat, PlayerInfo& out) override;
    int getUserId() override { return m_ownUserId; }
    void sendChatMessage(std::string text, std::list<int> toPublic,
                         std::list<int> toPrivate) override;
    void sendInteractiveExpr(int exprId, std::list<int> toPublic,
                             std::list<int> toPrivate) override;

    // ITableEvent.
    void onPlayerChat(int sid, GsChatMsg chat) override;
    void onEnterTable(int sid, const EnterTable* entered) override;
    void onLeaveTable(int sid, int code, std::string text) override;
    void onSitdown(int sid, int code, std::string text) override;
    void onStandup(int sid, int code, std::string text) override;
    void onReady(int sid, int code, std::string text) override;
    void onGameStart(int sid) override;
    void onGameMessage(int extra, const tutorial::Pro_GameMsg* message) override;
    void onPlayerEnter(int sid, const PlayerInfo* player) override;
    void onPlayerLeave(int sid, int userId) override;
    void onPlayerSitDown(int sid, int userId, int seat) override;
    void onPlayerStandUp(int sid, int userId) override;
    void onPlayerUpdate(int sid, const PlayerInfo* player) override;
    void onTrustee(int userId, bool on) override;
    void onCardTask(CardTaskQuery task) override;
    void onTaskFinish(CardTaskFinish finish) override;
    void onQueryTimeGift(TimeGiftBQuery query) override;
    void onGetTimeGift(TimeGiftGiving giving) override;
    void onGameEnd(int sid) override;
    void onPlayerReady(int userId) override;
    void onInteractiveExpr(int sid, GsInteractiveExpr expr) override;
    void onPublicTask(GetMyPublicTaskMsg task) override;
    void onFinishPublicTask(FinishPublicTaskMsg task) override;
    void onPublicTaskGoods(GetMyPublicTaskGoodsMsg goods) override;
    void onPublicTaskReward(GetMyPublicTaskRewardMsg reward) override;
    void onPublicTaskBuyBox(GetMyPublicTaskBuyBox box) override;
    void setUserId(int userId) override { m_ownUserId = userId; }

    // Registers the game controller (null detaches it); a game is told the
    // table it is registered with.
    void regGame(IGame* game);
    IGame* getGame() const { return m_game; }
    void setGameServer(IGameServer* server) { m_server = server; }
    IGameServer* getGameServer() const { return m_server; }

    // Seated players first, then lookers; `seated` tells which list held it.
    bool findPlayer(int userId, PlayerInfo& out, bool& seated) const;
    void delPlayer(int userId);
    void updatePlayer(const PlayerInfo& player);
    // Empties both lists and forgets the table id.
    void clearTable();

    const std::vector<PlayerInfo>& players() const { return m_players; }
    const std::vector<PlayerInfo>& lookers() const { return m_lookers; }
    bool isPlaying() const { return m_playing; }
    int ownSeat() const { return m_ownSeat; }

private:
    // Tells the game of every person at the table but `except`.
    void announceOthers(int except);
    void startTimeGiftClock();

    TableInfo m_identity;
    std::vector<PlayerInfo> m_players;
    std::vector<PlayerInfo> m_lookers;
    IGame* m_game = nullptr;            // not owned: the game controller
    IGameServer* m_server = nullptr;    // not owned: the current server link
    int m_ownUserId = -1;
    int m_timeGiftTotal = -1;
    int m_timeGiftPassed = -1;
    bool m_playing = false;
    bool m_replayPending = false;
    int m_ownSeat = -1;
    int m_seatCount = 0;
};
