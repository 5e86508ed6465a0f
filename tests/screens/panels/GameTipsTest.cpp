// The tips: one at a time, their pictures and lifetimes, the thresholds of
// the situation notices, and the result tip's jump.
#include "GameClock.h"
#include "GameResult.h"
#include "GameSearch.h"
#include "GameTips.h"
#include "PanelsFixture.h"

namespace panels_testing {
namespace {

// Covers the small tips the screen shows: which part of the layout each makes visible, how long it
// stays and what brings it up. This array is indexed by the tip's enum value, so its order has to
// match eGameTips. Tips are opened directly, by a finished placement, by a situation message or
// together with a result, and tip() finds the open one by tag. For a result the tip and the hidden
// panel belong together: when the tip ends, by time or by a touch outside it, the panel appears.
const char* const kTipWidgets[] = {"m_sptGameStart", "m_sptChaoshiTips", "m_sptChongfuTips",
                                   "m_pResultJump", "m_pWaitPlacement", "m_pEnemyFinishPlacement"};

class GameTipsTest : public PanelsFixture {
protected:
    GameTips* tip() const { return childAs<GameTips>(GameLayer::kTagTips); }
    // Builds the message as bytes, the form in which gameMessage() takes it. The msg text carries
    // its numbers separated by "|".
    static std::string situation(int type, const std::string& msg) {
        JunQi::PlaySituation m;
        m.set_type(type);
        m.set_msg(msg);
        return m.SerializeAsString();
    }
};

TEST_F(GameTipsTest, EachTipShowsItsPartAndGoesAfterItsTime) {
    struct Case {
        eGameTips tip;
        float seconds;
    };
    // The result tip is left out because its end also shows the result panel; it has tests of its
    // own.
    const Case cases[] = {
        {GAME_TIPS_START, 2.0f},
        {GAME_TIPS_TIME_OUT, 2.0f},
        {GAME_TIPS_REPEATED_MOVE, 3.0f},
        {GAME_TIPS_PLACEMENT_ACCEPTED, 2.0f},
        {GAME_TIPS_OTHER_PLACED, 2.0f},
    };
    for (const Case& c : cases) {
        screen->showGameTips(c.tip, 4, 5);
        ASSERT_NE(tip(), nullptr);
        EXPECT_EQ(tip()->getZOrder(), GameLayer::kTagTips);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(visible(tip(), kTipWidgets[i]), i == c.tip)
                << c.tip << " " << kTipWidgets[i];
        // Looks 0.1 s before and 0.1 s after the expected end. For 2 s that is 114 frames with the
        // tip still there and 12 more until it must be gone.
        stepSeconds(c.seconds - 0.1f);
        EXPECT_NE(tip(), nullptr) << c.tip;
        stepSeconds(0.2f);
        EXPECT_EQ(tip(), nullptr) << c.tip;
    }

    // The two numbers go to the "already" and "final" labels in that order.
    screen->showGameTips(GAME_TIPS_TIME_OUT, 2, 3);
    EXPECT_EQ(shown(tip(), "m_atlAreadyChaoshi"), "2");
    EXPECT_EQ(shown(tip(), "m_atlFinalChaoshi"), "3");
    // Opened while the time-out tip is still up, with no frame between, so the count below shows
    // whether the old tip left at once.
    screen->showGameTips(GAME_TIPS_REPEATED_MOVE, 6, 7);
    EXPECT_EQ(shown(tip(), "m_atlAreadyChongfu"), "6");
    EXPECT_EQ(shown(tip(), "m_atlFinalChongfu"), "7");
    size_t tips = 0;
    for (engine::Node* node : screen->getChildren()) tips += dynamic_cast<GameTips*>(node) ? 1 : 0;
    EXPECT_EQ(tips, 1u) << "a new tip replaces the open one at once";

    screen->placementFinish(GAME_TIPS_OTHER_PLACED);
    EXPECT_TRUE(visible(tip(), "m_pEnemyFinishPlacement"));
}

TEST_F(GameTipsTest, TheOwnPlacementAcceptedTurnsTheClockToTheOpponent) {
    GameClock* clock = screen->getClock();
    ASSERT_NE(clock, nullptr);
    // Sets the arrow to its starting angle of 0, from which the turn to 180 is measured.
    clock->refreshUI(0, 0);
    screen->placementFinish(GAME_TIPS_OTHER_PLACED);
    EXPECT_FLOAT_EQ(clock->getArrow(0)->getRotation(), 0) << "the opponent's placement: no turn";
    screen->placementFinish(GAME_TIPS_PLACEMENT_ACCEPTED);
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(visible(tip(), "m_pWaitPlacement"));
    // No frame is stepped after placementFinish(), so the turn must be immediate and not an
    // animation.
    EXPECT_FLOAT_EQ(clock->getArrow(0)->getRotation(), 180);
    EXPECT_TRUE(clock->getPanel(1)->isVisible());
    EXPECT_FALSE(clock->getPanel(0)->isVisible());
}

TEST_F(GameTipsTest, SituationNoticesFromTheirThresholdOn) {
    struct Case {
        int timeOutTips, repeatTips;
        int type;
        const char* msg;
        eGameTips tip;  // GAME_TIPS_START for none
        const char* a;
        const char* b;
    };
    // A count equal to the threshold is enough: with 2, "1|3" shows nothing and "2|3" shows the
    // tip. Text without a second number, as in "5", shows nothing, and a third part such as "x" is
    // not displayed. With both thresholds 0, type 2 still shows "0|5", while "3|9" of type 3 shows
    // nothing. Types 1 and 4 bring up no tip at all.
    const Case cases[] = {
        {2, 0, 2, "1|3", GAME_TIPS_START, "", ""},
        {2, 0, 2, "2|3", GAME_TIPS_TIME_OUT, "2", "3"},
        {2, 0, 2, "5", GAME_TIPS_START, "", ""},
        {0, 0, 2, "0|5", GAME_TIPS_TIME_OUT, "0", "5"},
        {0, 3, 3, "2|9|x", GAME_TIPS_START, "", ""},
        {0, 3, 3, "3|9|x", GAME_TIPS_REPEATED_MOVE, "3", "9"},
        {0, 0, 3, "3|9", GAME_TIPS_START, "", ""},
        {0, 0, 1, "3|9|9", GAME_TIPS_START, "", ""},
        {0, 0, 4, "3|9|9", GAME_TIPS_START, "", ""},
    };
    for (const Case& c : cases) {
        // A tip left from the round before would hide a missing one or fail a row that expects
        // none.
        screen->removeChildByTag(GameLayer::kTagTips, true);
        screen->setThresholds(c.timeOutTips, c.repeatTips);
        screen->gameMessage(situation(c.type, c.msg));
        if (c.tip == GAME_TIPS_START) {
            EXPECT_EQ(tip(), nullptr) << c.type << " " << c.msg;
            continue;
        }
        ASSERT_NE(tip(), nullptr) << c.type << " " << c.msg;
        EXPECT_EQ(tip()->getType(), c.tip);
        // Type 2 and type 3 write to different label pairs, so the pair to read depends on the
        // tip.
        const bool timeOut = c.tip == GAME_TIPS_TIME_OUT;
        EXPECT_EQ(shown(tip(), timeOut ? "m_atlAreadyChaoshi" : "m_atlAreadyChongfu"), c.a);
        EXPECT_EQ(shown(tip(), timeOut ? "m_atlFinalChaoshi" : "m_atlFinalChongfu"), c.b);
    }
    screen->removeChildByTag(GameLayer::kTagTips, true);
    // The length is given in full. Each byte has its continuation bit set, so the first varint
    // never ends and the message cannot be parsed.
    screen->gameMessage(std::string("\xff\xff\xff", 3));
    EXPECT_EQ(tip(), nullptr) << "bytes that are no notice";
}

TEST_F(GameTipsTest, TheResultTipShowsThePanelAfterFiveSecondsOrOnATouchOutside) {
    std::string names[2] = {"Ann", "Bob"};
    tagChessItem board[kBoardWidth][kBoardHeight] = {};
    // The first round lets the time run out, the second skips it by a touch. Both must end with
    // the tip gone and the panel visible.
    for (bool touch : {false, true}) {
        screen->showResult(board, 1, 2, 10, names);
        auto* result = childAs<GameResult>(GameLayer::kTagResult);
        ASSERT_NE(result, nullptr);
        ASSERT_NE(tip(), nullptr);
        EXPECT_EQ(tip()->getType(), GAME_TIPS_RESULT);
        EXPECT_TRUE(visible(tip(), "m_pResultJump"));
        stepSeconds(1.0f);
        EXPECT_FALSE(result->isVisible());
        if (touch) {
            tap(engine::Point(5, 5));
        } else {
            // With the second already stepped this makes 5.1 s, just past the tip's five.
            stepSeconds(4.1f);
        }
        EXPECT_TRUE(result->isVisible()) << touch;
        EXPECT_EQ(tip(), nullptr) << touch;
        EXPECT_NE(engine::Widget::seekByName(result, "m_btnReady"), nullptr);
        stepSeconds(5.0f);
        EXPECT_TRUE(result->isVisible()) << "the panel stays";
    }
}

// The result panel is shown under the finger that skips the tip; its buttons
// wait for a touch of their own.
TEST_F(GameTipsTest, TheTouchThatSkipsTheResultTipPressesNoButtonUnderIt) {
    std::string names[2] = {"Ann", "Bob"};
    tagChessItem board[kBoardWidth][kBoardHeight] = {};
    for (const char* button : {"m_btnClose", "m_btnChangeTable", "m_btnReady", "m_pBtnPlayBack"}) {
        screen->showResult(board, 1, 2, 10, names);
        auto* result = childAs<GameResult>(GameLayer::kTagResult);
        ASSERT_NE(result, nullptr);
        // Hidden so that a button press which brings the waiting panel back would be noticed
        // below.
        screen->getSearch()->setVisible(false);
        stepSeconds(1.0f);
        engine::Widget* under = widgetIn(result, button);
        ASSERT_NE(under, nullptr) << button;
        const engine::Size& size = under->getContentSize();
        // The middle of the button in world coordinates, which is what the simulated touch
        // expects. It works although the panel is still hidden.
        const engine::Point at = under->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        ASSERT_NE(tip(), nullptr);
        // If the tip's background covered this point, the touch would not skip the tip and the
        // round would prove nothing.
        ASSERT_FALSE(tip()->isInsideBackground(at)) << button;
        // The result is thrown away: the call empties the record, so the check after the tap sees
        // only notices caused by it.
        notices();
        tap(at);
        EXPECT_EQ(tip(), nullptr) << button;
        // This and the checks below each rule out the effect of a press: the panel closing, the
        // waiting panel returning, the playback opening and a notice being sent.
        EXPECT_EQ(childAs<GameResult>(GameLayer::kTagResult), result) << button;
        EXPECT_TRUE(result->isVisible()) << button;
        EXPECT_FALSE(screen->getSearch()->isVisible()) << button;
        EXPECT_EQ(child(GameLayer::kTagPlayBack), nullptr) << button;
        EXPECT_TRUE(notices().empty()) << button;
        screen->removeChildByTag(GameLayer::kTagResult, true);
    }
}

TEST_F(GameTipsTest, ATouchInsideTheResultTipWaitsForItsTime) {
    std::string names[2] = {"Ann", "Bob"};
    tagChessItem board[kBoardWidth][kBoardHeight] = {};
    // A loss this time, which shows that the result tip is not limited to wins.
    screen->showResult(board, 0, 2, -10, names);
    stepSeconds(1.0f);
    tap(engine::Point(288, 480));
    EXPECT_NE(tip(), nullptr);
    // The touch on the tip must not bring the panel forward either; only one second of the five
    // has passed.
    EXPECT_FALSE(childAs<GameResult>(GameLayer::kTagResult)->isVisible());
}

}  // namespace
}  // namespace panels_testing
