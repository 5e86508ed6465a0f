// The waiting panel, the room choice and the leaving rules of the game
// screen at a table of the loopback game server.
#include <gtest/gtest.h>

#include "Button.h"
#include "GameInfoSave.h"
#include "GameSearch.h"
#include "ImageView.h"
#include "NumberLabel.h"
#include "Text.h"
#include "GameScreenFixture.h"

namespace screens_testing {
namespace {

// These tests read the widgets the way a player sees them. The waiting panel and the seat cards
// are two separate sets of widgets: those of the panel are found through the panel itself, those
// of the seat cards by a search from the screen's root.
class WaitingPanelTest : public GameScreenFixture {
protected:
    GameSearch* panel() { return screen()->getSearch(); }
    engine::Widget* w(const char* name) { return panel()->widget(name); }
    // The casts here and in picture() are unchecked, so the name must belong to a widget of
    // exactly that kind; a wrong or missing name is undefined behaviour rather than a failed
    // check.
    std::string label(const char* name) { return static_cast<engine::Text*>(w(name))->getStringValue(); }
    std::string picture(engine::Widget* image) {
        return static_cast<engine::ImageView*>(image)->getTextureFile();
    }
};

// The rates come from the records the fixture's server sends: 7 wins and 3 losses give 70%, 3 wins
// and 1 loss give 75%.
TEST_F(WaitingPanelTest, CardsShowNamesCoinsAndWinRates) {
    enterTable();
    GameInfoSave::instance()->setNickName(kMe, "Annabelle Lee");
    // The table named the player "Ann". Handing the same record to the screen again makes it
    // rebuild the cards, and the name stored just before must then win over the one in the record.
    PlayerInfo me = logic()->getMePlayerInfo();
    screen()->setPlayerInfo(0, &me);
    // A width unit is not one character: a width of 6 keeps 11 characters of this name and a width
    // of 4 keeps 7, each followed by two dots.
    EXPECT_EQ(label("m_labLName"), "Annabelle L..") << "the own stored nickname, 6 wide";
    EXPECT_EQ(static_cast<engine::Text*>(engine::Widget::seekByName(screen()->getRoot(), "m_labNickName0"))
                  ->getStringValue(),
              "Annabel..")
        << "4 wide on the seat card";
    EXPECT_EQ(label("m_labLSL"), "70%");
    EXPECT_EQ(label("m_labRName"), "Bob");
    EXPECT_EQ(label("m_labRSL"), "75%");
    // Wins and losses are left unset, so the rate has no games to divide by and must come out as
    // 0.
    PlayerInfo rookie;
    rookie.SeatID = 1;
    rookie.UserID = kOther;
    rookie.NickName = "Rookie";
    screen()->setPlayerInfo(1, &rookie);
    EXPECT_EQ(label("m_labRSL"), "0%") << "no finished games";
    // The two counts add up to 4,000,000,000, more than a 32-bit int holds, so the sum needs a
    // wider type to give 50.
    EXPECT_EQ(GameSearch::winRate(2000000000, 2000000000), 50) << "counted wide";
}

TEST_F(WaitingPanelTest, HeadNumbersOutsideTheRangeFoldIntoIt) {
    enterTable();
    engine::Widget* head = engine::Widget::seekByName(screen()->getRoot(), "m_pSptHeadImg1");
    // Picture 1 is also what the layout starts with, so these two checks alone cannot show that a
    // picture was set. The cases below can, because each expects another picture than the one
    // before it.
    EXPECT_EQ(picture(head), "head_1.png") << "21 becomes 1: the layout's picture stays";
    EXPECT_EQ(picture(w("m_sptRHead")), "head_1.png");
    struct Case {
        const char* head;
        const char* shown;
    };
    // Above the range the number is not just lowered by 20: 22 ends at 0, not 2, while 21 gave 1.
    // Negative numbers end at 0, and 19 is still shown as it is.
    for (const Case& c : std::vector<Case>{{"-5", "head_0.png"}, {"2", "head_2.png"},
                                           {"22", "head_0.png"}, {"19", "head_19.png"}}) {
        PlayerInfo p;
        p.SeatID = 1;
        p.UserID = kOther;
        p.NickName = "Bob";
        p.HeadUrl = c.head;
        screen()->setPlayerInfo(1, &p);
        EXPECT_EQ(picture(head), c.shown) << c.head;
        EXPECT_EQ(picture(w("m_sptRHead")), c.shown) << c.head;
    }
}

// Follows one press of the start button: the tap sets m_bStartPressed and sends command 208, and
// only the server's ready message for the own seat clears the flag, dims the button and lets a
// table change through.
TEST_F(WaitingPanelTest, ReadyMarksAndTheStartButton) {
    enterTable();
    JunQi::Ans_PlayerReady ready;
    ready.set_seatid(1);
    push(1000, ready);
    ASSERT_TRUE(stepUntil([&] { return w("m_sptReadySign1")->isVisible(); }));
    EXPECT_FALSE(w("m_sptReadySign0")->isVisible());

    // Starts a countdown so that the own ready mark has a running one to stop at the end.
    panel()->setTime(20);
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnStart"));
    step();
    EXPECT_TRUE(screen()->m_bStartPressed);
    ASSERT_TRUE(stepUntil([&] { return m_server.count(208) >= 1; })) << "seated: ready";

    // Until the own ready mark arrives the change-table button does nothing.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnChangeTable"));
    step();
    EXPECT_FALSE(logic()->m_bChangingTable);
    EXPECT_TRUE(w("m_btnChangeTable")->isVisible());

    // The same message now names the own seat; the opponent's earlier mark must not have counted
    // as the player's.
    ready.set_seatid(0);
    push(1000, ready);
    ASSERT_TRUE(stepUntil([&] { return w("m_sptReadySign0")->isVisible(); }));
    EXPECT_FALSE(screen()->m_bStartPressed);
    EXPECT_FALSE(w("m_btnStart")->isBright());
    EXPECT_FALSE(w("m_btnStart")->isTouchEnabled());
    EXPECT_FALSE(w("m_pAtlTime")->isVisible()) << "the countdown stopped";

    // The same tap that was ignored a moment ago is now accepted, which shows that the pending
    // start was what blocked it.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnChangeTable"));
    step();
    EXPECT_TRUE(logic()->m_bChangingTable);
    EXPECT_FALSE(w("m_btnChangeTable")->isVisible());
}

TEST_F(WaitingPanelTest, ChangingTablesLoggedOutIsRefused) {
    enterTable();
    g_lobby.setLoginState(false);
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnChangeTable"));
    step();
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), text("STR_CAN_NOT_CHANGE_TABLE"));
    EXPECT_FALSE(logic()->m_bChangingTable);
}

// When the time runs out the number just disappears: the game state stays 0, so neither a start
// nor a placement phase follows from it.
TEST_F(WaitingPanelTest, TheCountdownOnlyInforms) {
    enterTable();
    panel()->setTime(1);
    EXPECT_TRUE(w("m_pAtlTime")->isVisible());
    EXPECT_EQ(static_cast<engine::NumberLabel*>(w("m_pAtlTime"))->getStringValue(), "1");
    stepSeconds(1.05f);
    EXPECT_FALSE(w("m_pAtlTime")->isVisible());
    EXPECT_EQ(screen()->getGameState(), 0);
}

TEST_F(WaitingPanelTest, AnOpponentLeavingBringsTheSpinnerBack) {
    enterTable();
    // The opponent is marked ready first, so that clearing the seat has a mark to take away.
    JunQi::Ans_PlayerReady ready;
    ready.set_seatid(1);
    push(1000, ready);
    ASSERT_TRUE(stepUntil([&] { return w("m_sptReadySign1")->isVisible(); }));
    screen()->clearPlayerInfo(1);
    EXPECT_FALSE(w("m_layRHead")->isVisible());
    EXPECT_TRUE(w("m_laySearch")->isVisible());
    EXPECT_FALSE(w("m_sptReadySign1")->isVisible());
    // The angle is read only after the spinner is back. It turns towards smaller angles, hence the
    // less-than check.
    const float before = w("m_sptSearch")->getRotation();
    stepSeconds(0.3f);
    EXPECT_LT(w("m_sptSearch")->getRotation(), before) << "the spinner turns";
    EXPECT_FALSE(engine::Widget::seekByName(screen()->getRoot(), "m_labNickName1")->isVisible());
}

// Starts seated at the table of room 1 and then watches which room the screen asks for next.
// m_entered holds the number of table requests already accounted for, so the one made by quick
// start is not mistaken for a new one.
class RoomChoiceTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        enterTable();
        // Further table requests stay unanswered: the screen stays as it is.
        m_server.answer(200, [](const TestFrame&) { return std::vector<std::string>{}; });
        m_entered = m_server.count(200);
    }
    // The room of the next table request (another room than the table's
    // goes through the server choice and a new login first), or -1 when none
    // goes out.
    int requestedRoom(bool expected = true) {
        // Each poll collects the table requests anew from everything the server received, and one
        // counts as new when there are more than m_entered.
        std::vector<TestFrame> frames;
        auto arrived = [&] {
            frames.clear();
            for (const TestFrame& f : m_server.received())
                if (f.cmdId == 200) frames.push_back(f);
            return frames.size() > m_entered;
        };
        // Callers that expect no request skip this wait, which would otherwise run to its limit.
        // Its result is not needed, because a missing request shows up below as -1.
        if (expected) stepUntil(arrived);
        // The extra time lets a late or second request arrive. It is then the last frame that is
        // read, and setting m_entered to the full count uses up all of them.
        stepSeconds(0.3f);
        if (!arrived()) return -1;
        tutorial::Req_EnterTable req;
        EXPECT_TRUE(req.ParseFromString(frames.back().body));
        m_entered = frames.size();
        return req.secenid();
    }
    size_t m_entered = 0;
};

// The overlay column does double duty: it tells whether the loading overlay appears and whether
// the chosen room replaces the remembered one. Both happen only when the remembered room cannot be
// used.
TEST_F(RoomChoiceTest, EnterGameTakesTheRememberedRoomThenTheLastThatFits) {
    // The player has 5000 coins.
    struct Case {
        const char* what;
        std::vector<TableConfig> rooms;
        int remembered;
        int sceneType;
        int chosen;
        bool overlay;
    };
    // An upper limit of -1 means none. With 5000 coins, the range 5000 to 5000 still fits and one
    // from 5001 does not, so both ends belong to the range. Room 11 is passed over in scene type 0
    // even when it is remembered and the coins fit.
    const std::vector<Case> cases = {
        {"the remembered room first", {room(1, 0, -1), room(3, 0, -1), room(5, 0, -1)}, 3, 0, 3, false},
        {"else the last that fits", {room(1, 0, -1), room(3, 0, -1), room(5, 0, -1)}, 7, 0, 5, true},
        {"a remembered room that does not fit", {room(2, 0, -1), room(3, 6000, -1)}, 3, 0, 2, true},
        {"exact limits fit", {room(4, 5000, 5000), room(5, 5001, -1)}, 0, 0, 4, true},
        {"room 11 never in the normal rooms", {room(2, 0, -1), room(11, 0, -1)}, 11, 0, 2, true},
        {"room 11 in another scene type", {room(2, 0, -1), room(11, 0, -1)}, 11, 3, 11, false},
    };
    for (const Case& c : cases) {
        g_lobby.setTableConfig(c.rooms);
        g_lobby.setSceneType(c.sceneType);
        GameInfoSave::instance()->setIntegerForKey("game_scene_id", c.remembered);
        // All cases share one screen, so an overlay left by the case before would spoil the
        // overlay check.
        screen()->removeLoading();
        screen()->enterGame();
        EXPECT_EQ(requestedRoom(), c.chosen) << c.what;
        EXPECT_EQ(screen()->getLoading() != nullptr, c.overlay) << c.what;
        EXPECT_EQ(logic()->m_nSceneId, c.chosen) << c.what;
        // After a fallback the new room is stored, as in the second case, where 7 becomes 5;
        // otherwise the stored number stays untouched.
        EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0),
                  c.overlay ? c.chosen : c.remembered)
            << c.what;
    }
}

TEST_F(RoomChoiceTest, WithoutAFittingRoomTheCoinsAreOffered) {
    g_lobby.setTableConfig({});
    screen()->enterGame();
    EXPECT_EQ(requestedRoom(false), -1);
    EXPECT_TRUE(actions(24).empty()) << "no room to buy for";

    // Room 3 asks for 6000 coins and the player has 5000, so this time there is a known room to
    // buy coins for.
    g_lobby.setTableConfig({room(3, 6000, -1)});
    GameInfoSave::instance()->setIntegerForKey("game_scene_id", 3);
    screen()->enterGame();
    EXPECT_EQ(requestedRoom(false), -1);
    EXPECT_EQ(actions(24).size(), 1u) << "the purchase for the remembered room";
    EXPECT_EQ(screen()->getPayReason(), text("PAY_REASON_3"));
}

TEST_F(RoomChoiceTest, ChangingTablesAsksForTheRememberedRoomElseTheLastThatFits) {
    // The server keeps every request, so n is the running total to wait for. Parsing replaces the
    // message's old content, so after the loop it holds the last request.
    auto changedTo = [&](size_t n) {
        EXPECT_TRUE(stepUntil([&] { return m_server.count(221) >= n; }));
        tutorial::Req_ChangeTable req;
        for (const TestFrame& f : m_server.received()) {
            if (f.cmdId == 221) {
                EXPECT_TRUE(req.ParseFromString(f.body));
            }
        }
        return req.secenid();
    };
    // Room 3 would be the last that fits, so asking for room 2 shows that the remembered room goes
    // first.
    g_lobby.setTableConfig({room(1, 0, -1), room(2, 0, -1), room(3, 0, -1)});
    GameInfoSave::instance()->setIntegerForKey("game_scene_id", 2);
    screen()->onChangeTable();
    EXPECT_TRUE(logic()->m_bChangingTable);
    EXPECT_EQ(changedTo(1), 2);
    EXPECT_EQ(screen()->getLoading(), nullptr);

    // A remembered room outside 1 to 10: the last that fits, remembered.
    GameInfoSave::instance()->setIntegerForKey("game_scene_id", 12);
    screen()->changeTableGame();
    EXPECT_EQ(changedTo(2), 3);
    EXPECT_NE(screen()->getLoading(), nullptr);
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 3);
}

// The panel hides its buttons for the change; a change that finds no room
// offers the coins and shows them again.
TEST_F(RoomChoiceTest, AChangeWithoutAFittingRoomLeavesTheButtonsUsable) {
    g_lobby.setTableConfig({room(3, 6000, -1)});
    GameInfoSave::instance()->setIntegerForKey("game_scene_id", 3);
    // The change is started through the button, not by calling the screen, so that the panel's own
    // hiding of the buttons takes part.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnChangeTable"));
    step();
    EXPECT_EQ(actions(24).size(), 1u);
    EXPECT_TRUE(screen()->getSearch()->widget("m_btnChangeTable")->isVisible());
    EXPECT_TRUE(screen()->getSearch()->widget("m_btnStart")->isVisible());
    stepSeconds(0.3f);
    EXPECT_EQ(m_server.count(221), 0u);
}

TEST_F(RoomChoiceTest, TooManyCoinsMoveToTheLastFittingRoomOrTheLobby) {
    // With 5000 coins, room 1 is capped too low and room 3 starts too high, which leaves room 2.
    g_lobby.setTableConfig({room(1, 0, 1000), room(2, 1000, -1), room(3, 9000, -1)});
    NormalReturn kicked;
    kicked.RetCode = 4;
    screen()->onGameEvent(0, 122, &kicked);
    // Still short of the 2 s delay, so no request may have gone out yet; requestedRoom() then
    // waits for it.
    stepSeconds(1.5f);
    EXPECT_EQ(m_server.count(200), m_entered) << "2 s later";
    EXPECT_EQ(requestedRoom(), 2);
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 2);

    // With no room to move to, the same kick ends in the lobby, layer 0, without a table request.
    g_lobby.setTableConfig({});
    screen()->onGameEvent(0, 122, &kicked);
    ASSERT_TRUE(stepUntil([&] { return currentLayer() == 0; }));
    EXPECT_EQ(requestedRoom(false), -1);
}

TEST_F(RoomChoiceTest, AKickForTooFewCoinsOffersTheSmallestGoods) {
    NormalReturn kicked;
    kicked.RetCode = 1;
    screen()->onGameEvent(0, 122, &kicked);
    // Must stop the test on failure, as the next line reads the first entry.
    ASSERT_EQ(actions(24).size(), 1u);
    EXPECT_NE(actions(24)[0].find("100000"), std::string::npos) << actions(24)[0];
    EXPECT_EQ(screen()->getPayReason(), text("PAY_REASON_2"));
    EXPECT_FALSE(screen()->getSearch()->widget("m_layRHead")->isVisible()) << "the opponent card goes";
}

// Leaving depends on the state: a running game refuses it, a seated player in the waiting phase
// has to ask the server with command 207, and a player without a seat goes straight to the lobby.
class LeavingTest : public GameScreenFixture {};

TEST_F(LeavingTest, DuringPlacementOrPlayTheBackKeyOnlyWarns) {
    enterTable();
    startGame();
    stepSeconds(0.5f);
    engine::InputSimulator::pressBack();
    step();
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), text("STR_ALERT_LEAVE"));
    // The table change has its own warning. It is checked after the back key's, since only the
    // newest toast is looked at.
    screen()->onChangeTable();
    EXPECT_EQ(toasts().back(), text("CHANGE_TABLE"));
    EXPECT_FALSE(logic()->m_bChangingTable);
    // Gives a wrongly sent leave time to reach the server before the count of 0 is trusted.
    stepSeconds(0.3f);
    EXPECT_EQ(m_server.count(207), 0u);
    EXPECT_EQ(currentLayer(), 100);
}

TEST_F(LeavingTest, WaitingAndSeatedTheBackKeySendsOneLeaveAndWaitsForIt) {
    enterTable();
    stepSeconds(0.5f);
    engine::InputSimulator::pressBack();
    step();
    ASSERT_TRUE(stepUntil([&] { return m_server.count(207) == 1; }));
    // Another half second shows that the leave is not repeated while its confirmation is awaited.
    stepSeconds(0.5f);
    EXPECT_EQ(m_server.count(207), 1u);
    EXPECT_EQ(currentLayer(), 100) << "until the leave is confirmed";
    EXPECT_NE(screen(), nullptr);
}

TEST_F(LeavingTest, NotSeatedTheQuitButtonGoesToTheLobby) {
    enterTable();
    // Only the client's flag is cleared; the table itself was entered as usual.
    screen()->m_bSeated = false;
    stepSeconds(0.6f);  // past the debounce of the change to this screen
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnQuit"));
    step();
    ASSERT_TRUE(stepUntil([&] { return currentLayer() == 0; }));
    EXPECT_EQ(m_server.count(207), 0u);
}

}  // namespace
}  // namespace screens_testing
