/*
 * Runs two choosers over tables of cases: quickStartRoom() picks a room for a number of coins, and
 * coinShortageGoods() picks the goods to offer for a room's minimum. Both return a pointer that is
 * null when nothing fits, which the tests turn into -1 to compare it with the expected id.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RoomChoice.h"

namespace {

TableConfig room(int id, int lower, int upper) {
    TableConfig r;
    r.scenetype = id;
    r.goldlower = lower;
    r.goldup = upper;
    return r;
}

TEST(QuickStartRoomTest, TheLastRoomInTheListThatTheCoinsFit) {
    struct Case {
        std::string what;
        std::vector<TableConfig> rooms;
        int coins;
        int chosen;  // scene id, -1 for none
    };
    // Both limits are inclusive, and an upper limit of -1 means none. A later match replaces an
    // earlier one, but just ids 1 to 10 take part: with rooms 10 and 11 both fitting 10 coins, 10
    // is chosen.
    const std::vector<Case> cases = {
        {"exactly the lower limit", {room(1, 1000, 5000)}, 1000, 1},
        {"exactly the upper limit", {room(1, 1000, 5000)}, 5000, 1},
        {"one above the upper limit", {room(1, 1000, 5000)}, 5001, -1},
        {"one below the lower limit", {room(1, 1000, 5000)}, 999, -1},
        {"no upper limit", {room(2, 1000, -1)}, 2000000000, 2},
        {"no upper limit, below the lower", {room(2, 1000, -1)}, 999, -1},
        {"two fit: the later one", {room(1, 0, -1), room(2, 0, -1)}, 10, 2},
        {"the later one does not fit", {room(1, 0, -1), room(2, 100, -1)}, 10, 1},
        {"ids 0 and 11 are never chosen", {room(0, 0, -1), room(11, 0, -1)}, 10, -1},
        {"id 10 is", {room(10, 0, -1), room(11, 0, -1)}, 10, 10},
        {"negative coins", {room(1, 0, -1)}, -5, -1},
        {"no rooms", {}, 100, -1},
    };
    for (const Case& c : cases) {
        const TableConfig* chosen = quickStartRoom(c.rooms, c.coins);
        EXPECT_EQ(chosen ? chosen->scenetype : -1, c.chosen) << c.what;
    }
}

ItemInfo goods(int id, int coin, int type) {
    ItemInfo g;
    g.goodsid = id;
    g.coin = coin;
    g.goodtype = type;
    return g;
}

TEST(CoinShortageGoodsTest, TheFirstThatCoversTheRoomElseTheRichest) {
    struct Case {
        std::string what;
        std::vector<ItemInfo> goods;
        int minimum;
        int chosen;  // goods id, -1 for none
    };
    // Type 0 is what counts as plain coins. Without any, the amount plays no part: id 3 with 90000
    // wins over id 4 with 99000.
    const std::vector<Case> cases = {
        {"the first that covers", {goods(1, 5000, 0), goods(2, 20000, 0)}, 10000, 2},
        {"none covers: the richest", {goods(1, 5000, 0), goods(2, 20000, 0)}, 50000, 2},
        {"a cheaper one first in id order", {goods(1, 30000, 0), goods(2, 20000, 0)}, 10000, 1},
        {"other types do not count", {goods(1, 90000, 1), goods(2, 20000, 0)}, 10000, 2},
        {"richest ties go to the higher id", {goods(1, 20000, 0), goods(2, 20000, 0)}, 50000, 2},
        {"no plain coins: the first goods",
         {goods(3, 90000, 1), goods(4, 99000, 2)},
         50000,
         3},
        {"no goods", {}, 100, -1},
    };
    for (const Case& c : cases) {
        std::map<int, ItemInfo> byId;
        // The map sorts by goods id, so "first" in the cases means the lowest id, whatever order
        // the row lists them in.
        for (const ItemInfo& g : c.goods) byId[g.goodsid] = g;
        const ItemInfo* chosen = coinShortageGoods(byId, c.minimum);
        EXPECT_EQ(chosen ? chosen->goodsid : -1, c.chosen) << c.what;
    }
}

}  // namespace
