#include "PayDlg.h"

#include <mutex>

#include "DailyGiving.pb.h"
#include "HostActions.h"
#include "HtmlLabel.h"
#include "PopupFixture.h"
#include "TestFrame.h"

namespace {

using testing_support::TestFrame;

constexpr int kPayDlgTag = 500;
constexpr int kBankruptcy = 119;

const char* const kGoods =
    "<good goodid=\"1\" coin=\"5000\" goodtype=\"0\" goodmoney=\"2\"/>"
    "<good goodid=\"99\" coin=\"0\" goodtype=\"0\" goodmoney=\"30.9\"/>"
    "<good goodid=\"900\" coin=\"60000\" goodtype=\"0\" goodmoney=\"6\"/>"
    "<good goodid=\"902\" coin=\"20000\" goodtype=\"0\" goodmoney=\"1\"/>"
    "<good goodid=\"110\" coin=\"80000\" goodtype=\"0\" goodmoney=\"8\"/>"
    "<good goodid=\"133\" coin=\"90000\" goodtype=\"0\" goodmoney=\"9\"/>"
    "<good goodid=\"7\" coin=\"700\" goodtype=\"0\" goodmoney=\"7.5\"/>";

class PayDlgTest : public popup_testing::PopupFixture {
protected:
    // In the lobby; the server tells `remain` subsidies left.
    void launchWithSubsidies(int remain) {
        serveConfig(configDocument(
            "<table scenetype=\"1\" goldlower=\"0\" goldup=\"-1\" flag=\"1\"/>", kGoods));
        launchToLobby();
        ASSERT_TRUE(syncSubsidies(remain, 3));
    }
    // The server answers every subsidy request with `remain` left (and the
    // mark as its total); asks once and waits for that answer. A request sent
    // before (a close's) may be answered with the new mark too: the wait also
    // needs this request, the last one, at the server.
    bool syncSubsidies(int remain, int mark) {
        m_server.answer(kBankruptcy, [remain, mark](const TestFrame&) {
            proto::Ans_DailyGiving m;
            m.set_remain(remain);
            m.set_total(mark);
            return std::vector<std::string>{TestFrame::answer(kBankruptcy, m.SerializeAsString())};
        });
        const size_t before = subsidyChecks().size();
        sdk()->getGameManager()->reqPcbh(0);
        return stepUntil([&] {
            std::vector<int> checks = subsidyChecks();
            return sdk()->getGameManager()->getPcbhRemain().Total == mark &&
                   checks.size() > before && checks.back() == 0;
        });
    }
    PayDlg* dialog(std::string desc, std::string reason, std::string orders, int goodsId,
                   bool subsidy) {
        PayDlg* pay = open(PayDlg::create(), kPayDlgTag);
        if (pay) pay->setPayDecs(desc, reason, orders, goodsId, subsidy);
        return pay;
    }
    // The checks of the subsidy requests sent so far.
    std::vector<int> subsidyChecks() {
        std::vector<int> out;
        for (const TestFrame& f : m_server.received()) {
            proto::Req_DailyGiving m;
            if (f.cmdId == kBankruptcy && m.ParseFromString(f.body)) out.push_back(m.check());
        }
        return out;
    }
};

TEST_F(PayDlgTest, AnOrderWithoutTextTellsTheGoodsByItsId) {
    launchWithSubsidies(0);
    struct Case {
        int goodsId;
        const char* text;
    };
    const Case cases[] = {
        {99, "Become a VIP for 30."},
        {900, "Get a bundle of 60000 coins for 6."},
        {902, "First purchase offer: 20000 coins for 1."},
        {110, "Get 80000 coins, offer valid 3 times, for 8."},
        {133, "Get 90000 coins, offer valid 3 times, for 9."},
        {7, "Get 700 coins for 7."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        PayDlg* pay = dialog("", "", "o-1", c.goodsId, false);
        ASSERT_NE(pay, nullptr);
        EXPECT_EQ(pay->getMessage(), c.text);
        EXPECT_NE(pay->getTextLabel(), nullptr);
        pay->removeFromParentAndCleanup(true);
    }
}

TEST_F(PayDlgTest, TheReasonLeadsTheHostsText) {
    launchWithSubsidies(0);
    PayDlg* pay = dialog("<font color=\"#ffffff\">100 coins</font>", "Top up your coins", "o-1",
                         1, false);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->getMessage(),
              "<font color=\"#FFD700\">Top up your coins</font><font color=\"#ffffff\">100 "
              "coins</font>");
    engine::Node* label = pay->getTextLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getPosition().x, 480);
    EXPECT_FLOAT_EQ(label->getPosition().y, 580);
    EXPECT_EQ(label->getContentSize().width, 400);
}

// A goods the platform does not know, with no text from the host: the dialog
// has no text, and OK still pays the orders.
TEST_F(PayDlgTest, AnUnknownGoodsGivesNoTextButOKStillPays) {
    launchWithSubsidies(0);
    PayDlg* pay = dialog("", "Top up your coins", "o-77", 4242, false);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->getTextLabel(), nullptr);
    EXPECT_EQ(pay->getOrders(), "o-77");
    tap(find(pay, "m_btnOK"));
    step();
    EXPECT_EQ(actions(HostAction::PayOrders), (std::vector<std::string>{"o-77"}));
    EXPECT_FALSE(isOpen(kPayDlgTag));
}

TEST_F(PayDlgTest, ClosingWithoutPayingAsksForTheSubsidyOnlyWhenOneIsLeft) {
    struct Case {
        int remain;
        bool flag;
        std::vector<int> sent;
        bool flagAfter;
    };
    const Case cases[] = {
        {2, true, {1}, false},
        {2, false, {}, false},
        {0, true, {}, true},  // nothing left: nothing sent, the flag stays
    };
    launchWithSubsidies(0);
    int mark = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "remain " << c.remain << " flag " << c.flag);
        ASSERT_TRUE(syncSubsidies(c.remain, ++mark));
        size_t before = subsidyChecks().size();
        PayDlg* pay = dialog("text", "", "o-1", 1, c.flag);
        ASSERT_NE(pay, nullptr);
        pay->retain();
        tap(find(pay, "m_btnClose"));
        EXPECT_EQ(pay->getSubsidyFlag(), c.flagAfter);
        pay->release();
        step();
        EXPECT_FALSE(isOpen(kPayDlgTag));
        // The next check request arrives after whatever the close sent.
        ASSERT_TRUE(syncSubsidies(c.remain, ++mark));
        std::vector<int> checks = subsidyChecks();
        std::vector<int> sent(checks.begin() + static_cast<long>(before), checks.end() - 1);
        EXPECT_EQ(sent, c.sent);
    }
    EXPECT_TRUE(actions(HostAction::PayOrders).empty());
}

// The base screen's coin-shortage offer: the dialog opens with the reason and
// the coins-short flag, and closing it asks for the subsidy.
TEST_F(PayDlgTest, TheCoinShortageOfferOpensTheDialogWithItsReason) {
    hostProposesOrders();
    launchWithSubsidies(2);
    TableConfig room;
    room.scenetype = 1;
    room.goldlower = 100;
    room.goldup = -1;
    g_lobby.setTableConfig({room});
    size_t before = subsidyChecks().size();
    runningScreen()->onCoinNotEnough(1);
    ASSERT_TRUE(stepUntil([&] { return isOpen(kPayDlgTag); }));
    auto* pay = dynamic_cast<PayDlg*>(runningScreen()->getChildByTag(kPayDlgTag));
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->getSubsidyFlag());
    EXPECT_FALSE(runningScreen()->isPayReasonPending());
    EXPECT_EQ(pay->getMessage().find("<font color=\"#FFD700\">You do not have enough coins"), 0u);
    tap(find(pay, "m_btnClose"));
    ASSERT_TRUE(stepUntil([&] { return subsidyChecks().size() == before + 1; }));
    EXPECT_EQ(subsidyChecks().back(), 1);
    EXPECT_FALSE(isOpen(kPayDlgTag));
}

// Touches never pass the dialog, wherever they land.
TEST_F(PayDlgTest, TheDialogTakesEveryTouch) {
    launchWithSubsidies(0);
    PayDlg* pay = dialog("text", "", "o-1", 1, false);
    ASSERT_NE(pay, nullptr);
    engine::InputSimulator::touchAt({5, 5});
    engine::InputSimulator::touchWidget("m_btnQuickStart");
    step();
    EXPECT_TRUE(isOpen(kPayDlgTag));
    EXPECT_EQ(currentLayer(), 0);
    EXPECT_TRUE(actions(HostAction::PayOrders).empty());
}

}  // namespace
