// Any bytes as the settings file: read through the engine's store and the
// shell's typed access, then a text and a number written under keys of the
// input's choosing, flushed and read back from the file. No crash, a damaged
// file set aside (never a failed start), and what was stored comes back whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileUtils.h"
#include "FuzzSupport.h"
#include "GameInfoSave.h"
#include "UserDefault.h"

namespace {

using fuzzing::require;

std::string g_file, g_other;

// The store reads its file again when the writable path has changed.
void reopen() {
    engine::FileUtils::getInstance().setWritablePath(g_other);
    engine::UserDefault::getInstance().getBoolForKey("", false);
    engine::FileUtils::getInstance().setWritablePath(g_file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    g_file = fuzzing::scratchFolder("settings");
    g_other = fuzzing::scratchFolder("settings-other");
    return 0;
}

// A chunk for the file, a chunk for the key, the rest for the stored text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Input in(data, size);
    const std::string file = in.chunk();
    const std::string key = in.chunk();
    const std::string value = in.rest();

    fuzzing::emptyFolder(g_file);
    fuzzing::writeFile(g_file + "UserDefault.json", file);
    reopen();

    engine::UserDefault& store = engine::UserDefault::getInstance();
    GameInfoSave& save = *GameInfoSave::instance();
    save.getGameShock();
    save.getVoice();
    save.getHeadurl(7);
    save.getHeadIndex(7);
    save.isMan(7);
    save.getNickName(7);
    store.getIntegerForKey(key, 0);
    store.getFloatForKey(key, 0);
    store.getDoubleForKey(key, 0);
    store.getBoolForKey(key, false);
    store.getStringForKey(key, "");

    double number = 0;
    for (char c : value.substr(0, 8)) number = number * 256 + static_cast<unsigned char>(c);
    store.setStringForKey(key, value);
    store.setDoubleForKey(key + "#", -number);
    store.setIntegerForKey(key + "!", static_cast<int>(value.size()));
    require(store.flush(), "flush failed");
    reopen();
    require(store.getStringForKey(key, "") == value, "a stored text came back changed");
    require(store.getDoubleForKey(key + "#", 1) == -number, "a stored number came back changed");
    require(store.getIntegerForKey(key + "!", -1) == static_cast<int>(value.size()),
            "a stored integer came back changed");
    return 0;
}
