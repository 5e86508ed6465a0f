// The result panel: outcomes, colours, countdown, ready and buttons, and the
// screen's result flow.
#include "Armature.h"
#include "Button.h"
#include "ChatCombineLayer.h"
#include "GameResult.h"
#include "GameSearch.h"
#include "PanelsFixture.h"

namespace panels_testing {
namespace {

// Checks the result panel from its opening to the button that closes it. The showResult() helper
// hands the screen a board with one piece and two names, and the screen puts the panel among its
// children, where result() finds it by tag. The panel starts hidden, appears after five seconds of
// stepped frames and counts down from 20 all the while. Tests that tap a button or look for the
// animation therefore step past the five seconds first, while those of texts and colours read the
// panel at once.
class GameResultTest : public PanelsFixture {
protected:
    GameResult* result() const { return childAs<GameResult>(GameLayer::kTagResult); }
    // The board and the names are locals that end with this call, so a test that later reads the
    // piece from screen->getBoard() needs the screen to hold its own. The single piece at [1][1]
    // is the mark it looks for.
    GameResult* showResult(int isWin, int reason, int coins) {
        std::string names[2] = {"Ann", "Bob"};
        tagChessItem board[kBoardWidth][kBoardHeight] = {};
        board[1][1] = tagChessItem{CHESS_COLOR_RED, CHESS_SILING, CELL_FACE_UP};
        screen->showResult(board, isWin, reason, coins, names);
        return result();
    }
    static engine::Color3B colourOf(engine::Node* popup, const char* name) {
        engine::Widget* w = widgetIn(popup, name);
        // The fallback colour (1, 2, 3) equals none of the expected white, cyan or red, so a
        // missing label fails the comparison instead of passing by chance.
        return w ? w->getColor() : engine::Color3B(1, 2, 3);
    }
    // Returns the first armature among the panel's direct children, or null. The panel must be
    // open, since result() is used without a check.
    engine::Armature* winAnimation() const {
        for (engine::Node* node : result()->getChildren())
            if (auto* a = dynamic_cast<engine::Armature*>(node)) return a;
        return nullptr;
    }
};

TEST_F(GameResultTest, OutcomesPicturesColoursAndReasons) {
    const engine::Color3B white(255, 255, 255), cyan(0, 255, 255), red(255, 0, 0);
    struct Case {
        int ownColour;
        int isWin, reason, coins;
        // The win column is false even in the rows that are won: m_sptWin is expected to stay
        // hidden, and the flow test finds an animation in its place.
        bool win, equal, loss, myBg, enemyBg;
        engine::Color3B own, other;
        std::string reasonText;
        std::string myCoins, enemyCoins;
    };
    auto t = [](const char* key) { return g_pLangUtil->getStr(key); };
    // Formats the amount without a sign; the rows put "+" or "-" in front.
    auto coins = [](int n) { return g_pLangUtil->getStr("STR_GAME_RESULT_YXD", "%d", n); };
    // The reason names the losing colour first and the winning one after it: own colour 2 winning
    // gives blue, reason, red, and own colour 1 winning gives red, reason, blue. The sign follows
    // isWin alone, so a peace with 0 coins still reads "-" for the own side. Amounts lose their
    // own sign, -30 showing as 30, and INT_MIN, which has no positive int, is expected as INT_MAX.
    const Case cases[] = {
        {2, 1, 3, 40, false, false, false, true, false, white, cyan,
         t("STR_GAME_COLOR_BLUE") + t("STR_GAME_RESULT_REASON_3") + t("STR_GAME_COLOR_RED") +
             t("STR_GAME_RESULT_WIN"),
         "+" + coins(40), "-" + coins(40)},
        {1, 1, 2, 5, false, false, false, true, false, white, cyan,
         t("STR_GAME_COLOR_RED") + t("STR_GAME_RESULT_REASON_2") + t("STR_GAME_COLOR_BLUE") +
             t("STR_GAME_RESULT_WIN"),
         "+" + coins(5), "-" + coins(5)},
        {2, 0, 1, 0, false, true, false, true, false, white, cyan, t("STR_GAME_RESULT_PEACE"),
         "-" + coins(0), "+" + coins(0)},
        {2, 0, 4, -30, false, false, true, false, true, red, white,
         t("STR_GAME_COLOR_RED") + t("STR_GAME_RESULT_REASON_4") + t("STR_GAME_COLOR_BLUE") +
             t("STR_GAME_RESULT_WIN"),
         "-" + coins(30), "+" + coins(30)},
        {2, 0, 2, 0, false, false, true, false, true, red, white,
         t("STR_GAME_COLOR_RED") + t("STR_GAME_RESULT_REASON_2") + t("STR_GAME_COLOR_BLUE") +
             t("STR_GAME_RESULT_WIN"),
         "-" + coins(0), "+" + coins(0)},
        {2, 0, 2, INT_MIN, false, false, true, false, true, red, white,
         t("STR_GAME_COLOR_RED") + t("STR_GAME_RESULT_REASON_2") + t("STR_GAME_COLOR_BLUE") +
             t("STR_GAME_RESULT_WIN"),
         "-" + coins(INT_MAX), "+" + coins(INT_MAX)},
    };
    for (const Case& c : cases) {
        chessSideColors().mine = c.ownColour;
        // The colours are 1 and 2, so 3 minus one gives the other. They are shared by the whole
        // client and must be set before the panel is built; TearDown() resets them.
        chessSideColors().other = 3 - c.ownColour;
        // The panel of the round before is still open, so this also relies on a new result
        // replacing it.
        GameResult* panel = showResult(c.isWin, c.reason, c.coins);
        ASSERT_NE(panel, nullptr);
        const std::string what = std::to_string(c.isWin) + "/" + std::to_string(c.reason);
        // No frame has run and the panel itself is still hidden. These checks work because
        // isVisible() answers for the widget's own flag, not for its parents.
        EXPECT_EQ(visible(panel, "m_sptWin"), c.win) << what;
        EXPECT_EQ(visible(panel, "m_sptEqual"), c.equal) << what;
        EXPECT_EQ(visible(panel, "m_sptLoss"), c.loss) << what;
        EXPECT_EQ(visible(panel, "m_sptMyInfoBg"), c.myBg) << what;
        EXPECT_EQ(visible(panel, "m_sptEnemyInfoBg"), c.enemyBg) << what;
        EXPECT_TRUE(colourOf(panel, "m_labMyNickName") == c.own) << what;
        EXPECT_TRUE(colourOf(panel, "m_labMyResult") == c.own) << what;
        EXPECT_TRUE(colourOf(panel, "m_labEnemyNickName") == c.other) << what;
        EXPECT_TRUE(colourOf(panel, "m_labEnemyResult") == c.other) << what;
        EXPECT_EQ(shown(panel, "m_labReason"), c.reasonText) << what;
        EXPECT_EQ(shown(panel, "m_labMyResult"), c.myCoins) << what;
        EXPECT_EQ(shown(panel, "m_labEnemyResult"), c.enemyCoins) << what;
        EXPECT_EQ(shown(panel, "m_labMyNickName"), "Ann");
        EXPECT_EQ(shown(panel, "m_labEnemyNickName"), "Bob");
    }
}

TEST_F(GameResultTest, TheFlowHidesThePanelForFiveSecondsThenPlaysTheWin) {
    // The chat panel is opened first only so that the result has something to close.
    screen->onClickChat();
    ASSERT_NE(child(GameLayer::kTagChat), nullptr);
    GameResult* panel = showResult(1, 2, 10);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible()) << "hidden from the start, not a frame later";
    EXPECT_EQ(panel->getZOrder(), GameLayer::kTagResult);
    EXPECT_EQ(child(GameLayer::kTagChat), nullptr) << "the chat panel closes";
    EXPECT_EQ(screen->getGameState(), 0);
    EXPECT_EQ(screen->getBoard()[1][1].code, CHESS_SILING) << "the final board is the screen's";
    step();
    EXPECT_FALSE(panel->isVisible());
    // With the single frame above this makes 295 frames, just under five seconds. The 12 frames
    // that follow take it past the mark.
    stepSeconds(4.9f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(winAnimation(), nullptr);
    stepSeconds(0.2f);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_NE(winAnimation(), nullptr);
    EXPECT_EQ(winAnimation()->getName(), "junqi win01");
    EXPECT_EQ(winAnimation()->getAnimation()->getCurrentMovementID(), "Win");
    EXPECT_FALSE(visible(panel, "m_sptWin"));
    // About 5.6 s have now run since the panel was made, so five whole seconds are off the count:
    // 20 - 5 = 15.
    stepSeconds(0.5f);
    size_t animations = 0;
    for (engine::Node* node : panel->getChildren())
        animations += dynamic_cast<engine::Armature*>(node) ? 1 : 0;
    EXPECT_EQ(animations, 1u) << "one animation, whoever asks";
    EXPECT_EQ(shown(panel, "m_ablTime"), "15") << "the countdown ran while hidden";
}

TEST_F(GameResultTest, APeacePlaysTheWinAndALossDoesNot) {
    // Both results here have isWin 0; reason 1 makes the first a peace and reason 2 makes the
    // second a loss.
    showResult(0, 1, 0);
    stepSeconds(5.2f);
    EXPECT_NE(winAnimation(), nullptr);
    showResult(0, 2, 0);
    stepSeconds(5.2f);
    // Shows that the hidden time is over. Without it a missing animation could just mean that it
    // was too early.
    EXPECT_TRUE(result()->isVisible());
    EXPECT_EQ(winAnimation(), nullptr);
}

TEST_F(GameResultTest, TheCountdownOnlyCounts) {
    GameResult* panel = showResult(0, 2, -5);
    EXPECT_EQ(shown(panel, "m_ablTime"), "20");
    // Holds when either the label is shown or the panel is still hidden, so it does not fix how
    // the label is set during the hidden time.
    EXPECT_TRUE(visible(panel, "m_ablTime") || !panel->isVisible());
    // 1143 frames pass the nineteenth second by 0.05 s, which leaves 1. The margin keeps the check
    // off the exact tick, and the next second takes the count to 0.
    stepSeconds(19.05f);
    EXPECT_EQ(shown(panel, "m_ablTime"), "1");
    EXPECT_TRUE(visible(panel, "m_ablTime"));
    stepSeconds(1.0f);
    EXPECT_FALSE(visible(panel, "m_ablTime"));
    EXPECT_EQ(panel->getSecondsLeft(), 0);
    // Ten more seconds check that the count stops at 0 instead of going negative and that the
    // panel is not closed by it.
    stepSeconds(10.0f);
    EXPECT_EQ(result(), panel) << "nothing happens at zero";
    EXPECT_EQ(panel->getSecondsLeft(), 0);
}

TEST_F(GameResultTest, OnlyTheOwnReadyDisablesTheReadyButton) {
    GameResult* panel = showResult(1, 2, 10);
    stepSeconds(5.2f);
    auto* ready = dynamic_cast<engine::Button*>(widgetIn(panel, "m_btnReady"));
    ASSERT_NE(ready, nullptr);
    // The first argument is the seat, and the local player sits at 0. The opponent's ready and an
    // own "not ready" must both leave the button as it was.
    screen->setResultPanelReady(1, true);
    screen->setResultPanelReady(0, false);
    EXPECT_TRUE(ready->isTouchEnabled());
    EXPECT_TRUE(ready->isBright());
    EXPECT_TRUE(visible(panel, "m_ablTime"));
    screen->setResultPanelReady(0, true);
    EXPECT_FALSE(ready->isTouchEnabled());
    EXPECT_FALSE(ready->isBright());
    EXPECT_FALSE(visible(panel, "m_ablTime"));
    // Fails only if the touch hit the button and the panel has gone. Whether a disabled button
    // reports a hit is left open.
    EXPECT_FALSE(tapWidget("m_btnReady") && result() == nullptr) << "a disabled ready is not pressed";
    EXPECT_EQ(result(), panel);
    stepSeconds(3.0f);
    EXPECT_FALSE(visible(panel, "m_ablTime")) << "the countdown keeps running unseen";
    // Passes the panel where a button is expected. Nothing is asserted, so the call only has to
    // return without harm.
    panel->setBtnEnable(panel, true);  // not a button: ignored
}

TEST_F(GameResultTest, TheButtons) {
    struct Case {
        const char* button;
        bool stays;
    };
    for (const Case& c : {Case{"m_btnClose", false}, Case{"m_btnReady", false},
                          Case{"m_btnChangeTable", false}, Case{"m_pBtnPlayBack", true}}) {
        showResult(1, 2, 10);
        stepSeconds(5.5f);
        GameSearch* waiting = screen->getSearch();
        // Hidden by hand, so that finding it visible after the tap can only be the button's work.
        waiting->setVisible(false);
        ASSERT_TRUE(tapWidget(c.button)) << c.button;
        EXPECT_EQ(result() != nullptr, c.stays) << c.button;
        EXPECT_EQ(waiting->isVisible(), !c.stays) << "the waiting panel is back: " << c.button;
        if (!c.stays) {
            // The waiting panel must start its count again at 15.
            EXPECT_EQ(waiting->getSecondsLeft(), 15) << c.button;
        }
        // Only the playback button leaves the panel open, so this clears it for the end of the
        // loop.
        screen->removeChildByTag(GameLayer::kTagResult, true);
    }
}

}  // namespace
}  // namespace panels_testing
