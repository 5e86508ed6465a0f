// Any texts the host may send, under any code, through the three host
// callbacks into the bridge (as a host thread would call them), then the
// frames that apply what they queued and fire the bridge's events: no crash,
// nothing thrown back into the host, no read outside a text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FileUtils.h"
#include "FuzzSupport.h"
#include "GamePlatAndroid.h"
#include "HostCallbacks.h"
#include "IGameEvent.h"
#include "InProcessHost.h"
#include "MainThread.h"

namespace {

class CountingListener : public IGameEvent {
public:
    void onGameEvent(int arg, int id, void*) override { seen += static_cast<unsigned>(arg + id); }
    unsigned seen = 0;
};

// Every code the bridge reads from the host, and one it does not know.
const int kEventCodes[] = {1,   2,   102, 103, 104,  105,  106,  107,  108,  109, 110,
                           115, 116, 120, 121, 1001, 1002, 1003, 1004, 1005, 7};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    engine::setMainThread();
    engine::FileUtils::getInstance().setWritablePath(fuzzing::scratchFolder("bridge"));
    return 0;
}

// Records: the callback and its code (a byte), the text (a chunk); a record
// whose byte has the top bit set stands for a null text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static InProcessHost host;
    CountingListener events;
    auto plat = std::make_unique<GamePlatAndroid>(&host);
    plat->addListener(&events);
    fuzzing::Input in(data, size);
    for (int record = 0; record < 32 && !in.empty(); ++record) {
        const uint8_t pick = in.byte();
        const std::string text = in.chunk();
        const std::string* given = (pick & 0x80) ? nullptr : &text;
        const int low = pick & 0x7f;
        switch (low % 3) {
            case 0:
                HostCallbacks::loginBack(low / 3 % 3, given);
                break;
            case 1:
                HostCallbacks::payBack(low / 3 % 3, given);
                break;
            default:
                HostCallbacks::event(kEventCodes[low / 3 % (sizeof kEventCodes / sizeof(int))],
                                     given);
                break;
        }
        engine::drainMainThreadQueue();
        plat->onGamePlatUpdate();
    }
    for (int frame = 0; frame < 8; ++frame) {
        engine::drainMainThreadQueue();
        plat->onGamePlatUpdate();
    }
    plat->removeListener(&events);
    return 0;
}
