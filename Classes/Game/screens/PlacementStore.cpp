/*
 * Keeps named placements as bar-separated text in the settings store and checks them when they are
 * read back. The flag and name lists are matched by position, and the pieces of a slot lie under a
 * key of their own. A read goes from the stored text through splitList and parsePieces to
 * keepsPlacementRules, and codes reach the caller only when all of them agree. Nothing is cached,
 * so each call sees the store as it is at that moment.
 */
#include "PlacementStore.h"

#include <algorithm>
#include <cstdio>

#include "CChessLogic.h"
#include "ChessLayout.h"
#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "LangUtil.h"
#include "Log.h"
#include "StringUtil.h"
#include "XMLParse.h"

const char* const PlacementStore::kStructKey = "user_placement_struct";
const char* const PlacementStore::kNameKey = "user_placement_name";

namespace {

const char* const kSeparator = " | ";
const int kSlotLimitConfigId = 2;

std::string formatKey(const char* format, int number) {
    // The longest key is 22 characters plus at most 11 for an int, so 64 bytes hold it with its
    // end mark.
    char key[64];
    std::snprintf(key, sizeof key, format, number);
    return key;
}

// A whole decimal number 0 to 12, or -1.
int pieceCode(const std::string& entry) {
    // At most two characters are taken, so the sum cannot overflow. "7" and "07" both give 7,
    // while "13", "-1" and an empty entry give -1.
    if (entry.empty() || entry.size() > 2) return -1;
    int code = 0;
    for (char c : entry) {
        if (c < '0' || c > '9') return -1;
        code = code * 10 + (c - '0');
    }
    return code <= 12 ? code : -1;
}

// Whether a piece of the code may stand on the own cell (x, y), asked of the
// rules engine as the swap that would bring it there from a cell where the
// system placement keeps that code, with an engineer (a piece no placement
// rule limits) going the other way.
bool mayStandAt(int code, int x, int y) {
    int homeX = -1;
    int homeY = -1;
    // Cells are numbered column by column, so i = 8 is x = 1, y = 2. The first cell that holds the
    // code is enough, and a code the system placement does not contain is refused below.
    for (int i = 0; i < PlacementStore::kEntries && homeX < 0; ++i) {
        if (ChessLayout::defaultCode(i / 6, i % 6) != code) continue;
        homeX = i / 6;
        homeY = i % 6;
    }
    if (homeX < 0) return false;
    // No swap is needed when the piece is already at home. The probe could not express this case
    // either, because the engineer would overwrite the piece in the same cell.
    if (homeX == x && homeY == y) return true;
    // The board is empty but for the two swapped pieces, so the answer depends on the piece and
    // its target cell, not on the rest of the placement.
    tagChessItem probe[kBoardWidth][kBoardHeight] = {};
    probe[homeX][homeY] =
        tagChessItem{CHESS_COLOR_RED, static_cast<unsigned char>(code), CELL_FACE_UP};
    probe[x][y] = tagChessItem{CHESS_COLOR_RED, CHESS_GONGBING, CELL_FACE_UP};
    return CChessLogic().swapChess(probe, homeX, homeY, x, y, false);
}

}  // namespace

std::string PlacementStore::chessKey(int slot) {
    return formatKey("user_placement_chess_%d", slot);
}

std::string PlacementStore::normalKey(int userId) {
    return formatKey("user_placement_normal_%d", userId);
}

std::vector<std::string> PlacementStore::splitList(const std::string& text) {
    std::vector<std::string> entries;
    // Each written entry ends in one bar, so counting bars gives the number of entries before any
    // of them is allocated.
    if (static_cast<size_t>(std::count(text.begin(), text.end(), '|')) > kMaxEntries) {
        engine::log("placement list of more than %zu entries refused", kMaxEntries);
        return entries;
    }
    StringUtil::split(text, "|", entries);
    return entries;
}

std::string PlacementStore::joinList(const std::vector<std::string>& entries) {
    std::string text;
    // The last entry gets its separator too: "1" and "0" become "1 | 0 | ".
    for (const std::string& entry : entries) text += entry + kSeparator;
    return text;
}

std::vector<std::string> PlacementStore::readList(const std::string& key) {
    return splitList(GameInfoSave::instance()->getStringForKey(key.c_str(), ""));
}

void PlacementStore::writeList(const std::string& key, const std::vector<std::string>& entries) {
    GameInfoSave::instance()->setStringForKey(key.c_str(), joinList(entries));
}

bool PlacementStore::hasFlags() {
    return !GameInfoSave::instance()->getStringForKey(kStructKey, "").empty();
}

int PlacementStore::inUseCount(const std::vector<std::string>& flags) {
    int n = 0;
    for (const std::string& flag : flags) n += flag == "1" ? 1 : 0;
    return n;
}

int PlacementStore::slotOfInUse(int index) {
    if (index < 0) return 0;
    std::vector<std::string> all = flags();
    // The index is lowered only on slots in use, because the flag is compared first. With flags 1,
    // 0, 1 and index 1, the first slot lowers it to 0, the second is passed over and the third
    // matches, which gives slot 3.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == "1" && index-- == 0) return static_cast<int>(i) + 1;
    return 0;
}

int PlacementStore::userId() {
    GameSDK* sdk = g_lobby.getGameSDK();
    return sdk ? sdk->getGameManager()->getUserId() : 0;
}

std::string PlacementStore::defaultName() {
    return GameInfoSave::instance()->getStringForKey(normalKey(userId()).c_str(), "");
}

void PlacementStore::setDefaultName(const std::string& name) {
    GameInfoSave::instance()->setStringForKey(normalKey(userId()).c_str(), name);
}

std::string PlacementStore::systemName() {
    return g_pLangUtil ? g_pLangUtil->getStr("STR_PLACE_RECORD", "%d", 1) : std::string();
}

int PlacementStore::slotLimit() {
    std::vector<_gameConfig> configs;
    XMLParse::Instance()->getGameConfig(configs);
    for (const _gameConfig& config : configs)
        if (config.id == kSlotLimitConfigId) return config.timetotal;
    return 1;
}

bool PlacementStore::isValidName(const std::string& name) {
    // The limits count bytes, not characters: in UTF-8 a name of three-byte characters can have 6
    // of them at most.
    if (name.size() < kMinNameBytes || name.size() > kMaxNameBytes) return false;
    if (name.find('|') != std::string::npos) return false;
    return name.find_first_not_of(" \t") != std::string::npos;
}

std::string PlacementStore::piecesText(const int codes[kEntries]) {
    std::string text;
    for (int i = 0; i < kEntries; ++i) text += std::to_string(codes[i]) + kSeparator;
    return text;
}

void PlacementStore::systemCodes(int codes[kEntries]) {
    for (int i = 0; i < kEntries; ++i) codes[i] = ChessLayout::defaultCode(i / 6, i % 6);
}

bool PlacementStore::parsePieces(const std::string& text, int codes[kEntries]) {
    std::vector<std::string> entries = splitList(text);
    if (entries.size() != kEntries) return false;
    int counts[kChessCodeCount + 1] = {};
    // Codes are collected here and copied out only after the last check, so a refused text leaves
    // the caller's array as it was.
    int read[kEntries];
    for (int i = 0; i < kEntries; ++i) {
        read[i] = pieceCode(entries[i]);
        if (read[i] < 0) return false;
        bool camp = CChessLogic::IsBarback(i / 6, i % 6);
        // One comparison refuses both errors: a piece in a camp and an empty cell outside one.
        if (camp != (read[i] == 0)) return false;
        ++counts[read[i]];
    }
    // Each code must occur exactly as often as one side owns it, so a piece too many of one kind
    // cannot make up for a missing one of another. The counts array has one extra place because
    // codes index it directly, with 0 for the camps.
    for (int code = 1; code <= kChessCodeCount; ++code)
        if (counts[code] != ChessLayout::piecesPerSide(code)) return false;
    for (int i = 0; i < kEntries; ++i) codes[i] = read[i];
    return true;
}

// Looks at each piece alone and skips the empty cells. Whether the set is complete is settled in
// parsePieces, which readPieces runs first.
bool PlacementStore::keepsPlacementRules(const int codes[kEntries]) {
    for (int i = 0; i < kEntries; ++i)
        if (codes[i] != CHESS_NONE && !mayStandAt(codes[i], i / 6, i % 6)) return false;
    return true;
}

bool PlacementStore::readPieces(int slot, int codes[kEntries]) {
    std::string key = chessKey(slot);
    int read[kEntries];
    if (!parsePieces(GameInfoSave::instance()->getStringForKey(key.c_str(), ""), read)) {
        engine::log("placement %s is not a whole piece set", key.c_str());
        return false;
    }
    // The server refuses what a swap could not have made.
    if (!keepsPlacementRules(read)) {
        engine::log("placement %s breaks the placement rules", key.c_str());
        return false;
    }
    std::copy(read, read + kEntries, codes);
    return true;
}

// Stores the codes unchecked; the piece set and the placement rules are tested when the slot is
// read.
void PlacementStore::writePieces(int slot, const int codes[kEntries]) {
    GameInfoSave::instance()->setStringForKey(chessKey(slot).c_str(), piecesText(codes));
}
