/*
 * Takes the shop from the server's goods document to a paid order. The fixture serves a
 * configuration with chosen goods before launching; the tests then read the cards out of the
 * scroll view, touch them and look at the calls the host received. A purchase is visible here only
 * as a pay call. The last test also lets the host answer with an order and follows it through the
 * payment dialog.
 */
#include "LobbyShop.h"

#include "HostActions.h"
#include "LobbyShopItem.h"
#include "NumberLabel.h"
#include "PayDlg.h"
#include "PlatJson.h"
#include "PopupFixture.h"
#include "ScrollView.h"

namespace {

constexpr int kShopTag = 203;
// The dialog is looked up under this tag on the running screen, not inside the shop.
constexpr int kPayDlgTag = 500;

// Goods of the server document: two of the shop's (ids 1 and 3, then 5), a
// goods of type 1 and one with a negative id, which the shop leaves out.
const char* const kGoods =
    "<good goodid=\"5\" coin=\"12345\" goodtype=\"0\" goodmoney=\"6.5\" goodpic=\"p5.png\""
    " goodname=\"Bag\" gooddesc=\"A bag of coins\"/>"
    "<good goodid=\"1\" coin=\"5000\" goodtype=\"0\" goodmoney=\"2\" goodpic=\"p1.png\""
    " goodname=\"Pile\" gooddesc=\"A pile of coins\"/>"
    "<good goodid=\"2\" coin=\"100\" goodtype=\"1\" goodmoney=\"1\"/>"
    "<good goodid=\"-4\" coin=\"100\" goodtype=\"0\" goodmoney=\"1\"/>"
    "<good goodid=\"3\" coin=\"10000\" goodtype=\"0\" goodmoney=\"6\" goodpic=\"p3.png\"/>";

class LobbyShopTest : public popup_testing::PopupFixture {
protected:
    // The configuration has to be served before the launch, so that the goods are known by the
    // time a shop is created.
    void launchWithGoods(const char* goods = kGoods) {
        serveConfig(configDocument(
            "<table scenetype=\"1\" goldlower=\"0\" goldup=\"-1\" flag=\"1\"/>", goods));
        launchToLobby();
    }
    // Keeps the container's child order and passes over children that are not cards. The tests use
    // it as grid order: with kGoods, index 0 is goods 1, index 1 goods 3 and index 2 goods 5.
    static std::vector<LobbyShopItem*> cards(LobbyShop* shop) {
        std::vector<LobbyShopItem*> out;
        for (engine::Node* n : shop->getScrollView()->getContainer()->getChildren())
            if (auto* card = dynamic_cast<LobbyShopItem*>(n)) out.push_back(card);
        return out;
    }
    // Half the content size is a point in the node's own space; the conversion turns it into the
    // world coordinates that touches are given in.
    static engine::Point centreOf(engine::Node* node) {
        const engine::Size& s = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    }
    // The purchases the host was asked for (its pay calls), as JSON.
    std::vector<Json::Value> purchases() {
        // Built anew from all the host's calls so far, so a second look includes earlier
        // purchases. Calls of another kind, and pay calls whose text does not parse, are left out.
        std::vector<Json::Value> out;
        for (const auto& call : m_host.calls()) {
            Json::Value json;
            if (call.kind == "pay" && PlatJson::parse(call.text, &json)) out.push_back(json);
        }
        return out;
    }
    // A missing label gives a text with its name, which fails the comparison without a null
    // access.
    static std::string number(const engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::NumberLabel*>(find(root, name));
        return label ? label->getStringValue() : "<no number " + name + ">";
    }
};

TEST_F(LobbyShopTest, TheGridHoldsTheShopsGoodsTwoToARowInIdOrder) {
    launchWithGoods();
    LobbyShop* shop = open(LobbyShop::create(), kShopTag);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->getGoods().size(), 3u);
    // The document lists 5, 1, 2, -4, 3. Goods 2 falls out by its type and -4 by its id, and the
    // rest must come sorted, so neither document order nor a missing filter would pass.
    std::vector<int> ids;
    for (const auto& g : shop->getGoods()) ids.push_back(g.second.goodsid);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));

    std::vector<LobbyShopItem*> grid = cards(shop);
    ASSERT_EQ(grid.size(), 3u);
    // Two rows: the third card sits on the left of the second row.
    EXPECT_LT(grid[0]->getPosition().x, grid[1]->getPosition().x);
    EXPECT_FLOAT_EQ(grid[0]->getPosition().y, grid[1]->getPosition().y);
    EXPECT_FLOAT_EQ(grid[2]->getPosition().x, grid[0]->getPosition().x);
    // y grows upwards, so the second row lies 300 below the first.
    EXPECT_FLOAT_EQ(grid[0]->getPosition().y - grid[2]->getPosition().y, 300);
    EXPECT_EQ(grid[2]->getItemInfo().goodsid, 5);
    // The price keeps its fraction when it has one and shows no decimals otherwise: 6.5 stays 6.5,
    // 6 stays 6.
    EXPECT_EQ(text(grid[2], "m_labPrice"), "Price: 6.5");
    EXPECT_EQ(text(grid[1], "m_labPrice"), "Price: 6");
    EXPECT_EQ(number(grid[0], "m_atlCoins"), "5000");
}

TEST_F(LobbyShopTest, CoinsFromTenThousandUpShowInTenThousands) {
    // first is the whole number of ten thousands and next the decimals behind it, to two places
    // without a trailing zero. 12345 is 1.2345 and gives 1 and 23; 15000 gives 1 and 5, not 50;
    // 19999 is 1.9999, rounds to 2.00 and gives 2 and 0, so the rounding has to carry into the
    // whole part.
    struct Case {
        int coins;
        bool wan;
        const char* first;
        const char* next;
    };
    const Case cases[] = {
        {9999, false, "", ""},    {10000, true, "1", "0"},  {12345, true, "1", "23"},
        {15000, true, "1", "5"},  {120000, true, "12", "0"},
        {19999, true, "2", "0"},  // rounds up to a whole ten thousand
    };
    launchWithGoods();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        LobbyShopItem* card = LobbyShopItem::create();
        ItemInfo goods;
        goods.goodsid = 1;
        goods.coin = c.coins;
        goods.price = 6;
        card->setItemInfo(goods);
        EXPECT_EQ(shown(card, "m_atlWanFirst"), c.wan);
        // The two forms exclude each other: 9999 is the last amount written out in full.
        EXPECT_EQ(shown(card, "m_atlCoins"), !c.wan);
        if (c.wan) {
            EXPECT_EQ(number(card, "m_atlWanFirst"), c.first);
            EXPECT_EQ(number(card, "m_atlWanNext"), c.next);
            // The icon follows the decimals, whose width changes with their digits, so it can be
            // placed only after the number is set.
            engine::Widget* next = find(card, "m_atlWanNext");
            EXPECT_FLOAT_EQ(find(card, "m_sptWan")->getPosition().x,
                            next->getPosition().x + next->getContentSize().width);
        } else {
            EXPECT_EQ(number(card, "m_atlCoins"), std::to_string(c.coins));
            // In the full form a different icon follows the number in the same way.
            engine::Widget* coins = find(card, "m_atlCoins");
            EXPECT_FLOAT_EQ(find(card, "m_sptDou")->getPosition().x,
                            coins->getPosition().x + coins->getContentSize().width);
        }
    }
}

TEST_F(LobbyShopTest, ATapOnACardBuysItADragDoesNot) {
    launchWithGoods();
    LobbyShop* shop = open(LobbyShop::create(), kShopTag);
    ASSERT_NE(shop, nullptr);
    // Index 1 is goods 3, the id expected in the purchase below.
    LobbyShopItem* card = cards(shop)[1];
    engine::Point at = centreOf(find(card, "m_sptBG"));

    engine::InputSimulator::touchBegan(at);
    // The card grows while it is pressed and must shrink back on release, even when nothing is
    // bought.
    EXPECT_FLOAT_EQ(find(card, "m_sptBG")->getScale(), 1.05f);
    // A move of 5 along x already makes this a drag, so the release sends no pay call.
    engine::InputSimulator::touchMoved({at.x + 5, at.y});
    engine::InputSimulator::touchEnded({at.x + 5, at.y});
    EXPECT_FLOAT_EQ(find(card, "m_sptBG")->getScale(), 1.0f);
    EXPECT_TRUE(purchases().empty());

    engine::InputSimulator::touchBegan(at);
    // Letting go 4 away on each axis still counts as a tap.
    engine::InputSimulator::touchEnded({at.x + 4, at.y - 4});
    std::vector<Json::Value> bought = purchases();
    // Exactly one: the drag before has added nothing to the host's calls.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(PlatJson::number(bought[0], "goodsid"), 3);
    EXPECT_EQ(PlatJson::number(bought[0], "pay_scene_id"), 400001);
    EXPECT_TRUE(isOpen(kShopTag));
}

TEST_F(LobbyShopTest, ClosesByItsButtonOrATouchOutsideItsBox) {
    launchWithGoods();
    const std::vector<std::function<void(LobbyShop*)>> ways = {
        [](LobbyShop* s) { tap(find(s, "m_btnClose")); },
        [](LobbyShop*) { engine::InputSimulator::touchAt({10, 30}); },
    };
    for (const auto& close : ways) {
        LobbyShop* shop = open(LobbyShop::create(), kShopTag);
        ASSERT_NE(shop, nullptr);
        close(shop);
        step();
        EXPECT_FALSE(isOpen(kShopTag));
    }
    // Neither way of closing may reach a card underneath and buy it.
    EXPECT_TRUE(purchases().empty());
}

// The whole road: a card bought, the host proposes an order (event 2105), the
// base screen shows the payment dialog with the goods text, OK pays the order.
TEST_F(LobbyShopTest, APurchaseTheHostTurnsIntoAnOrderIsPaidFromTheDialog) {
    // Set up before the launch, so the host is ready to turn the pay call into an order when the
    // card is tapped.
    hostProposesOrders();
    launchWithGoods();
    LobbyShop* shop = open(LobbyShop::create(), kShopTag);
    ASSERT_NE(shop, nullptr);
    tap(find(cards(shop)[0], "m_sptBG"));
    // The dialog comes only after the host's answer, so it cannot be expected right after the tap.
    ASSERT_TRUE(stepUntil([&] { return isOpen(kPayDlgTag); }));
    auto* dialog = dynamic_cast<PayDlg*>(runningScreen()->getChildByTag(kPayDlgTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getZOrder(), 5000);
    EXPECT_EQ(dialog->getOrders(), "order-1");
    // The text belongs to goods 1, the first card, which shows that the order still knows what was
    // bought.
    EXPECT_EQ(dialog->getMessage(), "A pile of coins");
    EXPECT_NE(dialog->getTextLabel(), nullptr);
    EXPECT_FALSE(shown(dialog, "m_btnCancel"));

    tap(find(dialog, "m_btnOK"));
    step();
    // Comparing the whole list also makes sure that the order is paid once and that no other order
    // is.
    EXPECT_EQ(actions(HostAction::PayOrders), (std::vector<std::string>{"order-1"}));
    EXPECT_FALSE(isOpen(kPayDlgTag));
    // Paying closes the dialog alone; the shop below it stays open.
    EXPECT_TRUE(isOpen(kShopTag));
}

}  // namespace
