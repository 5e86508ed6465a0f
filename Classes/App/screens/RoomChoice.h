#pragma once

#include <map>
#include <vector>

#include "GameConfigTypes.h"
#include "ItemInfo.h"

// The two choices behind quick start and the coin-shortage offer, apart from
// the screens so that they read (and are tested) as the rules they are.

// The room nearest the end of the list with an id of 1 to 10 whose coin
// limits the coins fit (lower <= coins, and coins <= upper unless upper is
// -1); null when none does.
const TableConfig* quickStartRoom(const std::vector<TableConfig>& rooms, int coins);

// The goods to offer when a room needs at least minimum coins: the first
// plain-coin goods (type 0) in id order that gives that many; else, starting
// from the first goods, the last of the richest plain-coin goods. Null for no
// goods.
const ItemInfo* coinShortageGoods(const std::map<int, ItemInfo>& goods, int minimum);
