// Any bytes as a resource pack already in the game's folder, through the
// downloader's unpacking (the worker thread, the events on the main thread):
// no crash, every run ends with "unzipped" (403) or "unzip failed" (404), a
// failed pack is removed, and nothing lands outside the pack's folder.
#include <dirent.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "FileUtils.h"
#include "FuzzSupport.h"
#include "GameResDown.h"
#include "IGameEvent.h"
#include "MainThread.h"

namespace {

using fuzzing::require;

constexpr int kGame = 1001;
std::string g_root;

class Outcome : public IGameEvent {
public:
    void onGameEvent(int, int id, void*) override {
        if (id == 403 || id == 404) last = id;
    }
    int last = 0;
};

// The names in the folder, but "." and "..".
int entriesOf(const std::string& folder, std::string* only) {
    DIR* dir = opendir(folder.c_str());
    require(dir != nullptr, "the folder is gone");
    int n = 0;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        *only = name;
        ++n;
    }
    closedir(dir);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    engine::setMainThread();
    g_root = fuzzing::scratchFolder("pack");
    engine::FileUtils::getInstance().setWritablePath(g_root);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Outcome outcome;
    static GameResDown* down = [] {
        GameResDown* d = GameResDown::instance();
        d->addListener(&outcome);
        return d;
    }();
    fuzzing::emptyFolder(g_root);
    const std::string folder = down->getResPath(kGame);
    require(engine::FileUtils::getInstance().createDirectory(folder), "cannot make the folder");
    const std::string pack = folder + down->getFileName(kGame, 1, "sound", "default");
    fuzzing::writeFile(pack, std::string(reinterpret_cast<const char*>(data), size));

    outcome.last = 0;
    down->downResFile("http://127.0.0.1:9/", kGame, 1, "sound", "default");
    // A stall is a finding too: libFuzzer's own time-out reports it.
    while (outcome.last == 0) {
        if (engine::drainMainThreadQueue() == 0) std::this_thread::yield();
    }
    std::string only;
    require(entriesOf(g_root, &only) == 1 && only == "V1001", "something landed outside");
    if (outcome.last == 404) require(!down->isFileExist(pack), "a failed pack was kept");
    if (outcome.last == 403) require(down->isFileExist(pack), "an unzipped pack was removed");
    return 0;
}
