// Any bodies under any catalogued command id, decoded as the frame loop
// decodes them (plain or gzip, the entry bounds, the full parse) and handed
// to the command's handler with the link's caches, the game manager as the
// listener and its table: the records the handlers copy, the caches they
// merge into (a player delta after an enter-table) and the events the manager
// queues for the screens. No crash, no read outside a message.
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AnswerContext.h"
#include "CommandTable.h"
#include "FileUtils.h"
#include "FrameCodec.h"
#include "FuzzSupport.h"
#include "GameConfig.h"
#include "GameManager.h"
#include "IGameEvent.h"
#include "MsgHead.h"

namespace {

class CountingListener : public IGameEvent {
public:
    void onGameEvent(int arg, int id, void*) override { seen += static_cast<unsigned>(arg + id); }
    unsigned seen = 0;
};

// The ids that reach a handler, in catalogue order: a record's first byte
// picks one.
const std::vector<int>& handledIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> out;
        for (const CommandTable::Command& c : CommandTable::commands())
            if (c.answer && c.handle) out.push_back(c.cmdId);
        return out;
    }();
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    google::protobuf::SetLogHandler(nullptr);  // a line for every body without its required fields
    const std::string folder = fuzzing::scratchFolder("answers");
    engine::FileUtils::getInstance().setSearchPaths({folder});
    engine::FileUtils::getInstance().setWritablePath(folder);
    g_pGameConfig = new GameConfig();  // no servers: nothing connects
    return 0;
}

// Records, one after another: the command (a byte, an index into the handled
// ids), the flags (a byte: bit 0 a gzip body), the frame's extra (a byte) and
// the body (a two-byte length, then the bytes).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameManager manager;
    CountingListener events;
    manager.addListener(&events);
    LinkCaches caches;
    fuzzing::Input in(data, size);
    for (int record = 0; record < 64 && !in.empty(); ++record) {
        const int cmdId = handledIds()[in.byte() % handledIds().size()];
        MsgHead head;
        head.cmdId = cmdId;
        head.flags = (in.byte() & 1) ? MsgHead::kFlagGzip : MsgHead::kFlagBody;
        head.extra = static_cast<int8_t>(in.byte());
        const std::string body = in.chunk();
        std::unique_ptr<google::protobuf::MessageLite> message = CommandTable::newAnswer(cmdId);
        if (FrameCodec::parseBody(head, body.data(), static_cast<int>(body.size()), *message) !=
            FrameCodec::BodyResult::Parsed)
            continue;  // a decode error: the link logs it and goes on
        AnswerContext context;
        context.serverId = 1;
        context.extra = head.extra;
        context.listener = &manager;
        context.table = &manager.table();
        context.caches = &caches;
        CommandTable::dispatch(context, cmdId, *message);
        manager.onGameUpdate();  // one queued event a frame, as the frame tick fires them
    }
    for (int frame = 0; frame < 64; ++frame) manager.onGameUpdate();
    manager.removeListener(&events);
    return 0;
}
