/*
 * Covers how the lobby opens, stacks and closes its pop-ups, whichever of them is concerned. They
 * are opened by buttons, by a server message or by links from the host, and found again as
 * children of the lobby by their tag. The tests then follow the back key through the stack and
 * check that server data reaches a pop-up that is open.
 */
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "LobbyMail.h"
#include "LobbyRank.h"
#include "LobbyShop.h"
#include "PlayBackLayer.h"
#include "SelfInfo.h"

namespace lobby_testing {
namespace {

class LobbyPopupsTest : public LobbyFixture {
protected:
    engine::Node* child(int tag) const { return lobby->getChildByTag(tag); }
};

// Each pop-up button opens its pop-up with its tag (as tag and z order) and
// its pop-in; the back key closes the newest one first.
TEST_F(LobbyPopupsTest, EachButtonOpensItsPopupAndTheBackKeyClosesTheNewestFirst) {
    const struct {
        const char* button;
        int tag;
        bool popsIn;
    } popups[] = {{"m_btnSignUp", 200, true}, {"m_btnRank", 201, true},
                  {"m_btnShop", 203, true},   {"m_btnHead", 204, true},
                  {"m_btnMail", 205, true},   {"m_btnSetting", 123, true},
                  {"m_btnBuZheng", 150, false}};
    // Each round closes what it opened, so the next button is tapped on a bare lobby and the back
    // key has one pop-up to choose from.
    for (const auto& p : popups) {
        ASSERT_TRUE(tap(p.button)) << p.button;
        engine::Node* popup = child(p.tag);
        ASSERT_NE(popup, nullptr) << p.button;
        EXPECT_EQ(popup->getZOrder(), p.tag);
        EXPECT_EQ(popup->getNumberOfRunningActions() > 0, p.popsIn) << p.button << " pop-in";
        stepSeconds(0.6f);
        EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
        back();
        EXPECT_EQ(child(p.tag), nullptr) << p.button << " closed by the back key";
    }
    // The reward has tag 200, below the 201 of the ranks. Closing by tag or z order would take the
    // ranks first, so this shows that the order of opening decides.
    ASSERT_TRUE(tap("m_btnRank"));
    stepSeconds(0.6f);
    KeepLogin claimable;
    claimable.CanGet = 1;
    server().onKeepLogin(0, claimable);  // the daily reward opens over the ranks
    ASSERT_NE(child(200), nullptr);
    back();
    EXPECT_EQ(child(200), nullptr);
    EXPECT_NE(child(201), nullptr) << "the older pop-up stays";
    back();
    EXPECT_EQ(child(201), nullptr);
    EXPECT_EQ(child(260), nullptr) << "only then the lobby's own back action";
}

TEST_F(LobbyPopupsTest, TheMailPopupClearsTheBadgeAndHearsNewLists) {
    // The flag alone changes nothing on screen yet; event 202 makes the lobby read it and show the
    // badge.
    g_lobby.setShowMailCount(true);
    lobby->onGameEvent(0, 202, nullptr);
    EXPECT_TRUE(shown("m_sptMailNotRead"));
    ASSERT_TRUE(tap("m_btnMail"));
    EXPECT_FALSE(shown("m_sptMailNotRead"));
    auto* mail = dynamic_cast<LobbyMail*>(child(205));
    ASSERT_NE(mail, nullptr);
    GameMailList list;
    list.Mail.resize(2);
    list.Mail[0].Content = "one";
    list.Mail[1].Content = "two";
    server().onMailList(list);
    step();
    // Asks the pop-up as the table's data source, so the two mails are counted without depending
    // on which cells are drawn.
    EXPECT_EQ(mail->numberOfCellsInTableView(mail->getTableView()), 2u)
        << "the lobby forwards the list to its open mail pop-up";
}

TEST_F(LobbyPopupsTest, TheReplayScreenIsNotOnTheStackAndHoldsTheBackAction) {
    ASSERT_TRUE(tap("m_btnFuPang"));
    ASSERT_NE(dynamic_cast<PlayBackLayer*>(child(160)), nullptr);
    // Calls the lobby's own handler directly, bypassing the stack of pop-ups. With the replay
    // screen open it must neither ask about quitting nor close that screen.
    lobby->onKeyBack();
    step();
    EXPECT_EQ(child(260), nullptr) << "no quit dialog over the replay screen";
    EXPECT_NE(child(160), nullptr);
}

TEST_F(LobbyPopupsTest, TheShopDeepLinkClosesTheDailyRewardFirst) {
    ASSERT_TRUE(tap("m_btnSignUp"));
    ASSERT_NE(child(200), nullptr);
    plat()->onEventBack(103, "mirzel://cg/pay/enter");
    // Links from the host take effect in a later frame, so each one is followed by a wait for its
    // pop-up's tag before the type is checked.
    ASSERT_TRUE(stepUntil([&] { return child(203) != nullptr; }));
    EXPECT_EQ(child(200), nullptr);
    EXPECT_NE(dynamic_cast<LobbyShop*>(child(203)), nullptr);
    EXPECT_EQ(actions(29).size(), 1u) << "the host's web view, with no address";

    plat()->onEventBack(103, "mirzel://cg/rank/enter");
    ASSERT_TRUE(stepUntil([&] { return child(201) != nullptr; }));
    EXPECT_NE(dynamic_cast<LobbyRank*>(child(201)), nullptr);

    plat()->onEventBack(103, "mirzel://cg/user/enter");
    ASSERT_TRUE(stepUntil([&] { return child(204) != nullptr; }));
    EXPECT_NE(dynamic_cast<SelfInfo*>(child(204)), nullptr);
}

}  // namespace
}  // namespace lobby_testing
