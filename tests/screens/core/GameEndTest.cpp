// What a game leaves behind when its state changes or its result arrives: a
// picked piece, the automatic submit, the clock's alerts, an open peace
// dialog, and the waiting panel's start button for the next game.
#include <gtest/gtest.h>

#include "Button.h"
#include "GameResult.h"
#include "GameSearch.h"
#include "GameScreenFixture.h"

namespace screens_testing {
namespace {

class GameEndTest : public GameScreenFixture {
protected:
    const tagChessItem& cell(int x, int y) { return screen()->getBoard()[x][y]; }
    GameResult* result() { return dynamic_cast<GameResult*>(screen()->getChildByTag(GameLayer::kTagResult)); }

    // The server ends the game (a win for the player), showing the own
    // pieces as they stand, and the result panel is built.
    void endGame() {
        JunQi::Ans_Result m;
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kOwnHalfRows; ++y) {
                if (cell(x, y).code == 0) continue;
                JunQi::ChessInfo* p = m.add_leftchess();
                p->set_chessid(cell(x, y).code - 1);
                p->set_camp(0);
                p->set_srcx(x + 1);
                p->set_srcy(y + 1);
                p->set_status(1);
            }
        }
        m.set_seatid(m_mySeat);
        m.set_iswin(1);
        m.set_resultinfo(2);
        m.set_playcount(1);
        m.set_qiuhenums(0);
        m.set_timeoutnums(0);
        m.set_coins(10);
        m.set_points(1);
        push(4000, m);
        ASSERT_TRUE(stepUntil([&] { return result() != nullptr; }));
    }
    // The result flow back to waiting: the tip's 5 s and the panel's.
    void finishResultFlow() {
        endGame();
        stepSeconds(5.5f);
        ASSERT_EQ(screen()->getGameState(), 0);
    }
    // The opponent offers peace.
    void offerPeace() {
        JunQi::FinishGame offer;
        offer.set_seatid(1 - m_mySeat);
        offer.set_type(0);
        push(3003, offer);
        ASSERT_TRUE(stepUntil([&] { return screen()->getChildByTag(GameLayer::kTagPeaceAndLoss) != nullptr; }));
    }
};

TEST_F(GameEndTest, APieceTappedInThePlacementIsNoSourceInPlay) {
    enterTable();
    startGame();
    tapCell(0, 5);
    ASSERT_TRUE(screen()->isSelected());
    beginPlay(0);
    EXPECT_FALSE(screen()->isSelected());
    // The first tap of the own turn, on an opponent's piece the one picked
    // in the placement could attack.
    tapCell(0, 6);
    stepSeconds(0.3f);
    EXPECT_TRUE(sent(3001).empty());
    EXPECT_FALSE(screen()->isSelected());
}

TEST_F(GameEndTest, APieceTappedInOneGameIsNoSourceInTheNextPlacement) {
    enterTable();
    startGame();
    tapCell(0, 0);
    ASSERT_TRUE(screen()->isSelected());
    finishResultFlow();
    startGame();
    const tagChessItem first = cell(0, 0);
    const tagChessItem second = cell(0, 1);
    tapCell(0, 1);
    EXPECT_EQ(cell(0, 0), first) << "no swap with the old game's cell";
    EXPECT_EQ(cell(0, 1), second);
    EXPECT_TRUE(screen()->isSelected());
    EXPECT_EQ(screen()->getSource(), (ChessPoint{0, 1}));
}

// The result ends the game at once, whenever it comes: nothing of it goes to
// the server afterwards and its clock stops alerting.
TEST_F(GameEndTest, AfterTheResultNothingOfTheGameGoesOutAndTheClockIsSilent) {
    enum Phase { kPlacement, kPlayWithOffer };
    struct Case {
        const char* what;
        Phase phase;
    };
    const Case cases[] = {
        {"4 s before the automatic submit, in the last-seconds alerts", kPlacement},
        {"in the own turn with the opponent's peace offer open", kPlayWithOffer},
    };
    enterTable();
    for (const Case& c : cases) {
        startGame();
        if (c.phase == kPlacement) {
            stepSeconds(55.0f);
            ASSERT_TRUE(screen()->isPlacementTimerPending()) << c.what;
        } else {
            beginPlay(m_mySeat);
            offerPeace();
        }
        const size_t placements = sent(2002).size();
        const size_t answers = sent(3004).size();
        endGame();
        EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagPeaceAndLoss), nullptr) << c.what;
        EXPECT_TRUE(screen()->isPlacementLocked()) << c.what;
        EXPECT_FALSE(screen()->isPlacementTimerPending()) << c.what;
        const size_t alerts = actions(3).size();
        stepSeconds(25.0f);  // past every clock of the game
        EXPECT_EQ(sent(2002).size(), placements) << c.what;
        EXPECT_EQ(sent(3004).size(), answers) << c.what;
        EXPECT_EQ(actions(3).size(), alerts) << "no clock alert after the result: " << c.what;
        ASSERT_EQ(screen()->getGameState(), 0);
        ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnClose"));
        step();
        ASSERT_EQ(result(), nullptr);
    }
}

TEST_F(GameEndTest, TheStartButtonIsUsableAgainWhenTheWaitingPanelComesBack) {
    enterTable();
    startGame();
    beginPlay(m_mySeat);
    finishResultFlow();
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnClose"));
    step();
    GameSearch* panel = screen()->getSearch();
    ASSERT_TRUE(panel->isVisible());
    auto* start = dynamic_cast<engine::Button*>(panel->widget("m_btnStart"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isTouchEnabled());
    EXPECT_TRUE(start->isBright());
    const size_t readies = m_server.count(208);
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnStart"));
    step();
    EXPECT_TRUE(stepUntil([&] { return m_server.count(208) > readies; })) << "seated: ready";
}

}  // namespace
}  // namespace screens_testing
