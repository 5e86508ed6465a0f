/*
 * Drives a lobby screen through widget taps, injected server events and stepped frames, then
 * checks what the player sees and what goes out: labels, visible layers, toasts, recorded actions
 * and requests. Helpers in the test class read a widget by name or build an event's payload. The
 * tests also work through shared objects such as g_lobby and GameInfoSave, so a table config,
 * activity list or head number is stored first and the lobby is then tapped, refreshed or stepped.
 * Results that come by a queue, a timer or a scene change need frames to pass before they can be
 * checked.
 */
#include <string>
#include <vector>

#include "GameInfoSave.h"
#include "GameLayer.h"
#include "HeadNumber.h"
#include "ImageView.h"
#include "LobbyFixture.h"
#include "ManagerBodies.h"
#include "Room.pb.h"
#include "TestFrame.h"
#include "Text.h"

namespace lobby_testing {
namespace {

using testing_support::TestFrame;

class LobbyTest : public LobbyFixture {
protected:
    // A widget that is absent or of another type gives a marker text, so a wrong name shows up as
    // a readable mismatch instead of a null dereference.
    std::string text(const std::string& name) {
        auto* label = widgetAs<engine::Text>(name);
        return label ? label->getStringValue() : "<missing>";
    }

    std::string headPicture() {
        auto* head = widgetAs<engine::ImageView>("m_sptHead");
        return head ? head->getTextureFile() : "<missing>";
    }

    // The two lists run in parallel: Nums[i] belongs to SenceIDs[i]. They may differ in length,
    // which the online count test uses to send an id without a count.
    ScenePlayerNum counts(std::vector<int> scenes, std::vector<int> nums) {
        ScenePlayerNum c;
        c.SenceIDs = std::move(scenes);
        c.Nums = std::move(nums);
        return c;
    }

    // Starts from the manager's present user and changes the coins alone, so the event still
    // describes the logged-in user.
    UserInfo user(int coins) {
        UserInfo u = sdk()->getGameManager()->getUserInfo();
        u.gameInfo.Coin = coins;
        return u;
    }
};

// The login lands on the lobby (layer 0); a game (layer 100) goes back to a
// new lobby, which listens again.
TEST_F(LobbyTest, TheLoginLandsOnTheLobbyAndAGameReturnsToIt) {
    EXPECT_EQ(currentLayer(), 0);
    EXPECT_EQ(lobby->getLobbyTpye(), LOBBY_TYPE_PICK);
    EXPECT_TRUE(shown("m_layPickScene"));
    EXPECT_FALSE(shown("m_laySceneDetail"));
    EXPECT_EQ(text("m_labYXD"), "5000");

    // The answer takes its scene id from the request, so the table entered matches whichever room
    // the lobby asked for.
    m_server.answer(200, [](const TestFrame& f) {
        tutorial::Req_EnterTable req;
        req.ParseFromString(f.body);
        return std::vector<std::string>{
            TestFrame::answer(200, enterTableBody(kGameId, req.secenid(), 4, 9))};
    });
    g_lobby.setTableConfig({room(1, 0, -1)});
    // Checked before any frame: the table's answer may arrive on the very next
    // one and take the overlay with the lobby.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnQuckStart"));
    EXPECT_NE(lobby->getLoading(), nullptr) << "the overlay waits for the table";
    // Both conditions are needed: the game layer can already be the running screen while the
    // change to it is still pending, and the layer number is read right after.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GameLayer*>(runningScreen()) &&
                                       !engine::Director::getInstance().hasPendingSceneChange(); }));
    EXPECT_EQ(currentLayer(), 100);

    stepSeconds(0.6f);  // past the screen-change debounce
    SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_FADE}, true);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<Lobby*>(runningScreen()) &&
                                       !engine::Director::getInstance().hasPendingSceneChange(); }));
    EXPECT_EQ(currentLayer(), 0);
    // 777 differs from the 5000 shown after login, so a label that missed the event would fail
    // here.
    server().onUserGameInfo(0, user(777));
    EXPECT_EQ(text("m_labYXD"), "777") << "the new lobby hears the manager";
}

// One rule for every head number, stored here or sent by a server: above 19
// the remainder of division by 2, and 0 only for a negative or unreadable one.
TEST_F(LobbyTest, TheHeadShowsStoredNumbersWithinTheBuiltInPictures) {
    // For example 19 stays 19, while 21 gives 21 % 2 = 1 and 20 gives 0. The lowest int is written
    // as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        int stored;
        int shown;
    } cases[] = {{0, 0},   {7, 7},  {19, 19}, {20, 0},          {21, 1},
                 {25, 1},  {-3, 0}, {-2, 0},  {2147483647, 1}, {-2147483647 - 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(shownHeadIndex(c.stored), c.shown) << c.stored;
    // Text is read up to the first character that is no digit, so "7.png" gives 7. The last number
    // is beyond the int range; it is odd, and so is the largest int, so 1 is right whether it is
    // clamped or not.
    const struct {
        const char* sent;
        int shown;
    } sent[] = {{"3", 3}, {"25", 1}, {"22", 0}, {"7.png", 7}, {"x", 0}, {"", 0}, {"-5", 0},
                {"99999999999", 1}};
    for (const auto& c : sent) EXPECT_EQ(shownHeadIndex(std::string(c.sent)), c.shown) << c.sent;

    // The picture before any number is stored serves as the baseline. 20 and -3 both come out as
    // 0, which leaves that picture in place, while 21 comes out as 1 and loads head_1.png.
    const std::string uiPicture = headPicture();
    int uid = sdk()->getGameManager()->getUserId();
    for (int stored : {20, -3}) {
        GameInfoSave::instance()->setHeadIndex(uid, stored);
        // Storing the number does not by itself redraw the head in this test; the lobby is told to
        // refresh after each store.
        lobby->updateUserInfo();
        EXPECT_EQ(headPicture(), uiPicture) << stored << " keeps the UI's picture";
    }
    GameInfoSave::instance()->setHeadIndex(uid, 21);
    lobby->updateUserInfo();
    EXPECT_EQ(headPicture(), "head_1.png");
}

TEST_F(LobbyTest, NegativeCoinsShowZero) {
    server().onUserGameInfo(0, user(-5));
    EXPECT_EQ(text("m_labYXD"), "0");
    UserInfoChg change;
    // The change and the new total differ on purpose: the label has to take the total 12, not add
    // 10 to the 0 on display or to the -5 behind it.
    change.Chgcoin = 10;
    change.Coin = 12;
    server().onUserInfoChange(change);
    EXPECT_EQ(text("m_labYXD"), "12") << "142 refreshes the bar too";
}

// 0 to 25 in steps of a tenth of the distance (plus one), the last ten one
// by one, a step a frame.
TEST_F(LobbyTest, TheOnlineCountRunsUpToTheFirstCountAndFollowsTheTimer) {
    ASSERT_EQ(lobby->getShownOnline(), 0);
    // Scene 11 is no room, scene 2 is not in the local table, the last id
    // has no count.
    server().onScenePlayerNum(0, counts({1, 11, 2, 1}, {25, 100, 7}));
    std::vector<int> shownSteps;
    // The bound of 30 frames ends the loop if the count gets stuck; the expected run needs 16.
    for (int i = 0; i < 30 && lobby->getShownOnline() != 25; ++i) {
        step();
        shownSteps.push_back(lobby->getShownOnline());
    }
    // Each step is the distance left divided by 10, plus 1: from 0 it is 25 / 10 + 1 = 3, from 6
    // it is 19 / 10 + 1 = 2, and from 16 on the distance is below 10, so the step is 1.
    const std::vector<int> expected = {3, 6, 8, 10, 12, 14, 16, 17, 18, 19,
                                       20, 21, 22, 23, 24, 25};
    EXPECT_EQ(shownSteps, expected);
    EXPECT_EQ(text("m_labOnlineCount"), "25");

    // A later event changes the cached counts but not the target, which moves when the timer next
    // reads the cache. From 25 to 40 the label then needs 12 more frames, three steps of 2 and
    // nine of 1.
    server().onScenePlayerNum(0, counts({1}, {40}));
    stepSeconds(1);
    EXPECT_EQ(lobby->getShownOnline(), 25) << "only the first count event moves it";
    stepSeconds(5);
    EXPECT_EQ(lobby->getTargetOnline(), 40) << "the 5 s timer reads the cache";
    EXPECT_EQ(text("m_labOnlineCount"), "40");
}

TEST_F(LobbyTest, CountsBeyondTheIntRangeStayAShownNumber) {
    // Entries for the same scene add up. The sum, 4294967299, needs 64 bits, hence the 2LL in the
    // expected value; the target shown to the player is held at the largest int.
    ScenePlayerNum huge = counts({1, 1, 1}, {2147483647, 2147483647, 5});
    EXPECT_EQ(Lobby::onlineTotal(huge, {room(1, 0, -1)}), 2LL * 2147483647 + 5);
    server().onScenePlayerNum(0, huge);
    EXPECT_EQ(lobby->getTargetOnline(), 2147483647);
    // A step is never larger than the distance left, so the count lands on the largest int without
    // passing it. The distance shrinks by about a tenth a frame, which makes this a run of roughly
    // two hundred frames.
    ASSERT_TRUE(stepUntil([&] { return lobby->getShownOnline() == 2147483647; }));
}

TEST_F(LobbyTest, ModesThatAreNotOpenSayItAndTheRoomListNeedsARoom) {
    // Both mode buttons of the pick view, then the other mode's tab of the
    // room list.
    ASSERT_TRUE(tap("m_btnSceneAnfan"));
    ASSERT_TRUE(tap("m_btnSceneSingle"));
    // The room list opens only with a room in the config, and its other tab can be tapped only
    // once it is open. Opening it adds no toast, so the three toasts are the three refused modes.
    g_lobby.setTableConfig({room(1, 0, -1)});
    ASSERT_TRUE(tap("m_btnSceneBuju"));
    ASSERT_TRUE(tap("m_btnAnfan"));
    ASSERT_EQ(toasts().size(), 3u);
    for (const std::string& toast : toasts())
        EXPECT_EQ(toast, g_pLangUtil->getStr("STR_NOTICE_UNOPEN"));
    ASSERT_TRUE(tap("m_btnReturn"));

    // Scene 11 does not count as a room, so the same button that opened the list before is now
    // refused, with a different text and with the pick view left as it was.
    g_lobby.setTableConfig({room(11, 0, -1)});
    size_t requests = m_server.received().size();
    ASSERT_TRUE(tap("m_btnSceneBuju"));
    ASSERT_EQ(toasts().size(), 4u);
    EXPECT_EQ(toasts()[3], g_pLangUtil->getStr("STR_TABLE_UNOPEN"));
    EXPECT_EQ(lobby->getLobbyTpye(), LOBBY_TYPE_PICK);
    EXPECT_EQ(g_lobby.getSceneType(), -1);
    EXPECT_TRUE(shown("m_layPickScene"));
    EXPECT_FALSE(shown("m_laySceneDetail"));
    // Leaves time for a request sent a little after the tap, so the unchanged number is not just a
    // check made too early.
    stepSeconds(0.3f);
    EXPECT_EQ(m_server.received().size(), requests) << "no ticket request without a room";
}

TEST_F(LobbyTest, TheBackKeyLeavesTheRoomListForTheModePick) {
    g_lobby.setTableConfig({room(1, 0, -1)});
    ASSERT_TRUE(tap("m_btnSceneBuju"));
    ASSERT_EQ(lobby->getLobbyTpye(), LOBBY_TYPE_BUJU);
    EXPECT_TRUE(shown("m_laySceneDetail"));
    EXPECT_FALSE(shown("m_layPickScene"));
    back();
    EXPECT_EQ(lobby->getLobbyTpye(), LOBBY_TYPE_PICK);
    EXPECT_TRUE(shown("m_layPickScene"));
    EXPECT_FALSE(shown("m_laySceneDetail"));
    // Hiding is not enough: the list also has to be back at its starting position outside the
    // view.
    EXPECT_EQ(widget("m_laySceneDetail")->getPositionX(), 576) << "off the right edge";
}

TEST_F(LobbyTest, TheDropDownShowsTheFullBarForThreeSeconds) {
    ASSERT_TRUE(tap("m_btnDrapDown"));
    EXPECT_TRUE(shown("m_sptDropDown"));
    EXPECT_FALSE(shown("m_sptTopCollect"));
    // 2.9 s and then 3.1 s in all bracket the three seconds from both sides. The full bar and the
    // collapsed one take turns, so one is checked shown when the other is hidden.
    stepSeconds(2.9f);
    EXPECT_TRUE(shown("m_sptDropDown"));
    stepSeconds(0.2f);
    EXPECT_FALSE(shown("m_sptDropDown"));
    EXPECT_TRUE(shown("m_sptTopCollect"));
}

TEST_F(LobbyTest, TheNoticeButtonClearsItsBadgeAndOpensTheNotices) {
    ActiveConfigStr notice;
    notice.type = 1;
    g_lobby.setActiveList({notice});
    lobby->showActivityNum();
    EXPECT_TRUE(shown("m_sptGonggaoMask"));
    ASSERT_TRUE(tap("m_btnGonggao"));
    EXPECT_FALSE(shown("m_sptGonggaoMask"));
    EXPECT_FALSE(g_lobby.getShowActivityNum());
    EXPECT_EQ(actions(2).size(), 1u) << "the notice page";
    // The notice is still in the list, so it is the flag in g_lobby, cleared by the tap, that
    // keeps the badge away on this second call.
    lobby->showActivityNum();
    EXPECT_FALSE(shown("m_sptGonggaoMask")) << "cleared for the run";
}

TEST_F(LobbyTest, TheActivityPageOpensOncePerLogin) {
    ActiveConfigStr page;
    page.activeid = 4;
    page.activelink = "http://127.0.0.1/act";
    page.starttime = 10;
    page.servertime = 20;
    page.endtime = 30;
    // A page is due while its server time lies between start and end: 20 lies in 10 to 30, 40 does
    // not. The list therefore holds one expired page and the same due page twice, and still one
    // page may open.
    ActiveConfigStr over = page;
    over.servertime = 40;
    g_lobby.setActiveList({over, page, page});
    g_lobby.setShowActivity(true);
    stepSeconds(1.1f);
    EXPECT_EQ(actions(2).size(), 1u);
    EXPECT_FALSE(g_lobby.getShowActivity());
    // A second, longer wait would reveal a repeat; the flag cleared by the first opening prevents
    // it.
    stepSeconds(2.1f);
    EXPECT_EQ(actions(2).size(), 1u);
}

TEST_F(LobbyTest, TheCoinButtonBuysTheFirstGoodsWithTheLobbysReason) {
    ASSERT_TRUE(tap("m_btnBuyCoins2"));
    EXPECT_EQ(lobby->getPayReason(), g_pLangUtil->getStr("PAY_REASON_2"));
    EXPECT_FALSE(lobby->isPayReasonPending()) << "not a coin shortage";
    EXPECT_EQ(actions(24).size(), 1u) << "the purchase with its dialog";
}

// Deep links the host hands over (event 2103, through the bridge's queue).
TEST_F(LobbyTest, DeepLinksRunTheirActionAndOthersAreIgnored) {
    plat()->onEventBack(103, "mirzel://cg/act/enter");
    step();
    step();
    EXPECT_EQ(actions(2).size(), 1u) << "as the notice button";

    // A longer path and another letter case both miss, so links are neither matched by prefix nor
    // folded to one case. The count stays at the 1 from the first link.
    plat()->onEventBack(103, "mirzel://cg/act/enter/more");
    plat()->onEventBack(103, "MIRZEL://cg/act/enter");
    stepSeconds(0.1f);
    EXPECT_EQ(actions(2).size(), 1u) << "compared as a whole";

    g_lobby.setTableConfig({room(1, 0, -1)});
    plat()->onEventBack(103, "mirzel://cg/room/enter");
    ASSERT_TRUE(stepUntil([&] { return lobby->getLoading() != nullptr; }));
    // The room entered is remembered by its scene id, 1 as in the config. The default of 0 makes a
    // missing entry fail.
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 1);
}

}  // namespace
}  // namespace lobby_testing
