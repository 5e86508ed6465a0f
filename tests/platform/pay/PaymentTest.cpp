#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <vector>

#include "HostCallbacks.h"
#include "PlatFixture.h"
#include "PlatJson.h"
#include "SDKGloableData.h"

namespace {

ItemInfo goods(float money, int coins, const std::string& name = "coins") {
    ItemInfo item;
    item.price = item.preprice = money;
    item.goodsname = name;
    item.goodsdesc = name + " desc";
    item.goodsfile = name + ".png";
    item.coin = coins;
    item.goodtype = 0;
    item.flag = 1;
    return item;
}

// The pay rules are process-wide: each test starts and ends without any.
void clearPayRules() {
    SDKGloableData::getInstance()->setSceneVector({});
    SDKGloableData::getInstance()->setScenePayType("");
    SDKGloableData::getInstance()->setPayButtonContent("");
    SDKGloableData::getInstance()->setCoinLevelVector({});
}

class PaymentTest : public PlatFixture {
protected:
    void SetUp() override {
        clearPayRules();
        plat->setItemInfo(3, goods(6.0f, 60000, "small"));
        plat->init(33002, "http://127.0.0.1:1/login");
        host.clearCalls();
    }
    void TearDown() override { clearPayRules(); }

    // The JSON of the last purchase the host received (action or pay).
    Json::Value lastPurchase() {
        auto calls = host.calls();
        Json::Value json;
        EXPECT_FALSE(calls.empty());
        if (!calls.empty()) {
            EXPECT_TRUE(PlatJson::parse(calls.back().text, &json));
        }
        return json;
    }
};

TEST_F(PaymentTest, GoodsKeepTheirFirstRecordAndUnknownIdsAreNotAdded) {
    plat->setItemInfo(3, goods(30.0f, 1));
    ItemInfo kept = plat->getItemInfo(3);
    EXPECT_FLOAT_EQ(kept.firstPrice, 6.0f);
    EXPECT_EQ(kept.coin, 60000);
    ItemInfo missing = plat->getItemInfo(99);
    EXPECT_EQ(missing.goodsid, -1);
    EXPECT_FLOAT_EQ(missing.price, -1.0f);
    EXPECT_EQ(plat->getGoodsItems().count(99), 0u);
    EXPECT_EQ(plat->getGoodsItems().size(), 1u);
}

TEST_F(PaymentTest, BillsRequestListsDistinctFirstPricesAscending) {
    plat->setItemInfo(1, goods(30.0f, 1));
    plat->setItemInfo(2, goods(6.0f, 1));
    plat->setItemInfo(4, goods(0.99f, 1));
    host.setAnswer(43, "");  // the bills answer is tested below
    plat->reqUsableBills();
    EXPECT_EQ(host.actionLog(), std::vector<std::string>{"43:0,6,30"});
}

TEST_F(PaymentTest, CodeMoneyAnswerAdaptsTheGoods) {
    EXPECT_EQ(plat->onEventBack(106, R"({"codeMoneyArr":[[6,8],[6,9],[30],[7,"x"],[1.5,2],5]})"), "");
    EXPECT_EQ(plat->getUsableBills(), (std::map<int, int>{{6, 8}}));
    ItemInfo item = plat->getItemInfo(3);
    EXPECT_EQ(item.coin, 80000);
    EXPECT_FLOAT_EQ(item.price, 8.0f);
    EXPECT_FLOAT_EQ(item.preprice, 8.0f);
    EXPECT_FLOAT_EQ(item.firstPrice, 6.0f);

    plat->onEventBack(106, "not json");
    EXPECT_EQ(plat->getUsableBills(), (std::map<int, int>{{6, 8}}));
    EXPECT_EQ(plat->getItemInfo(3).coin, 80000);
}

TEST_F(PaymentTest, TheHostsBillsAnswerArrivesThroughTheBridge) {
    HostConfig config;
    config.bills = {{6, 12}};
    host.setConfig(config);
    plat->reqUsableBills();
    EXPECT_EQ(plat->getUsableBills(), (std::map<int, int>{{6, 12}}));
    EXPECT_EQ(plat->getItemInfo(3).coin, 120000);
}

TEST_F(PaymentTest, CoinLevelAnswer) {
    UserInfo user;
    user.gameInfo.Coin = 500;
    plat->setUserInfo(user);
    EXPECT_EQ(plat->onEventBack(107, ""), R"({"coin":500,"level":0})");
    SDKGloableData::getInstance()->setCoinLevelVector({100, 1000});
    EXPECT_EQ(plat->onEventBack(107, ""), R"({"coin":500,"level":2})");
}

TEST_F(PaymentTest, PurchaseJsonOfEachWay) {
    host.setAnswer(24, "");
    host.setAnswer(35, "");
    host.setAnswer(51, "");
    plat->buyItemWithDlg(2, 3, 42, "note", "pass", true, true, 200001, "detail", 7);
    Json::Value dlg = lastPurchase();
    EXPECT_EQ(host.calls().back().id, 24);
    EXPECT_EQ(dlg["goodsid"], "3");
    EXPECT_EQ(dlg["goodscount"], 2);
    EXPECT_EQ(dlg["goodsname"], "small");
    EXPECT_EQ(dlg["price"].asDouble(), 6.0);
    EXPECT_EQ(dlg["preprice"].asDouble(), 6.0);
    EXPECT_EQ(dlg["goodsdesc"], "small desc");
    EXPECT_EQ(dlg["goodsfile"], "small.png");
    EXPECT_EQ(dlg["coin"], 60000);
    EXPECT_EQ(dlg["goodtype"], 0);
    EXPECT_EQ(dlg["flag"], 1);
    EXPECT_EQ(dlg["itemtype"], 0);
    EXPECT_EQ(dlg["goodsType"], 0);
    EXPECT_EQ(dlg["priorityMoney"], 7);
    EXPECT_EQ(dlg["userid"], 42);
    EXPECT_EQ(dlg["note"], "note");
    EXPECT_EQ(dlg["passfield"], "pass");
    EXPECT_EQ(dlg["needprotect"], true);
    EXPECT_EQ(dlg["personalized"], true);
    EXPECT_EQ(dlg["pay_scene_id"], 200001);
    EXPECT_EQ(dlg["scene_detail"], "detail");
    EXPECT_FALSE(dlg.isMember("gameid"));
    EXPECT_EQ(plat->getPaySceneType(), 200001);

    plat->buyItemDirect(1, 3, 42, "n", "p", false, 400001, "d2", 5);
    Json::Value direct = lastPurchase();
    EXPECT_EQ(host.calls().back().id, 35);
    EXPECT_EQ(direct["goodsid"], "3");
    EXPECT_FALSE(direct.isMember("needprotect"));
    EXPECT_FALSE(direct.isMember("gameid"));
    EXPECT_EQ(direct["priorityMoney"], 5);

    plat->buyWithThirdParty(3, 4, 42, "ali", 9);
    Json::Value third = lastPurchase();
    EXPECT_EQ(host.calls().back().id, 51);
    EXPECT_EQ(third["goodsid"], 3);
    EXPECT_EQ(third["gameid"], 33002);
    EXPECT_EQ(third["note"], "");
    EXPECT_EQ(third["pay_scene_id"], 400001);  // the last scene set
    EXPECT_EQ(third["scene_detail"], "d2");
    EXPECT_EQ(third["third_party_type"], "ali");
    EXPECT_FALSE(third.isMember("passfield"));
    EXPECT_FALSE(third.isMember("personalized"));

    plat->buyItem(99, 1, 42, true, 500001, "", 0);  // not configured: the default record
    Json::Value pay = lastPurchase();
    EXPECT_EQ(host.calls().back().kind, "pay");
    EXPECT_EQ(pay["goodsid"], 99);
    EXPECT_EQ(pay["gameid"], 33002);
    EXPECT_EQ(pay["price"].asDouble(), -1.0);
    EXPECT_EQ(pay["coin"], -1);
    EXPECT_EQ(pay["goodsname"], "");
    EXPECT_FALSE(pay.isMember("passfield"));
    EXPECT_EQ(plat->getPaySceneType(), 500001);
    EXPECT_EQ(plat->getGoodsItems().count(99), 0u);
}

TEST_F(PaymentTest, DirectPurchaseOfAControlledSceneGoesThroughTheDialog) {
    SDKGloableData::getInstance()->setSceneVector({200003});
    host.setAnswer(24, "");
    plat->buyItemDirect(1, 3, 42, "n", "p", true, 200003, "d", 77);
    ASSERT_EQ(host.calls().back().id, 24);
    Json::Value json = lastPurchase();
    EXPECT_EQ(json["needprotect"], false);
    EXPECT_EQ(json["priorityMoney"], 0);
}

TEST_F(PaymentTest, PurchaseResultsBecomeEvents) {
    plat->onPayBack(0, "refused");
    plat->onPayBack(1, "{}");
    plat->onPayBack(1, R"({"goodsid":"3","goodscount":2,"goodsname":"small","passfield":"pf"})");
    plat->onPayBack(1, "not json");
    frames(5);
    ASSERT_EQ(events.ids(), (std::vector<int>{303, 304, 304}));
    EXPECT_EQ(events.events[0].text, "refused");
    EXPECT_EQ(events.events[1].pay.goodsid, 0);
    EXPECT_EQ(events.events[1].pay.goodscount, 0);
    EXPECT_EQ(events.events[1].pay.goodsname, "");
    EXPECT_EQ(events.events[2].pay.goodsid, 3);
    EXPECT_EQ(events.events[2].pay.goodscount, 2);
    EXPECT_EQ(events.events[2].pay.goodsname, "small");
    EXPECT_EQ(events.events[2].pay.passfield, "pf");
}

TEST_F(PaymentTest, TheHostsWaysOfEndingAPurchase) {
    struct Case {
        std::string payResult;
        int event;
    };
    for (const Case& c : {Case{"success", 304}, Case{"fail", 303}, Case{"order", 2105}}) {
        SCOPED_TRACE(c.payResult);
        HostConfig config;
        config.payResult = c.payResult;
        host.setConfig(config);
        events.events.clear();
        plat->buyItemWithDlg(1, 3, 42, "", "", false, true, 200003, "", 0);
        frames(3);
        ASSERT_EQ(events.ids(), std::vector<int>{c.event});
    }
    EXPECT_EQ(events.events[0].order.goodsid, 3);
    EXPECT_EQ(events.events[0].order.desc, "small");
}

TEST_F(PaymentTest, PayTypeOfTheCurrentScene) {
    SDKGloableData::getInstance()->setScenePayType("3-ali-x|5-wx|9");
    host.setAnswer(24, "");
    plat->buyItemWithDlg(1, 3, 42, "", "", false, true, 5, "any", 0);
    host.setAnswer(50, "1");
    EXPECT_EQ(plat->getPayTypeBuyPayScene(), "wx");
    EXPECT_EQ(host.actionLog().back(), "50:wx");
    host.setAnswer(50, "0");
    EXPECT_EQ(plat->getPayTypeBuyPayScene(), "");
    plat->buyItemWithDlg(1, 3, 42, "", "", false, true, 4, "", 0);
    host.clearCalls();
    EXPECT_EQ(plat->getPayTypeBuyPayScene(), "");
    EXPECT_TRUE(host.actionLog().empty());
}

TEST(SDKGloableDataTest, PayRules) {
    SDKGloableData& data = *SDKGloableData::getInstance();
    data.setScenePayType("3-ali-x|5-wx|9");
    EXPECT_EQ(data.getPayType(5, "anything"), "wx");
    EXPECT_EQ(data.getPayType(3, "x"), "ali");
    EXPECT_EQ(data.getPayType(3, "y"), "");
    EXPECT_EQ(data.getPayType(9, ""), "");

    data.setPayButtonContent("3-2|7-1-9|8");
    EXPECT_EQ(data.getPayBtnContentType(7), 1);
    EXPECT_EQ(data.getPayBtnContentType(3), 2);
    EXPECT_EQ(data.getPayBtnContentType(8), 0);

    data.setCoinLevelVector({100, 1000});
    for (auto [coins, level] : std::vector<std::pair<int, int>>{{50, 1}, {100, 1}, {101, 2}, {5000, 3}})
        EXPECT_EQ(data.getCoinLevel(coins), level) << coins;
    data.setCoinLevelVector({});
    EXPECT_EQ(data.getCoinLevel(5000), 0);

    data.setSceneVector({1, 2});
    EXPECT_TRUE(data.isControlPlayScene(2));
    EXPECT_FALSE(data.isControlPlayScene(3));
    clearPayRules();

    std::vector<std::string> pieces;
    SDKGloableData::split("a||b|", "|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b", ""}));
    std::vector<int> numbers;
    EXPECT_TRUE(SDKGloableData::parseContent("4-x-6", "-", numbers));
    EXPECT_EQ(numbers, (std::vector<int>{4, 0, 6}));
    ScenePayType rule;
    EXPECT_FALSE(SDKGloableData::parseScenePayType("9", "-", rule));
}

}  // namespace
