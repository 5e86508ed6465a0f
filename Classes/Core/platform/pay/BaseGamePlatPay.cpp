// Goods, usable bills and purchase results of BaseGamePlat.
#include "BaseGamePlat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "HostActions.h"
#include "Log.h"
#include "PayResult.h"
#include "PlatJson.h"
#include "SDKGloableData.h"
#include "Utils.h"

namespace {

// (coins + (money - prePrice) x 10000) in float, its int part kept in range.
int adaptedCoins(int coins, int money, float prePrice) {
    // Each whole unit of price difference is worth 10000 coins: 50000 coins with money 6 and
    // prePrice 5 give 60000, with money 4 they give 40000.
    float value = static_cast<float>(coins) + (static_cast<float>(money) - prePrice) * 10000.0f;
    if (std::isnan(value)) return coins;
    if (value >= 2147483520.0f) return INT_MAX;  // the largest float below 2^31
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void BaseGamePlat::setItemInfo(int goodsId, ItemInfo info) {
    // Whatever the caller put in firstPrice is overwritten. It keeps the starting price for good,
    // while preprice moves when onCodeMoneyArray applies a bill.
    info.firstPrice = info.preprice;
    Lock guard(m_dataMutex);
    m_goods.emplace(goodsId, info);  // an id already present keeps its record
}

ItemInfo BaseGamePlat::getItemInfo(int goodsId) {
    Lock guard(m_dataMutex);
    auto found = m_goods.find(goodsId);
    return found == m_goods.end() ? ItemInfo() : found->second;
}

std::map<int, ItemInfo> BaseGamePlat::getGoodsItems() {
    Lock guard(m_dataMutex);
    return m_goods;
}

std::map<int, int> BaseGamePlat::getUsableBills() {
    Lock guard(m_dataMutex);
    return m_usableBills;
}

void BaseGamePlat::reqUsableBills() {
    // The set drops duplicates and sorts: first prices 30, 6 and 6.5 are sent as "6,30", since the
    // fraction is cut before insertion.
    std::set<int> prices;
    {
        // The lock ends with this block, before doAction, which blocks until the host answers;
        // onCodeMoneyArray needs the same mutex to store its bills.
        Lock guard(m_dataMutex);
        for (const auto& goods : m_goods) {
            float first = goods.second.firstPrice;
            // The range is tested first because converting a float that does not fit into an int
            // is undefined.
            if (std::isfinite(first) && first > -2147483648.0f && first < 2147483520.0f)
                prices.insert(static_cast<int>(first));
        }
    }
    std::string text;
    for (int price : prices) text += (text.empty() ? "" : ",") + int2string(price);
    doAction(HostAction::UsableBills, text);
}

void BaseGamePlat::payByOrders(std::string orders) {
    doAction(HostAction::PayOrders, orders);
}

void BaseGamePlat::canclePayByOrders(std::string orders) {
    doAction(HostAction::CancelOrders, orders);
}

void BaseGamePlat::onPayBack(int code, std::string text) {
    PlatMessageStruct message;
    // Only code 1 is a success. Any other code posts message 303 with the host's raw text, while a
    // success posts 304 with a parsed PayResult.
    if (code != 1) {
        engine::log("pay failed:%s", text.c_str());
        message.id = 303;
        message.kind = 2;
        message.data = makePlatPayload(new std::string(text));
        pushMessage(std::move(message));
        return;
    }
    engine::log("pay success:%s", text.c_str());
    Json::Value json;
    if (!PlatJson::parse(text, &json)) {
        engine::log("parse payback message failed");
        return;
    }
    auto* result = new PayResult();
    // goodsid is expected as a text, "12" giving 12, and goodscount as a JSON number; the wrong
    // kind reads as 0.
    result->goodsid = PlatJson::decimalText(json, "goodsid");
    result->goodscount = PlatJson::number(json, "goodscount");
    result->goodsname = PlatJson::text(json, "goodsname");
    result->passfield = PlatJson::text(json, "passfield");
    message.id = 304;
    message.kind = -1;
    message.data = makePlatPayload(result);
    pushMessage(std::move(message));
}

std::string BaseGamePlat::onCodeMoneyArray(const std::string& text) {
    engine::log("code money array msg=%s", text.c_str());
    Json::Value json;
    if (!PlatJson::parse(text, &json)) return "";
    std::map<int, int> bills;
    const Json::Value* pairs = PlatJson::member(json, "codeMoneyArr");
    if (pairs && pairs->isArray()) {
        for (const Json::Value& pair : *pairs) {
            // Skips malformed entries without giving up the rest: [[6,5],[6,4],[30]] leaves the
            // single bill 6 -> 5.
            if (!pair.isArray() || pair.size() != 2 || !pair[0].isInt() || !pair[1].isInt() ||
                pair[0].isBool() || pair[1].isBool())
                continue;
            bills.emplace(pair[0].asInt(), pair[1].asInt());  // the first pair of a code stays
        }
    }
    // Taken only after parsing, then held across the new bills and the repriced goods, so no
    // reader gets a half-updated goods map.
    Lock guard(m_dataMutex);
    m_usableBills = bills;
    for (auto& goods : m_goods) {
        ItemInfo& item = goods.second;
        for (const auto& bill : m_usableBills) {
            // Matches on firstPrice, which stays fixed, so a later answer still finds goods whose
            // preprice an earlier one changed.
            if (static_cast<float>(bill.first) != item.firstPrice) continue;
            // The coins must be computed before preprice is overwritten, or the difference would
            // be 0. With 60000 coins, preprice 6 and bill 6 -> 5, coin becomes 50000 and preprice
            // 5; the same answer again then changes nothing.
            item.coin = adaptedCoins(item.coin, bill.second, item.preprice);
            item.price = item.preprice = static_cast<float>(bill.second);
        }
    }
    return "";
}

std::string BaseGamePlat::onCoinLevel(int code, const std::string& text) {
    engine::log("code money array msg=%s  code =%d", text.c_str(), code);
    // The answer is built from the stored user's coins; code and text only go to the log.
    int coins = getUserInfo().gameInfo.Coin;
    Json::Value answer(Json::objectValue);
    answer["coin"] = coins;
    answer["level"] = SDKGloableData::getInstance()->getCoinLevel(coins);
    return PlatJson::write(answer);
}
