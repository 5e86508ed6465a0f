#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <string>

#include "GSMessage.h"
#include "ISvrNetEvent.h"
#include "MyMutex.h"

class GameClient;
class HeartBeat;
class IGameServerEvent;

// The client's link with one game server. It owns the connection and its
// heartbeat, is the connection's listener, and carries every received message
// from the network thread to the main thread: the network thread queues each
// message the connection parsed, as it was handed over; once per frame the main
// thread takes at most one and dispatches it by command id.
//
// Threads:
// - network thread: parseBufferMessage, sendBufferMessage, and every listener
//   call but onNetConnect; it pushes onto the receive queue;
// - connect thread: onNetConnect (registers the prototypes, tells the
//   listener, starts the heartbeat);
// - main thread: construction, reLocation, onClose, onServerUpdate,
//   parseMessage, requests, destruction.
// The queue lock guards the receive queue for one push or one pop; the
// heartbeat lock guards only which heartbeat is current (each heartbeat has its
// own lock for its counters). Neither is held across a call into another object.
class GameServer : public ISvrNetEvent {
public:
    static constexpr int kConnectSeconds = 15;
    static constexpr int kHeartbeatCmd = 105;

    GameServer(int serverId, int gameId, std::string host, int port, bool heartbeat,
               IGameServerEvent* listener);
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
    void unregistGameServerEvent() { m_listener = nullptr; }
    // Closes the connection quietly and ends the heartbeat; the link stays.
    void onClose();

    // Network-thread steps.
    void parseBufferMessage();
    void sendBufferMessage();

    // ISvrNetEvent.
    void onGameserverMsg(MsgHead head, ReceivedMessage message) override;
    void onDecodeError(MsgHead head) override;
    void onNetConnect(bool ok) override;
    void onNetClose() override;
    void onError(MsgHead head, const char* body, int bodyLength) override;
    void onHeartReq() override;

    // Main-thread dispatch of at most one queued message.
    void onServerUpdate();
    void parseMessage(MsgHead head, google::protobuf::MessageLite* message);

    // A new, empty message of the command's answer type, or null.
    static google::protobuf::MessageLite* getMessageLite(int cmdId);
    void registMessage();
    void registMessage(int cmdId, google::protobuf::MessageLite* prototype);
    void registGameMessage(google::protobuf::MessageLite* prototype);
    void onConnectSuccess();

    // Frame one request and append it; false when the send buffer refused it.
    bool sendMsg(int extra, int cmdId, char flags, const char* body, int bodyLength);
    bool sendMsg(int extra, int cmdId, char flags, const std::string& body);
    bool sendMsg(const char* frame, int length);

private:
    void onError(const MsgHead& head, google::protobuf::MessageLite* message);
    void push(GSMessage message);
    std::shared_ptr<HeartBeat> startHeartbeat();
    std::shared_ptr<HeartBeat> currentHeartbeat() const;
    std::shared_ptr<HeartBeat> endHeartbeat();

    const int m_serverId;
    const int m_gameId;
    std::string m_host;  // main thread
    int m_port = 0;      // main thread
    std::atomic<bool> m_heartbeatEnabled{false};
    std::atomic<IGameServerEvent*> m_listener{nullptr};  // not owned: the game manager
    std::unique_ptr<GameClient> m_client;

    mutable MyMutex m_heartbeatLock;
    // Shared so that a network cycle still ticking a heartbeat keeps it alive
    // while another thread ends it.
    std::shared_ptr<HeartBeat> m_heartbeat;

    MyMutex m_queueLock;
    std::deque<GSMessage> m_queue;
};
