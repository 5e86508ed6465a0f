// Any texts under the saved placements' keys of the settings store, read as
// the game screen, its dialogs and the placement editor read them: no crash,
// and a slot is only ever applied as a whole piece set within the placement
// rules, whose text reads back the same; a list's entries read back the same
// once written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "FuzzSupport.h"
#include "PlacementStore.h"
#include "UserDefault.h"

namespace {

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    engine::FileUtils::getInstance().setWritablePath(fuzzing::scratchFolder("placement"));
    return 0;
}

// Chunks, in order: the slot flags, the slot names, the default name, then
// the pieces of slots 1, 2, ...
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    fuzzing::Input in(data, size);
    // Set without a flush: the file is not what is read here.
    store.setStringForKey(PlacementStore::kStructKey, in.chunk());
    store.setStringForKey(PlacementStore::kNameKey, in.chunk());
    store.setStringForKey(PlacementStore::normalKey(PlacementStore::userId()), in.chunk());
    int slots = 0;
    for (; slots < 8 && !in.empty(); ++slots)
        store.setStringForKey(PlacementStore::chessKey(slots + 1), in.chunk());

    const std::vector<std::string> flags = PlacementStore::flags();
    const std::vector<std::string> names = PlacementStore::names();
    require(PlacementStore::splitList(PlacementStore::joinList(flags)) == flags, "flags");
    require(PlacementStore::splitList(PlacementStore::joinList(names)) == names, "names");
    for (const std::string& name : names) PlacementStore::isValidName(name);
    PlacementStore::isValidName(PlacementStore::defaultName());
    PlacementStore::hasFlags();
    const int inUse = PlacementStore::inUseCount(flags);
    for (int i = -1; i <= inUse; ++i) {
        const int slot = PlacementStore::slotOfInUse(i);
        require((slot == 0) == (i < 0 || i >= inUse), "slot of a slot in use");
        int codes[PlacementStore::kEntries];
        if (slot == 0 || !PlacementStore::readPieces(slot, codes)) continue;
        int again[PlacementStore::kEntries];
        require(PlacementStore::parsePieces(PlacementStore::piecesText(codes), again) &&
                    std::equal(codes, codes + PlacementStore::kEntries, again) &&
                    PlacementStore::keepsPlacementRules(codes),
                "an applied slot that is not a whole piece set within the rules");
    }
    PlacementStore::slotLimit();
    return 0;
}
