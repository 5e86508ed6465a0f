// The move clock and the piece picker's offer, each on its own in the
// running scene of the launched client.
#include <gtest/gtest.h>

#include <functional>

#include "GameChessSetting.h"
#include "GameClock.h"
#include "NumberLabel.h"
#include "Scale9Sprite.h"
#include "GameScreenFixture.h"

namespace screens_testing {
namespace {

// Counts the clock's expiry calls.
class Expiry : public engine::Ref {
public:
    // The signature is the one callfuncNSelector expects. The node is ignored, since the tests
    // need only the number of calls.
    void onExpiry(engine::Node*) { ++calls; }
    int calls = 0;
};

class GameClockTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        launchToLobby();
        m_clock = GameClock::create();
        // The target is a member of the fixture, and gtest builds a new fixture for each test, so
        // every test starts with a call count of 0.
        m_clock->setTarget(&m_expiry, engine::callfuncNSelector(&Expiry::onExpiry));
        runningScreen()->addChild(m_clock);
    }
    bool panel(int i) { return m_clock->getPanel(i)->isVisible(); }
    std::string shown() { return m_clock->getNumber(0)->getStringValue(); }
    // Steps whole seconds, calling `each` after every one.
    void seconds(int n, const std::function<void(int)>& each = {}) {
        // The loop starts at 1, so `each` receives the seconds already elapsed: after setTimer(0,
        // 20), a value of 15 means 5 seconds are left.
        for (int i = 1; i <= n; ++i) {
            stepSeconds(1.0f);
            if (each) each(i);
        }
    }

    Expiry m_expiry;
    GameClock* m_clock = nullptr;
};

TEST_F(GameClockTest, TheOwnTurnAlertsInItsLastFiveSecondsBlinksFromFiveAndCallsBackAtZero) {
    m_clock->setTimer(0, 20);
    EXPECT_EQ(shown(), "20");
    EXPECT_FLOAT_EQ(m_clock->getArrow(0)->getRotation(), 0);
    EXPECT_TRUE(panel(0));
    std::vector<int> alertsAt;
    size_t alerts = 0;
    seconds(19, [&](int s) {
        // A changed size means an alert in the second just stepped. At s = 15 the size goes from 0
        // to 1 and 20 - 15 = 5 is noted. Two alerts within one second would leave a single entry
        // here, which the total of 5 at the end of this part rules out.
        if (actions(3).size() != alerts) {
            alerts = actions(3).size();
            alertsAt.push_back(20 - s);
        }
        // From s = 15 on, panel 1 takes the place of panel 0.
        if (20 - s <= 5) {
            EXPECT_FALSE(panel(0)) << s;
            EXPECT_TRUE(panel(1)) << s;
        }
    });
    EXPECT_EQ(alertsAt, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(m_expiry.calls, 0);
    // The twentieth second brings the countdown to 0, which calls back and hides all three panels.
    seconds(1);
    EXPECT_EQ(m_expiry.calls, 1);
    EXPECT_FALSE(panel(0) || panel(1) || panel(2));
    // Steps on past zero, so that a repeated callback or a late alert would show in the two
    // counts.
    seconds(3);
    EXPECT_EQ(m_expiry.calls, 1) << "once";
    EXPECT_EQ(actions(3).size(), 5u);

    // From 5 seconds left the overlay blinks every half second.
    m_clock->setTimer(0, 6);
    // Five seconds are left after this step. The two half steps then land on 4.5 and 4, with panel
    // 2 shown at the half second and hidden again at the whole one.
    seconds(1);
    EXPECT_FALSE(panel(2));
    stepSeconds(0.5f);
    EXPECT_TRUE(panel(2));
    stepSeconds(0.5f);
    EXPECT_FALSE(panel(2));
}

TEST_F(GameClockTest, TheOpponentsTurnPointsAwayWithoutAlertsOrBlinking) {
    m_clock->setTimer(1, 20);
    // There is an arrow for each of the three panel indexes, so all three are checked, whichever
    // panel is visible at the moment.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(m_clock->getArrow(i)->getRotation(), 180);
    seconds(19, [&](int) { EXPECT_FALSE(panel(1)); });
    EXPECT_EQ(m_expiry.calls, 0);
    // The opponent's countdown calls back at zero just as the own one does; only the alerts and
    // the change of panel are left out.
    seconds(1);
    EXPECT_EQ(m_expiry.calls, 1);
    EXPECT_TRUE(actions(3).empty());
}

TEST_F(GameClockTest, FourSecondsLeftAlertAtOnceAndNeverBlink) {
    m_clock->setTimer(0, 4);
    // Starting below five seconds alerts inside setTimer, before any step. From then on there is
    // one alert per second, so after s seconds there are s + 1: with 4, 3, 2 and 1 left the counts
    // are 1, 2, 3 and 4.
    EXPECT_EQ(actions(3).size(), 1u);
    seconds(3, [&](int s) {
        EXPECT_EQ(actions(3).size(), static_cast<size_t>(s + 1));
        EXPECT_FALSE(panel(1));
    });
    seconds(1);
    EXPECT_EQ(m_expiry.calls, 1);
}

TEST_F(GameClockTest, OffHidesAtOnceAndAReplacedCountdownNeverCallsBack) {
    // A time of 0 hides the panels within the call, yet the callback still comes, one tick later.
    m_clock->setTimer(3, 0);
    EXPECT_FALSE(panel(0) || panel(1) || panel(2));
    seconds(1);
    EXPECT_EQ(m_expiry.calls, 1) << "the next tick calls back";

    m_clock->setTimer(0, 2);
    seconds(1);
    // One second of the first countdown is left here. Had it survived the replacement, it would
    // have called back during the next three seconds and raised the count above 1.
    m_clock->setTimer(1, 5);
    seconds(3);
    EXPECT_EQ(m_expiry.calls, 1);
    // These two seconds complete the five of the second countdown, which calls back as usual.
    seconds(2);
    EXPECT_EQ(m_expiry.calls, 2);
}

class ChessSettingTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        launchToLobby();
        // Red matches both the pieces that fill() puts down and the color handed to setChess.
        g_lobby.setMyChessColor(CHESS_COLOR_RED);
    }
    // A board whose own cells listed by `filled` hold a piece (code 6).
    static void fill(tagChessItem board[kBoardWidth][kBoardHeight],
                     const std::function<bool(int, int)>& filled) {
        // Camps are skipped here, so a `filled` condition may name whole rows without excluding
        // them.
        for (int x = 0; x < kBoardWidth; ++x)
            for (int y = 0; y < kOwnHalfRows; ++y)
                if (!CChessLogic::IsBarback(x, y) && filled(x, y))
                    board[x][y] = tagChessItem{CHESS_COLOR_RED, 6, CELL_FACE_UP};
    }
};

TEST_F(ChessSettingTest, TheOfferFollowsTheCellAndThePiecesLeft) {
    const std::map<int, int> full = GameLayer::initChessDistribute();
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        const char* what;
        std::function<bool(int, int)> filled;
        std::map<int, int> remaining;
        int x, y;
        std::vector<int> offered;
    };
    // A code is forced when the pieces bound to certain rows need every free cell there. With (0,
    // 0), (0, 1) and (2, 1) free in rows 0 and 1, three pieces of code 12 leave no choice. Freeing
    // (4, 1) as well gives four cells, so code 2 is offered again.
    const std::vector<Case> cases = {
        {"both headquarters empty", [](int, int) { return false; }, full, 1, 0, all},
        {"the other headquarters empty", [](int, int) { return false; }, full, 3, 0, all},
        {"a piece in (1, 0)", [](int x, int y) { return x == 1 && y == 0; }, full, 3, 0, {1}},
        {"three mines for three cells of rows 0 and 1",
         [](int x, int y) { return y <= 1 && !(x == 0 && y <= 1) && !(x == 2 && y == 1); },
         {{12, 3}, {2, 3}}, 0, 1, {12}},
        {"three mines for four cells",
         [](int x, int y) { return y <= 1 && !(x == 0 && y <= 1) && !(x == 2 && y == 1) && !(x == 4 && y == 1); },
         {{12, 3}, {2, 3}, {1, 1}}, 0, 1, {2, 12}},
        {"two bombs for two cells of rows 0 to 4",
         [](int x, int y) { return y <= 4 && !(x == 0 && y == 2) && !(x == 4 && y == 4); },
         {{11, 2}, {2, 3}}, 0, 2, {11}},
        {"row 2 takes no flag or mine", [](int, int) { return false; }, full, 0, 2,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"row 5 takes no flag, bomb or mine", [](int, int) { return false; }, full, 4, 5,
         {2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        // Each case gets a zeroed board, so pieces of the case before cannot influence the offer.
        tagChessItem board[kBoardWidth][kBoardHeight] = {};
        fill(board, c.filled);
        GameChessSetting* picker = GameChessSetting::create();
        EXPECT_TRUE(picker->setChess(c.x, c.y, engine::Point(288, 300), c.remaining, board, CHESS_COLOR_RED))
            << c.what;
        EXPECT_EQ(picker->getOffered(), c.offered) << c.what;
    }
    // An accepted cell shows no message, in any of the cases above.
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ChessSettingTest, NoCodeForTheCellIsToldAndACampBuildsNothing) {
    tagChessItem board[kBoardWidth][kBoardHeight] = {};
    GameChessSetting* picker = GameChessSetting::create();
    // Only code 1 is left, and (0, 3) is no headquarters, so nothing can be offered and the player
    // is told.
    EXPECT_FALSE(picker->setChess(0, 3, engine::Point(66, 300), {{1, 1}}, board, CHESS_COLOR_RED));
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0], text("PLACEMENT_ERROR_TIPS"));
    // A camp is refused silently: the number of toasts stays at 1.
    EXPECT_FALSE(picker->setChess(1, 2, engine::Point(66, 300), GameLayer::initChessDistribute(), board,
                                  CHESS_COLOR_RED));
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(picker->getBackground(), nullptr);
}

TEST_F(ChessSettingTest, FourCodesTakeTwoRowsAndATouchPicksByThird) {
    tagChessItem board[kBoardWidth][kBoardHeight] = {};
    struct Case {
        const char* what;
        float dx, dy;  // from the background's lower-left corner
        int chosen;    // 0 when nothing is chosen
    };
    // The background is 270 by 130, so a slot is 90 wide and 65 high, and slots count from the
    // lower left. (10, 120) is column 0 of the upper row, the fourth slot, which holds code 5.
    // (120, 120) is the fifth slot, which is empty with four codes.
    const std::vector<Case> cases = {
        {"lower-left third of the lower half", 10, 10, 2},
        {"upper-left third", 10, 120, 5},
        {"upper-middle third: no fifth code", 120, 120, 0},
    };
    for (const Case& c : cases) {
        GameChessSetting* picker = GameChessSetting::create();
        ASSERT_TRUE(picker->setChess(2, 5, engine::Point(288, 406), {{2, 1}, {3, 1}, {4, 1}, {5, 1}},
                                     board, CHESS_COLOR_RED));
        runningScreen()->addChild(picker, 124, 124);
        step();
        engine::Scale9Sprite* bg = picker->getBackground();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getContentSize().width, 270);
        EXPECT_EQ(bg->getContentSize().height, 130);
        EXPECT_EQ(bg->getPosition(), engine::Point(288, 456));
        // The background's position is the middle of its lower edge, so the left edge is at 288 -
        // 135 = 153. The first case therefore touches (163, 466).
        engine::InputSimulator::touchAt(engine::Point(288 - 135 + c.dx, 456 + c.dy));
        step();
        EXPECT_EQ(picker->getChosenCode(), c.chosen) << c.what;
        // The picker is taken out of the scene so that the next case's touch meets only its own
        // picker.
        picker->removeFromParentAndCleanup(true);
        step();
    }
}

}  // namespace
}  // namespace screens_testing
