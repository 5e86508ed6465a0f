// Any bytes a server may send, cut into reads at any points, through the frame
// loop with every answer prototype registered: no crash, no stall, no read
// outside the held bytes, and a bad length always ends the loop.
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CommandTable.h"
#include "FrameReceiver.h"
#include "FuzzSupport.h"
#include "ISvrNetEvent.h"
#include "MyMutex.h"

namespace {

class TouchingListener : public ISvrNetEvent {
public:
    void onGameserverMsg(MsgHead head, ReceivedMessage message) override {
        sink += static_cast<uint32_t>(head.cmdId) + message->ByteSizeLong();
    }
    void onDecodeError(MsgHead head) override { sink += static_cast<uint32_t>(head.cmdId); }
    void onNetConnect(bool) override {}
    void onNetClose() override {}
    void onError(MsgHead head, const char* body, int bodyLength) override {
        for (int i = 0; i < bodyLength; ++i) sink += static_cast<unsigned char>(body[i]);
        sink += static_cast<uint32_t>(head.extra);
    }
    void onHeartReq() override {}
    uint64_t sink = 0;  // unsigned: it wraps
};

}  // namespace

// The frame loop writes a line to standard output for every error frame, and
// the runtime logs one for every body without its required fields; at
// fuzzing speed either would flood the run's log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MyMutex lock;
    static FrameReceiver* receiver = [] {
        auto* rx = new FrameReceiver(lock);
        Lock held(lock);
        for (int cmdId : CommandTable::registrationList())
            rx->registerMessage(cmdId, CommandTable::newAnswer(cmdId).release());
        return rx;
    }();
    TouchingListener listener;

    Lock held(lock);
    receiver->buffer().clear();
    // The first byte chooses how the rest is cut into reads.
    size_t step = size > 0 ? 1 + data[0] * 97 : 1;
    size_t pos = size > 0 ? 1 : 0;
    while (pos < size) {
        NetBuffer& buffer = receiver->buffer();
        size_t take = std::min({step, size - pos, static_cast<size_t>(buffer.room())});
        if (take == 0) abort();  // a loop that never frees room would stall the connection
        buffer.append(reinterpret_cast<const char*>(data) + pos, static_cast<int>(take));
        pos += take;
        if (receiver->parse(&listener) == FrameReceiver::Outcome::BadLength) {
            if (!buffer.empty()) abort();
            break;
        }
    }
    return 0;
}
