#pragma once

#include <string>
#include <vector>

// The saved placements in the settings store, shared by the game screen, its
// two placement dialogs and the lobby's placement editor. Four string keys:
//   "user_placement_struct"      slot flags, entry n (from 1) "1" in use, "0" deleted
//   "user_placement_name"        slot names, entry n the name of slot n
//   "user_placement_chess_%d"    (slot number) the 30 codes of the own half,
//                                column by column (entry x * 6 + y), camps 0
//   "user_placement_normal_%d"   (own user id) the default placement's name
// Lists are written as entries each followed by " | "; they are read with one
// positional splitter: blanks and tabs go, every part between two bars is an
// entry (also an empty one), the empty part after the last bar is not. So
// entry n always names slot n, whoever reads it.
//
// Besides the saved slots there is the system placement (the board core's
// default placement), named by "STR_PLACE_RECORD" with 1 and never stored.
//
// Threads: main thread only.
class PlacementStore {
public:
    static constexpr int kEntries = 30;  // codes of the own half, 5 x 6
    static constexpr int kMinNameBytes = 2;
    static constexpr int kMaxNameBytes = 18;
    // A list read back with more entries is refused (read as empty, with a
    // log line): far more than deleting and saving slots ever leaves behind.
    static constexpr size_t kMaxEntries = 4096;

    static const char* const kStructKey;
    static const char* const kNameKey;
    static std::string chessKey(int slot);
    static std::string normalKey(int userId);

    static std::vector<std::string> splitList(const std::string& text);
    static std::string joinList(const std::vector<std::string>& entries);
    static std::vector<std::string> readList(const std::string& key);
    static void writeList(const std::string& key, const std::vector<std::string>& entries);

    static std::vector<std::string> flags() { return readList(kStructKey); }
    // The slot flags were ever written (even when none reads back).
    static bool hasFlags();
    static std::vector<std::string> names() { return readList(kNameKey); }
    static int inUseCount(const std::vector<std::string>& flags);
    // The slot number (from 1) of the (index + 1)-th slot in use; 0 when there
    // is none.
    static int slotOfInUse(int index);

    // The own user id of the game manager (0 before a login).
    static int userId();
    static std::string defaultName();
    static void setDefaultName(const std::string& name);
    static std::string systemName();
    // The most slots in use: timetotal of game configuration entry 2, else 1.
    static int slotLimit();

    // 2 to 18 bytes, no bar (it would shift every later entry) and not made
    // only of blanks (it would read back as an empty name).
    static bool isValidName(const std::string& name);

    // The 30 codes as the pieces text: each code followed by " | ".
    static std::string piecesText(const int codes[kEntries]);
    // The system placement's codes.
    static void systemCodes(int codes[kEntries]);
    // Reads a pieces text: true only for exactly 30 decimal entries that hold
    // 0 in the camps and the full 25-piece set in the other cells.
    static bool parsePieces(const std::string& text, int codes[kEntries]);
    // Every piece stands where the placement rules of a swap let it: the flag
    // in a headquarters, a landmine in rows 0 and 1, a bomb below row 5.
    static bool keepsPlacementRules(const int codes[kEntries]);
    // The slot's codes, only when they parse and keep the placement rules
    // (codes untouched otherwise).
    static bool readPieces(int slot, int codes[kEntries]);
    static void writePieces(int slot, const int codes[kEntries]);
};
