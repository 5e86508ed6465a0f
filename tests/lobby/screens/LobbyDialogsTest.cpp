/*
 * Checks the dialogs the lobby puts over itself: quitting, too many coins, a lost connection and
 * the settings. The first two share tag 260, so a test tells them apart by their message or by how
 * it opened them. Dialogs are opened through the back key, server pushes, the login state or host
 * events, and answered with press. Their effects are read from the host's recorded actions, the
 * saved scene id and the requests counted by the test server.
 */
#include <functional>
#include <string>
#include <vector>

#include "CommonDlg.h"
#include "GameInfoSave.h"
#include "LobbyFixture.h"
#include "OptionLayer.h"

namespace lobby_testing {
namespace {

constexpr int kDialogTag = 260;
constexpr int kNetworkTag = 261;
constexpr int kSettingTag = 123;
constexpr uint32_t kEnterTableCmd = 200;

class LobbyDialogsTest : public LobbyFixture {
protected:
    // Gives null both when no child has the tag and when that child is no CommonDlg.
    CommonDlg* dialog(int tag) const { return dynamic_cast<CommonDlg*>(lobby->getChildByTag(tag)); }
    // The dialog's button, tapped.
    void press(int tag, const char* button) {
        CommonDlg* d = dialog(tag);
        ASSERT_NE(d, nullptr);
        // The pop-in scales the dialog, so the button's world position is taken after it has
        // ended; a touch computed earlier could miss.
        stepSeconds(0.6f);  // the pop-in has ended
        engine::Widget* b = widget(button, d);
        ASSERT_NE(b, nullptr) << button;
        engine::InputSimulator::touchAt(b->getParent()->convertToWorldSpace(b->getPosition()));
        step();
    }
    // Goes straight to the manager's event interface, without a network message. The dialog is
    // expected to show the lobby's own text from the string table, not this Content.
    void tooManyCoins() {
        PushMsg push;
        push.type = 4;
        push.Content = "too rich";
        server().onPushDialogBox(0, push);
    }
};

TEST_F(LobbyDialogsTest, TheBackKeyAsksBeforeQuittingOnce) {
    back();
    CommonDlg* quit = dialog(kDialogTag);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->getMessage(), g_pLangUtil->getStr("STR_LOBBY_QUIT_GAME"));
    back();
    EXPECT_EQ(dialog(kDialogTag), quit) << "with the quit dialog shown the key does nothing";
    press(kDialogTag, "m_btnOK");
    // The whole list is compared, so a second quit request to the host would fail here as well.
    EXPECT_EQ(actions(6), std::vector<std::string>{"1"}) << "the program ends";
    EXPECT_EQ(dialog(kDialogTag), nullptr);
}

// Both dialogs of tag 260 pop in from the backdrop of their layout (its
// widget 1047), which covers the screen behind the box.
TEST_F(LobbyDialogsTest, TheLobbysDialogsPopInFromTheirBackdrop) {
    const struct {
        const char* dialog;
        std::function<void()> open;
    } cases[] = {
        {"quit", [this] { back(); }},
        {"too many coins", [this] { tooManyCoins(); }},
    };
    // Each case must remove its dialog at the end: both use tag 260, and the next lookup could
    // otherwise find the old one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        c.open();
        CommonDlg* d = dialog(kDialogTag);
        ASSERT_NE(d, nullptr);
        engine::Widget* backdrop = engine::Widget::seekByTag(d, 1047);
        ASSERT_NE(backdrop, nullptr);
        EXPECT_FLOAT_EQ(backdrop->getScale(), 3.0f);
        EXPECT_GT(d->getNumberOfRunningActions(), 0u) << "the bounce";
        // Content size is unscaled, so it is multiplied by the scale of 3 to get the area covered,
        // which must be at least 576 by 960.
        EXPECT_GE(backdrop->getContentSize().width * 3, 576);
        EXPECT_GE(backdrop->getContentSize().height * 3, 960);
        d->removeFromParentAndCleanup(true);
    }
}

TEST_F(LobbyDialogsTest, TooManyCoinsOffersTheRichestRoomThatFits) {
    // With 5000 coins, room 1 is out because its upper limit is 1000, and room 2 fits from 1000 up
    // without a limit. Room 12 would fit by its coins but not by its scene number, so OK must pick
    // 2.
    g_lobby.setTableConfig({room(2, 1000, -1), room(1, 0, 1000), room(12, 0, -1)});
    // A loading display is put up first so that its removal by the push can be seen.
    lobby->addLoading("");
    tooManyCoins();
    EXPECT_EQ(lobby->getLoading(), nullptr);
    CommonDlg* offer = dialog(kDialogTag);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getMessage(), g_pLangUtil->getStr("STR_LOBBY_COIN_TOO_MUCH"));
    tooManyCoins();
    EXPECT_NE(dialog(kDialogTag), offer) << "a new offer replaces the old one";
    press(kDialogTag, "m_btnOK");
    EXPECT_EQ(dialog(kDialogTag), nullptr);
    EXPECT_NE(lobby->getLoading(), nullptr);
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 2)
        << "room 12 is no room of the normal scene";
    ASSERT_TRUE(stepUntil([&] { return m_server.count(kEnterTableCmd) == 1; }));
}

TEST_F(LobbyDialogsTest, TooManyCoinsWithNoFittingRoomOnlyCloses) {
    // The one room ends at 100 coins, far below the fixture's 5000, so OK finds nothing to enter.
    g_lobby.setTableConfig({room(1, 0, 100)});
    tooManyCoins();
    press(kDialogTag, "m_btnOK");
    EXPECT_EQ(dialog(kDialogTag), nullptr);
    EXPECT_EQ(lobby->getLoading(), nullptr);
    stepSeconds(0.2f);
    EXPECT_EQ(m_server.count(kEnterTableCmd), 0u);
    EXPECT_TRUE(actions(24).empty()) << "no purchase offer either";
}

// A lost connection leaves the lobby logged out: the network dialog stays
// until a login; its OK logs in again through the host.
TEST_F(LobbyDialogsTest, TheNetworkDialogLogsInAgain) {
    EXPECT_EQ(dialog(kNetworkTag), nullptr);
    m_server.closeClient();
    ASSERT_TRUE(stepUntil([&] { return dialog(kNetworkTag) != nullptr; }));
    EXPECT_EQ(dialog(kNetworkTag)->getMessage(), g_pLangUtil->getStr("NETWORK_ERROR"));
    ASSERT_TRUE(m_server.waitForConnection(1));
    // Read just before the press, so logins made by the reconnect itself don't count towards the
    // one expected from OK.
    int logins = hostCalls("login");
    press(kNetworkTag, "m_btnOK");
    EXPECT_EQ(hostCalls("login"), logins + 1);
    // Both conditions are awaited together, as the login answer and the removal of the dialog may
    // fall in different frames.
    ASSERT_TRUE(stepUntil([&] { return g_lobby.getLoginState() && !dialog(kNetworkTag); }));
    EXPECT_EQ(dynamic_cast<Lobby*>(runningScreen()), lobby) << "the same lobby";
}

TEST_F(LobbyDialogsTest, TheNetworkDialogsCancelEndsTheProgram) {
    // Clears the flag directly, with the connection still up: the lobby watches the login state
    // frame by frame, so setting it again further down removes the dialog too.
    g_lobby.setLoginState(false);
    step();
    step();
    ASSERT_NE(dialog(kNetworkTag), nullptr);
    press(kNetworkTag, "m_btnCancel");
    EXPECT_EQ(actions(6), std::vector<std::string>{"1"});
    g_lobby.setLoginState(true);
    step();
    EXPECT_EQ(dialog(kNetworkTag), nullptr);
}

TEST_F(LobbyDialogsTest, TheSettingsCloseOnTheBackKeyAndOnALogin) {
    ASSERT_TRUE(tap("m_btnSetting"));
    ASSERT_NE(dynamic_cast<OptionLayer*>(lobby->getChildByTag(kSettingTag)), nullptr);
    back();
    EXPECT_EQ(lobby->getChildByTag(kSettingTag), nullptr);

    ASSERT_TRUE(tap("m_btnSetting"));
    ASSERT_NE(lobby->getChildByTag(kSettingTag), nullptr);
    // The event's pointer argument carries a number, not an address: 3 stands for a failed login
    // and null for a successful one.
    lobby->onGameEvent(0, 102, reinterpret_cast<void*>(3));
    EXPECT_NE(lobby->getChildByTag(kSettingTag), nullptr) << "a failed login keeps it";
    lobby->onGameEvent(0, 102, nullptr);
    EXPECT_EQ(lobby->getChildByTag(kSettingTag), nullptr);

    // The host's link is handled in a later frame, so the test steps until the settings appear.
    plat()->onEventBack(103, "mirzel://cg/set/enter");
    ASSERT_TRUE(stepUntil([&] { return lobby->getChildByTag(kSettingTag) != nullptr; }));
}

}  // namespace
}  // namespace lobby_testing
