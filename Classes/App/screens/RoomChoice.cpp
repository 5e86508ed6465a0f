/*
 * Picks one entry of a configured list by coins; both functions answer pointers into the caller's
 * container, valid only while it keeps that entry in place.
 */
#include "RoomChoice.h"

#include <algorithm>

namespace {

constexpr int kFirstRoom = 1;
constexpr int kLastRoom = 10;
constexpr int kNoUpperLimit = -1;
constexpr int kPlainCoins = 0;

}  // namespace

const TableConfig* quickStartRoom(const std::vector<TableConfig>& rooms, int coins) {
    auto fits = [coins](const TableConfig& room) {
        return room.scenetype >= kFirstRoom && room.scenetype <= kLastRoom &&
               coins >= room.goldlower && (room.goldup == kNoUpperLimit || coins <= room.goldup);
    };
    // Searching backwards, 5000 coins with limits 1000 to -1, then 3000 to 8000, give the second
    // room.
    auto room = std::find_if(rooms.rbegin(), rooms.rend(), fits);
    return room == rooms.rend() ? nullptr : &*room;
}

const ItemInfo* coinShortageGoods(const std::map<int, ItemInfo>& goods, int minimum) {
    if (goods.empty()) return nullptr;
    for (const auto& entry : goods)
        if (entry.second.goodtype == kPlainCoins && entry.second.coin >= minimum) return &entry.second;
    // The first goods start here whatever their type; >= then lets the last of equals win.
    const ItemInfo* richest = &goods.begin()->second;
    for (const auto& entry : goods)
        if (entry.second.goodtype == kPlainCoins && entry.second.coin >= richest->coin)
            richest = &entry.second;
    return richest;
}
