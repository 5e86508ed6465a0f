// What a game leaves behind when its state changes or its result arrives.
#include <gtest/gtest.h>

#include "GameResult.h"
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

}  // namespace
}  // namespace screens_testing
