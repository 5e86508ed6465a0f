// A coin purchase end to end, as the shop makes it: the bridge asks the
// host's Java class (in a real Java VM) to buy with its dialog (host action
// 24), the host proposes an order (event 2105), the game pays it (action 42),
// the host tells the local server's payment service, which credits the coins
// and pushes the profile to the player's game connection, and the host
// reports the purchase (event 304).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GamePlatAndroid.h"
#include "JavaVmEnvironment.h"
#include "LocalClient.h"
#include "MainThread.h"
#include "PlatEvents.h"
#include "ShippedServerFixture.h"
#include "TestEnv.h"
#include "User.pb.h"

namespace {

using testing_support::TestFrame;
using Client = testing_support::LocalClient;

constexpr int kPlayer = 10001;  // 5000 coins in the shipped data
constexpr int kThousandCoins = 1;  // goods 1 of the shipped configuration: 1000 coins

class PurchaseThroughJavaHostTest : public testing_support::ShippedServerFixture {
protected:
    void SetUp() override {
        engine::setMainThread();
        hostReset();
        startServer();
        m_client = std::make_unique<Client>(m_server.gamePort());
        ASSERT_EQ(m_client->login(kPlayer, "host-login-key"), 0);
        TestFrame frame;
        ASSERT_TRUE(m_client->receive(102, &frame));
        ASSERT_EQ(coinsOf(frame), 5000);

        hostConfigure("userId=10001\npayResult=order\npayServer=http://127.0.0.1:" +
                      std::to_string(m_server.httpPort()) + "/pay\n");
        m_plat = std::make_unique<GamePlatAndroid>();
        m_plat->addListener(&m_events);
        ItemInfo goods;
        goods.goodsid = kThousandCoins;
        goods.preprice = goods.price = 1.0f;
        goods.goodsname = "1000 coins";
        goods.coin = 1000;
        m_plat->setItemInfo(kThousandCoins, goods);
    }
    void TearDown() override {
        if (m_plat) m_plat->removeListener(&m_events);
        hostReset();
    }

    static int coinsOf(const TestFrame& frame) {
        test::Ans_Pro_GetUserInfo info;
        EXPECT_TRUE(info.ParseFromString(frame.body));
        return info.gameinfo().coin();
    }

    // Frames of the bridge until count events have fired.
    bool waitEvents(size_t count) {
        return testing_support::waitFor([&] {
            engine::drainMainThreadQueue();
            m_plat->onGamePlatUpdate();
            return m_events.events.size() >= count;
        });
    }

    testing_support::ScopedWritablePath m_writable;
    std::unique_ptr<Client> m_client;
    std::unique_ptr<GamePlatAndroid> m_plat;
    PlatEvents m_events;
};

TEST_F(PurchaseThroughJavaHostTest, AnOrderPaidThroughTheHostCreditsTheCoinsOnce) {
    m_plat->buyItemWithDlg(1, kThousandCoins, kPlayer, "", "pf", false, true, 200003, "", 0);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(m_events.ids(), std::vector<int>{2105});
    const PayOrder order = m_events.events[0].order;
    EXPECT_EQ(order.goodsid, kThousandCoins);
    EXPECT_EQ(order.desc, "1000 coins");
    ASSERT_FALSE(order.order.empty());

    m_plat->payByOrders(order.order);
    ASSERT_TRUE(waitEvents(2));
    ASSERT_EQ(m_events.ids(), (std::vector<int>{2105, 304}));
    EXPECT_EQ(m_events.events[1].pay.goodsid, kThousandCoins);
    EXPECT_EQ(m_events.events[1].pay.goodscount, 1);
    EXPECT_EQ(m_events.events[1].pay.passfield, "pf");
    TestFrame pushed;
    ASSERT_TRUE(m_client->receive(102, &pushed));
    EXPECT_EQ(coinsOf(pushed), 6000);

    // Paid once: the same order again is no order of the host's.
    m_plat->payByOrders(order.order);
    ASSERT_TRUE(waitEvents(3));
    EXPECT_EQ(m_events.ids().back(), 303);
    EXPECT_EQ(m_events.events[2].text, "no such order: " + order.order);
}

// The shop's own purchase (the pay call, paid at once) goes through the
// payment service too; an order the game cancels is never paid.
TEST_F(PurchaseThroughJavaHostTest, APurchasePaidAtOnceIsCreditedAndACancelledOrderIsNot) {
    hostConfigure("payResult=success\n");
    m_plat->buyItem(kThousandCoins, 2, kPlayer, false, 400001, "", 0);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(m_events.ids(), std::vector<int>{304});
    TestFrame pushed;
    ASSERT_TRUE(m_client->receive(102, &pushed));
    EXPECT_EQ(coinsOf(pushed), 7000);

    hostConfigure("payResult=order\n");
    m_plat->buyItemWithDlg(1, kThousandCoins, kPlayer, "", "", false, true, 200003, "", 0);
    ASSERT_TRUE(waitEvents(2));
    const std::string order = m_events.events[1].order.order;
    m_plat->canclePayByOrders(order);
    m_plat->payByOrders(order);
    ASSERT_TRUE(waitEvents(3));
    EXPECT_EQ(m_events.ids().back(), 303);
}

// A host whose signing key is not the service's is refused: no coins, and
// the game hears of a failed purchase with the service's reason.
TEST_F(PurchaseThroughJavaHostTest, ANoticeSignedWithAnotherKeyIsRefused) {
    hostConfigure("payKey=notthepaymentserviceskey\npayResult=success\n");
    m_plat->buyItem(kThousandCoins, 1, kPlayer, false, 400001, "", 0);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(m_events.ids(), std::vector<int>{303});
    EXPECT_EQ(m_events.events[0].text, "payment refused: wrong signature");
    test::Req_GetUserInfo request;
    request.set_userid(kPlayer);
    m_client->send(102, request);
    TestFrame frame;
    ASSERT_TRUE(m_client->receive(102, &frame));
    EXPECT_EQ(coinsOf(frame), 5000);
}

}  // namespace
