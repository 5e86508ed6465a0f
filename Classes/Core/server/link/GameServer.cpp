#include "GameServer.h"

#include <cstdio>

#include "AnswerContext.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "EmptyBodyProto.pb.h"
#include "FrameCodec.h"
#include "GameClient.h"
#include "HeartBeat.h"
#include "IGameServerEvent.h"
#include "Log.h"
#include "NetWakeup.h"
#include "Normal.pb.h"
#include "ProtoUtil.h"
#include "RecordCopy.h"
#include "Table.pb.h"

GameServer::GameServer(int serverId, int gameId, std::string host, int port, bool heartbeat,
                       IGameServerEvent* listener, const NetWakeup* wakeup)
    : m_serverId(serverId),
      m_gameId(gameId),
      m_caches(std::make_unique<LinkCaches>()),
      m_wakeup(wakeup) {
    reLocation(std::move(host), port, heartbeat, listener);
}

GameServer::~GameServer() {
    // The connect thread may still be reporting to this link: end it while
    // every member is still here.
    m_client->Stop();
    m_client->close(true);
    m_client.reset();
    if (auto gone = endHeartbeat()) gone->setVisible(false);
}

void GameServer::reLocation(std::string host, int port, bool heartbeat,
                            IGameServerEvent* listener) {
    engine::log("connect server ip:%s port:%d", host.c_str(), port);
    m_host = std::move(host);
    m_port = port;
    m_heartbeatEnabled = heartbeat;
    m_listener = listener;
    if (m_client) {
        m_client->close(true);
        m_client->relocation(m_host, m_port, kConnectSeconds, this);
        m_client->SetRunning(true);
    } else {
        m_client = std::make_unique<GameClient>(m_host, m_port, kConnectSeconds, this, m_wakeup);
        // The network thread may read the first frames of a new connection
        // before the connect thread has reported it; the answer types must be
        // there already, or a server's first push is skipped.
        registMessage();
    }
    if (auto beat = currentHeartbeat()) {
        beat->resetTimeOutCount();
        beat->setVisible(false);
    }
    m_client->onConnect();
}

void GameServer::onClose() {
    m_client->close(true);
    if (auto gone = endHeartbeat()) gone->setVisible(false);
}

void GameServer::parseBufferMessage() {
    m_client->recvMessage();
    bool held = m_heldBack.exchange(false);
    if (auto beat = currentHeartbeat()) beat->onLoop(held);
}

void GameServer::recvBufferMessage() {
    m_client->recvMessage();
}

int GameServer::pollDescriptor() const {
    return m_full ? -1 : m_client->descriptor();
}

bool GameServer::readyForFrames() {
    if (!m_full) return true;
    // Announced before looking again: either the main thread's take sees the
    // announcement and wakes us, or we see its take here.
    m_wakeOnDrain = true;
    if (!m_full) return true;
    m_heldBack = true;
    return false;
}

void GameServer::sendBufferMessage() {
    m_client->sendMessage();
}

void GameServer::onGameserverMsg(MsgHead head, ReceivedMessage message) {
    // Not from the frame loop: the size is found here (the frame's length
    // says nothing of what a gzip body inflated to).
    std::size_t bodyBytes = 0;
    if (message && head.isGzip())
        bodyBytes = message->ByteSizeLong();
    else if (head.length > static_cast<uint32_t>(MsgHead::kSize))
        bodyBytes = head.length - static_cast<uint32_t>(MsgHead::kSize);
    onGameserverMsgOfSize(head, std::move(message), bodyBytes);
}

void GameServer::onGameserverMsgOfSize(MsgHead head, ReceivedMessage message,
                                       std::size_t bodyBytes) {
    engine::log("recv message %d", head.cmdId);
    if (head.cmdId == kHeartbeatCmd) {
        if (auto beat = currentHeartbeat()) beat->onRecvAlive();
        return;
    }
    if (!message) engine::log("do not regist message:%d", head.cmdId);
    push(GSMessage{head, std::move(message)}, bodyBytes);
}

void GameServer::onDecodeError(MsgHead head) {
    std::printf("decode message error:%d\n", head.cmdId);
}

void GameServer::onNetConnect(bool ok) {
    if (ok) registMessage();
    if (IGameServerEvent* listener = m_listener) listener->onConnect(m_serverId, ok);
    if (ok && m_heartbeatEnabled) {
        std::shared_ptr<HeartBeat> beat = startHeartbeat();
        beat->resetTimeOutCount();
        beat->setVisible(true);
    }
}

void GameServer::onNetClose() {
    if (IGameServerEvent* listener = m_listener) listener->onNetClose(m_serverId);
    if (auto gone = endHeartbeat()) gone->setVisible(false);
    // A loss found by the heartbeat leaves the socket open: close it quietly
    // (a loss found by the connection has closed it already).
    m_client->close(true);
}

void GameServer::onError(MsgHead head, const char* body, int bodyLength) {
    auto error = std::make_unique<tutorial::ErrorMes>();
    // Whatever parses is kept; a bad body still reaches the error path.
    error->ParsePartialFromArray(body, bodyLength);
    std::size_t bodyBytes = static_cast<std::size_t>(bodyLength > 0 ? bodyLength : 0);
    push(GSMessage{head, std::move(error)}, bodyBytes);
}

void GameServer::onHeartReq() {
    tutorial::EmptyBody body;
    body.set_option(0);
    sendMsg(0, kHeartbeatCmd, MsgHead::kFlagBody, platmsg::serializeRequest(body));
}

void GameServer::onServerUpdate() {
    GSMessage next;
    if (!pop(next)) return;
    parseMessage(next.head, next.message.get());
}

void GameServer::parseMessage(MsgHead head, google::protobuf::MessageLite* message) {
    if (head.isError()) {
        onError(head, message);
        return;
    }
    engine::log("parse message cmdId:%d", head.cmdId);
    if (message == nullptr) return;
    AnswerContext context;
    context.serverId = m_serverId;
    context.extra = head.extra;
    context.listener = m_listener;
    context.table = m_table;
    context.caches = m_caches.get();
    CommandTable::dispatch(context, head.cmdId, *message);
}

void GameServer::onError(const MsgHead& head, google::protobuf::MessageLite* message) {
    // Error frames are queued only with an ErrorMes (onError on the network thread).
    tutorial::ErrorMes error;
    if (auto* received = dynamic_cast<const tutorial::ErrorMes*>(message)) error = *received;
    engine::log("onError cmdId:%d, errorcode:%d, errormsg:%s", head.cmdId, error.errorcode(),
                error.errormsg().c_str());
    if (IGameServerEvent* listener = m_listener)
        listener->onError(m_serverId, error.errorcode(), error.errormsg());
}

std::unique_ptr<google::protobuf::MessageLite> GameServer::getMessageLite(int cmdId) {
    return CommandTable::newAnswer(cmdId);
}

void GameServer::registMessage() {
    for (int cmdId : CommandTable::registrationList()) registMessage(cmdId, getMessageLite(cmdId));
}

void GameServer::registMessage(int cmdId,
                              std::unique_ptr<google::protobuf::MessageLite> prototype) {
    // The connection takes the prototype over (null stands for "no type").
    m_client->registerMessage(cmdId, prototype.release());
}

void GameServer::registGameMessage(std::unique_ptr<google::protobuf::MessageLite> prototype) {
    if (prototype) registMessage(Cmd::kGameMessage, std::move(prototype));
}

ServerInfo GameServer::getServerInfo() const {
    return ServerInfo{m_serverId, m_gameId, m_host, m_port};
}

void GameServer::copyPlayerInfo(const tutorial::Ans_TablePlayerInfo& message, PlayerInfo* out) {
    if (out) copyRecord(message, *out);
}

void GameServer::onConnectSuccess() {
    startHeartbeat()->setVisible(true);
}

bool GameServer::sendMsg(int extra, int cmdId, char flags, const char* body, int bodyLength) {
    engine::log("sendmessage cmdid %d", cmdId);
    std::string frame = FrameCodec::encode(extra, cmdId, flags, body, bodyLength);
    return sendMsg(frame.data(), static_cast<int>(frame.size()));
}

bool GameServer::sendMsg(int extra, int cmdId, char flags, const std::string& body) {
    return sendMsg(extra, cmdId, flags, body.data(), static_cast<int>(body.size()));
}

bool GameServer::sendMsg(const char* frame, int length) {
    return m_client->sendMsg(frame, length) == length;
}

void GameServer::push(GSMessage message, std::size_t bodyBytes) {
    message.bytes = kMessageCost + bodyBytes;
    Lock lock(m_queueLock);
    m_queueBytesHeld += message.bytes;
    m_queue.push_back(std::move(message));
    updateFullLocked();
}

bool GameServer::pop(GSMessage& out) {
    {
        Lock lock(m_queueLock);
        if (m_queue.empty()) return false;
        out = std::move(m_queue.front());
        m_queue.pop_front();
        m_queueBytesHeld -= out.bytes;
        updateFullLocked();
        if (m_full) return true;
    }
    if (m_wakeOnDrain.exchange(false) && m_wakeup) m_wakeup->wake();
    return true;
}

void GameServer::updateFullLocked() {
    m_full = m_queue.size() >= m_boundMessages || m_queueBytesHeld >= m_boundBytes;
}

void GameServer::setQueueBound(std::size_t messages, std::size_t bytes) {
    Lock lock(m_queueLock);
    m_boundMessages = messages > 0 ? messages : 1;
    m_boundBytes = bytes > 0 ? bytes : 1;
    updateFullLocked();
}

std::size_t GameServer::queuedMessages() const {
    Lock lock(m_queueLock);
    return m_queue.size();
}

std::size_t GameServer::queuedBytes() const {
    Lock lock(m_queueLock);
    return m_queueBytesHeld;
}

std::shared_ptr<HeartBeat> GameServer::startHeartbeat() {
    Lock lock(m_heartbeatLock);
    if (!m_heartbeat) m_heartbeat = std::make_shared<HeartBeat>(this);
    return m_heartbeat;
}

std::shared_ptr<HeartBeat> GameServer::currentHeartbeat() const {
    Lock lock(m_heartbeatLock);
    return m_heartbeat;
}

std::shared_ptr<HeartBeat> GameServer::endHeartbeat() {
    Lock lock(m_heartbeatLock);
    return std::move(m_heartbeat);
}
