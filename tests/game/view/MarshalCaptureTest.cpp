// The board view under the controller, as a game plays it: when a field
// marshal falls the server shows its side's flag one frame after the move,
// while the move still animates.
#include "BoardScreen.h"
#include "BoardSounds.h"
#include "ChessEntity.h"
#include "ControllerFixture.h"
#include "Scene.h"
#include "Sprite.h"

namespace {

class MarshalCaptureTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        board = ChessBorad::create();
        screen.attach(board);
        scene->addChild(board);
        engine::Director::getInstance().runWithScene(scene);
        step();
        board_test::mapBoardSounds();
        logic->m_pGameLayer = &screen;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().stepFrame(1.0f / 60);
    }
    ChessEntity* item(int x, int y) { return board->getChessByMark(x, y); }

    testing_support::LogCapture quiet;  // missing art is logged for every item
    BoardScreen screen;
    ChessBorad* board = nullptr;
};

TEST_F(MarshalCaptureTest, TheFlagShownWhileTheMoveAnimatesLeavesTheMovesEnd) {
    startAs(0, 0);
    // The placement phase's board, then the accepted placement with the
    // marshal (default at (0, 1)) and the division commander at (0, 5)
    // changed round.
    ChessLayout::fill(CHESS_TYPE_DEFAULT, 1, CHESS_COLOR_RED, CHESS_COLOR_BLUE, screen.model);
    JunQi::Ans_Layout placed =
        ownLayout(0, 0, {{{0, 1}, CHESS_SHIZHANG}, {{0, 5}, CHESS_SILING}});
    deliver(2002, placed);
    JunQi::Ans_GameBegin begin;
    begin.set_isbegin(1);
    begin.set_curplayer(0);
    begin.set_banker(0);
    deliver(2003, begin);
    ASSERT_EQ(item(0, 5)->rank()->getSpriteFrameName(), "chess_item_10.png");
    board_test::takeSounds();

    // The marshal at (0, 5) meets a bomb at (0, 6): both removed.
    JunQi::Ans_PlayChess capture;
    capture.set_seatid(0);
    capture.set_result(4);
    capture.set_nextseatid(1);
    capture.set_srcx(1);
    capture.set_srcy(6);
    capture.set_disx(1);
    capture.set_disy(7);
    deliver(3001, capture);
    step();
    JunQi::Ans_ShowJunqi flag;
    flag.set_isshow(1);
    flag.set_junqix1(4);
    flag.set_junqiy1(1);
    deliver(3002, flag);
    step(20);

    EXPECT_EQ(screen.movesDone, 1);
    EXPECT_EQ(board_test::takeSounds(), (std::vector<std::string>{"move", "draw"}));
    EXPECT_TRUE(item(0, 5)->frame()->isVisible()) << "the last move's start";
    EXPECT_TRUE(item(0, 6)->frame()->isVisible()) << "the last move's target";
    EXPECT_FALSE(item(0, 6)->background()->isVisible()) << "both pieces removed";
    EXPECT_EQ(item(0, 5)->getPosition(), board->getChessPos(0, 5));
    EXPECT_EQ(item(3, 0)->rank()->getSpriteFrameName(), "chess_item_1.png") << "the flag shown";
}

}  // namespace
