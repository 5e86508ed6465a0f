#pragma once

#include <string>

#include "CThread.h"
#include "FrameReceiver.h"
#include "MyMutex.h"
#include "NetBuffer.h"
#include "ODSocket.h"

class ISvrNetEvent;
class NetWakeup;
namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The connection to one game server: the connect thread, the fixed send and
// receive buffers, the answer prototypes, and the frame loop that reports
// parsed frames to the listener (the server link). It knows nothing of what
// the commands mean.
//
// Threads:
// - connect thread: Run() (started by onConnect); it holds the lock only to
//   reset the connection and to set the flags after the connect, and calls
//   onNetConnect without it;
// - network thread: recvMsg, parseMessage, recvMessage, sendMessage; every
//   listener call of the frame loop runs here without the lock;
// - any thread: sendMsg, registerMessage, relocation, close, descriptor;
// - the owner's thread (main): construction, onConnect, destruction. onConnect
//   must not be called from the connect thread of the same object.
// The connection lock (plain, not recursive) guards every field below but the
// wake-up, which is fixed at construction.
// With a wake-up, the first frame appended to an empty send buffer and a
// connect that succeeds signal it, so the network thread serves the
// connection without waiting for its next cycle.
class GameClient : public CThread {
public:
    GameClient(std::string host, int port, int timeLimit, ISvrNetEvent* listener,
               const NetWakeup* wakeup = nullptr);
    // Stops the connect thread before anything it uses goes; never calls the
    // listener.
    ~GameClient() override;

    void relocation(std::string host, int port, int timeLimit, ISvrNetEvent* listener);

    // Starts a connect attempt. An attempt still waiting for its peer is
    // abandoned first (it reports nothing): only the newest attempt reports.
    void onConnect();
    void Run() override;

    void registerMessage(int cmdId, google::protobuf::MessageLite* prototype);
    bool knowsAnswer(int cmdId) const;

    // Appends one whole frame: `length`, or -1 when it does not fit (nothing is
    // appended; the buffer holds at most 61440 bytes).
    int sendMsg(const char* frame, int length);
    // The flush: the count written, or -1 (the unsent bytes stay, in order).
    int sendMessage();
    // One read: true when bytes were added.
    bool recvMsg();
    // The frame loop; a header with an impossible length closes the connection.
    bool parseMessage();
    // The read and the frame loop, both skipped while the listener takes no
    // more frames.
    void recvMessage();

    // Ends the connection: sends what the buffer holds (without waiting for
    // the peer), closes the socket, and reports onNetClose (unless quiet) only
    // when it was connected, so never twice.
    int close(bool quiet);

    bool isConnected() const;
    bool isSendable() const;
    // The descriptor to watch for received bytes: -1 while not connected. A
    // hint only: it may be closed by another thread at any moment.
    int descriptor() const;

private:
    int flushLocked();

    mutable MyMutex m_lock;
    std::string m_host;
    int m_port;
    int m_timeLimit;
    ISvrNetEvent* m_listener;         // not owned
    const NetWakeup* const m_wakeup;  // not owned: the server map's; may be null
    bool m_connected = false;
    bool m_sendable = false;
    ODSocket m_socket;
    NetBuffer m_send;
    FrameReceiver m_receiver;
};
