#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "CommandIds.h"
#include "GSMessage.h"
#include "IGameServer.h"
#include "ISvrNetEvent.h"
#include "MyMutex.h"
#include "PlatformRecords.h"

class GameClient;
class HeartBeat;
class IGameServerEvent;
class LinkCaches;
class NetWakeup;
namespace tutorial {
class Ans_TablePlayerInfo;
}

// The client's link with one game server. It owns the connection and its
// heartbeat, is the connection's listener, and carries every received message
// from the network thread to the main thread: the network thread queues each
// message the connection parsed, as it was handed over; once per frame the main
// thread takes at most one and dispatches it by command id.
//
// The receive queue is bounded in messages and in bytes (the parsed bodies'
// size plus a fixed cost per message). Once it holds either bound the link
// takes no more frames: the connection stops reading, the rest waits in its
// buffer and in TCP, in order, and the server is slowed down rather than our
// memory filled. The network thread is woken when the main thread has taken
// a message off a queue that made it stop. Cycles during which the link held
// back do not count heartbeat requests as unanswered.
//
// Threads:
// - network thread: parseBufferMessage, recvBufferMessage, sendBufferMessage,
//   pollDescriptor, and every listener call but onNetConnect; it pushes onto
//   the receive queue;
// - connect thread: onNetConnect (registers the prototypes, tells the
//   listener, starts the heartbeat);
// - main thread: construction, reLocation, onClose, onServerUpdate,
//   parseMessage, requests, setQueueBound, destruction;
// - any thread: queuedMessages, queuedBytes.
// The queue lock guards the receive queue for one push or one pop; the
// heartbeat lock guards only which heartbeat is current (each heartbeat has its
// own lock for its counters). Neither is held across a call into another object.
// The answer handlers, the caches they keep and the table listener are
// main-thread only.
class GameServer : public IGameServer, public ISvrNetEvent {
public:
    static constexpr int kConnectSeconds = 15;
    static constexpr int kHeartbeatCmd = Cmd::kHeartBeat;
    // About eight seconds of answers at one a frame; a burst longer than
    // that waits in TCP.
    static constexpr std::size_t kQueueMessages = 512;
    static constexpr std::size_t kQueueBytes = 8u << 20;
    // Counted for every queued message besides its body.
    static constexpr std::size_t kMessageCost = 64;

    // `wakeup` (not owned; the server map's, outliving the link; may be null)
    // is signalled when the network thread should serve this link at once.
    GameServer(int serverId, int gameId, std::string host, int port, bool heartbeat,
               IGameServerEvent* listener, const NetWakeup* wakeup = nullptr);
    virtual ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int serverId() const { return m_serverId; }
    int gameId() const { return m_gameId; }
    const std::string& host() const { return m_host; }
    int port() const { return m_port; }
    // The connection (owned by the link; exists from construction on).
    GameClient* connection() const { return m_client.get(); }

    // Points the link at an address and starts a connect; a connection in use
    // is closed quietly first and its heartbeat paused.
    void reLocation(std::string host, int port, bool heartbeat, IGameServerEvent* listener);
    void registGameServerEvent(IGameServerEvent* listener) { m_listener = listener; }
    void registGameTableEvent(ITableEvent* table) override { m_table = table; }
    void unregistGameServerEvent() { m_listener = nullptr; }
    // Closes the connection quietly and ends the heartbeat; the link stays.
    void onClose();

    // Network-thread steps. parseBufferMessage is a whole cycle's receive
    // step: the connection's read and frame loop, then the heartbeat's tick.
    // recvBufferMessage is the same read and frame loop alone, for a wake-up
    // between cycles, which never ticks the heartbeat.
    void parseBufferMessage();
    void recvBufferMessage();
    void sendBufferMessage();
    // The descriptor the network thread waits on for this link: -1 while the
    // link takes no frames or has no connection.
    int pollDescriptor() const;

    // The bound of the receive queue (main thread, before traffic; tests set
    // a small one).
    void setQueueBound(std::size_t messages, std::size_t bytes);
    std::size_t queuedMessages() const;
    std::size_t queuedBytes() const;

    // ISvrNetEvent.
    void onGameserverMsg(MsgHead head, ReceivedMessage message) override;
    void onGameserverMsgOfSize(MsgHead head, ReceivedMessage message,
                               std::size_t bodyBytes) override;
    void onDecodeError(MsgHead head) override;
    void onNetConnect(bool ok) override;
    void onNetClose() override;
    void onError(MsgHead head, const char* body, int bodyLength) override;
    void onHeartReq() override;
    bool readyForFrames() override;

    // Main-thread dispatch of at most one queued message.
    void onServerUpdate();
    void parseMessage(MsgHead head, google::protobuf::MessageLite* message);

    // A new, empty message of the command's answer type, or null.
    static std::unique_ptr<google::protobuf::MessageLite> getMessageLite(int cmdId);
    void registMessage();
    // The connection keeps the prototype (a command keeps its first one).
    void registMessage(int cmdId, std::unique_ptr<google::protobuf::MessageLite> prototype);
    void registGameMessage(std::unique_ptr<google::protobuf::MessageLite> prototype);
    void onConnectSuccess();

    // Frame one request and append it; false when the send buffer refused it.
    bool sendMsg(int extra, int cmdId, char flags, const char* body, int bodyLength);
    bool sendMsg(int extra, int cmdId, char flags, const std::string& body);
    bool sendMsg(const char* frame, int length);

    ServerInfo getServerInfo() const;
    // Every field of a table player into `out`; its gifts are appended.
    static void copyPlayerInfo(const tutorial::Ans_TablePlayerInfo& message, PlayerInfo* out);

    // Requests (main thread; the login also on the connect thread). Each
    // returns whether the send buffer took the frame.
    // The interface's forms of these three keep their do-nothing defaults.
    using IGameServer::reqAchieve;
    using IGameServer::reqChangeUserInfo;
    using IGameServer::reqTableList;
    bool accountLogin(int extra, const PlatUserInfo& user, const std::string& pf);
    bool loginOut(int extra);
    bool touristLogin() { return true; }
    bool reqChangeUserInfo(const UserChangeInfo& info);
    bool reqTableList(int extra, int gameId, int sceneId, const std::vector<int>& tableTypes);
    bool reqEnterTable(int extra, int roomId, int tableId, int seatId, int sceneId,
                       bool autoReady) override;
    bool reqSitDown(int extra, int roomId, int tableId, int seatId, bool autoReady) override;
    bool reqStandUp(int extra, int roomId, int tableId) override;
    bool reqLeaveTable(int extra, int roomId, int tableId, bool force) override;
    bool reqPrepare(int extra, int roomId, int tableId) override;
    bool reqTrustee(int ignored, int roomId, int tableId, bool sign) override;
    bool reqSendChat(int extra, int roomId, int tableId, std::string text) override;
    bool reqSendChat(int extra, int roomId, int tableId, std::string text,
                     std::vector<int> toPublic, std::vector<int> toPrivate) override;
    bool reqSendExpr(int extra, int roomId, int tableId, int exprId, std::vector<int> toPublic,
                     std::vector<int> toPrivate) override;
    bool sendGameMessage(int extra, const google::protobuf::MessageLite& message) override;
    bool sendPrivateMessage(int extra, const google::protobuf::MessageLite& message);
    bool reqSceneCount() override;
    bool reqChangeDesk(int sceneId, int roomId, int tableId) override;
    bool reqSearchTable(int tableId) override;
    bool reqCardTask() override;
    bool reqGameTask(int extra) override;
    bool getTimeGift(int extra) override;
    bool reqTimeGift(int extra) override;
    bool reqPubilcTask(int extra) override;
    bool reqPubilcTaskGoods(int extra) override;
    bool reqPubilcTaskReward(int extra) override;
    bool reqPubilcTaskBuy(int extra) override;

    bool reqKeepLoginAward(int gameId) override;
    bool reqGetKeepLogin(int gameId) override;
    bool reqBankruptyProtect(int check) override;
    bool reqAchieve(int extra, int userId);
    bool reqSetTask(int id, int ignored);
    bool reqGetAchieveAward(int id);
    bool reqFirstPayMsg() override;
    bool reqFirstPayGiving() override;
    bool reqMyGiftMsg() override;
    bool reqMailCount() override;
    bool reqMailContent(int typeId) override;
    bool reqDelMail(const int* ids, int count) override;
    bool reqFirst7Day() override;
    bool reqFirst3Day();
    bool reqGetFirst7Day(int day) override;
    bool reqSearchMyFare() override;
    bool reqSearchGameReFare() override;
    bool reqApllyFare(std::string key, int itemId) override;
    bool reqStarFare(int type) override;
    bool reqLimitItem() override;

    bool reqMyRank(int userId) override;
    bool reqMRZX(int userId) override;
    bool reqCoinRank(int userId) override;
    bool reqPointRank(int userId) override;
    bool reqAchieveRank(int userId) override;
    bool reqPlayCountRank(int userId) override;
    bool reqGradeActiveRank(int userId) override;
    bool reqPayCoinRank(int userId) override;
    bool reqWinCoinRank(int userId) override;
    bool reqGlamourvalRank(int userId);
    bool reqTotalMatchPointsRank();
    bool reqWeekMatchPointsRank();
    bool reqPaycoinAward();
    bool reqPetFetchNumRank();
    bool reqGameFrindsInfo(const std::vector<std::string>& openIds);
    bool reqGameFrindsGiving(int toUserId, int notifyType);
    bool reqQueryRankAward(int userId, int ignored) override;
    bool reqGetRankAward(int userId, int rankType) override;
    bool reqMatchApply(int matchId) override;
    bool reqMatchCancle(int matchId) override;
    bool reqMatchExit(int matchId) override;
    bool reqMatchUserInfo(int matchId) override;
    bool reqMatchInfo(int matchId) override;
    bool reqMatchApplyInfo() override;
    bool reqMatchCfg() override;
    bool reqMatchPlayers(int matchId, int startIndex, int endIndex) override;
    bool reqMultMatchInfo(const std::vector<int>& matchIds);

    bool reqPropList() override;
    bool reqPropEffect() override;
    bool reqMoneyBuyProp() override;
    bool reqUseProp(int itemId) override;
    bool reqSaleProp(int itemId) override;
    bool reqBuyProp(int itemId, int count) override;
    bool reqQuTimeLimitProp() override;
    bool reqGetTimeLimitProp(int ticket) override;
    bool reqVipReq() override;
    bool reqVipGet() override;
    bool reqGradeGivingReq() override;
    bool reqGradeGivingGet() override;
    bool reqGameCfg() override;
    bool reqNewGameCfg();
    bool reqUnlockLevels() override;
    bool reqLevelStar() override;
    bool reqCurrentLevelInfo(int id) override;
    bool reqStartLevelGame(int id) override;
    bool reqRestartLevelGame(int id) override;
    bool reqLevelAward(int stageId) override;
    bool reqOpenLevelMode(bool flag) override;
    bool reqPayAwardInfo() override;
    bool reqMyPayAwardMsg(int payId) override;
    bool reqMyPetInfo() override;
    bool reqSearchThings(int areaId) override;
    bool reqFetchAwards(int areaId) override;
    bool reqStopSearchThing(int areaId) override;
    bool reqRiseLevel() override;
    bool reqFeedFull() override;
    bool reqSearchCountAwards(int countIndex) override;
    bool reqFareExchange(int fareNum, int index) override;
    bool reqChangePetname(std::string name) override;
    bool reqNormalPrayMammon();
    bool reqGetPushBox();
    bool reqQureyMoneytree();
    bool reqGetMoneytree(int count);
    bool reqQureyCrazytree();
    bool reqGetCrazytree();
    bool reqExChangeCoins(int count);
    bool reqContinueWin();

private:
    void onError(const MsgHead& head, google::protobuf::MessageLite* message);
    // Every request goes out through these two: a message body (flags 2) or
    // no body (flags 1).
    bool sendRequest(int extra, int cmdId, const google::protobuf::MessageLite& body);
    bool sendEmpty(int extra, int cmdId);
    // `bodyBytes`: what the message counts against the byte bound, besides
    // its fixed cost.
    void push(GSMessage message, std::size_t bodyBytes);
    // Main thread: the first queued message, or false when there is none.
    bool pop(GSMessage& out);
    void updateFullLocked();
    std::shared_ptr<HeartBeat> startHeartbeat();
    std::shared_ptr<HeartBeat> currentHeartbeat() const;
    std::shared_ptr<HeartBeat> endHeartbeat();

    const int m_serverId;
    const int m_gameId;
    std::string m_host;  // main thread
    int m_port = 0;      // main thread
    std::atomic<bool> m_heartbeatEnabled{false};
    std::atomic<IGameServerEvent*> m_listener{nullptr};  // not owned: the game manager
    ITableEvent* m_table = nullptr;                      // not owned: the table; main thread
    std::unique_ptr<LinkCaches> m_caches;                // main thread
    const NetWakeup* const m_wakeup;
    std::unique_ptr<GameClient> m_client;

    mutable MyMutex m_heartbeatLock;
    // Shared so that a network cycle still ticking a heartbeat keeps it alive
    // while another thread ends it.
    std::shared_ptr<HeartBeat> m_heartbeat;

    mutable MyMutex m_queueLock;
    std::deque<GSMessage> m_queue;                 // queue lock
    std::size_t m_queueBytesHeld = 0;              // queue lock
    std::size_t m_boundMessages = kQueueMessages;  // queue lock
    std::size_t m_boundBytes = kQueueBytes;        // queue lock
    // Written under the queue lock, read without it by the network thread.
    std::atomic<bool> m_full{false};
    // Set by the network thread when it found the queue full: the next take
    // off the queue wakes it.
    std::atomic<bool> m_wakeOnDrain{false};
    // Network thread: the link held back since the last heartbeat tick.
    std::atomic<bool> m_heldBack{false};
};
