// The board view headless: layouts, positions, touches, marks and the move
// animation with its sounds, without any art.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AudioEngine.h"
#include "BoardScreen.h"
#include "BoardSounds.h"
#include "CChessLogic.h"
#include "ChessBorad.h"
#include "ChessCoord.h"
#include "ChessEntity.h"
#include "ChessLayout.h"
#include "ChessSideColors.h"
#include "Director.h"
#include "GameSoundEff.h"
#include "InputSimulator.h"
#include "Scene.h"
#include "Sprite.h"
#include "TestEnv.h"

namespace {

using Board = tagChessItem[kBoardWidth][kBoardHeight];

// The screen that owns a board: counts its two callbacks.
class BoardOwner : public engine::Ref {
public:
    // The cell is copied, so the record does not depend on the pointer after the callback.
    void onHit(engine::Node*, ChessPoint* cell) { hits.push_back(*cell); }
    void onMoveDone() { ++movesDone; }
    std::vector<ChessPoint> hits;
    int movesDone = 0;
};

// Runs a real board inside a scene whose time passes only through step, so a test decides how far
// an animation gets. The owner collects touches and finished moves, and sounds come from the audio
// engine's recorded calls.
class ChessBoradTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director, the input simulator and the side colours are shared by the whole process,
        // so what an earlier test left must go before the board is created.
        engine::Director::getInstance().reset();
        engine::InputSimulator::reset();
        chessSideColors() = ChessSideColors();
        board_test::mapBoardSounds();
        scene = engine::Scene::create();
        board = ChessBorad::create();
        board->setTarget(&owner, static_cast<SEL_ChessHit>(&BoardOwner::onHit),
                         static_cast<engine::SEL_CallFunc>(&BoardOwner::onMoveDone));
        scene->addChild(board);
        engine::Director::getInstance().runWithScene(scene);
        // One frame passes with the scene running, and the sounds recorded up to then are dropped,
        // so a test starts with an empty list.
        step();
        engine::AudioEngine::clearRecordedCalls();
    }
    void TearDown() override {
        // The reset comes while owner still exists, since the fixture's members are destroyed
        // after TearDown. The board holds owner as its callback target.
        engine::Director::getInstance().reset();
        engine::InputSimulator::reset();
    }
    void step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().stepFrame(dt);
    }
    // Reading also empties the list, so a second call returns just what was played in between.
    std::vector<std::string> sounds() { return board_test::takeSounds(); }
    int count(const Board& b, tagChessItem cell) const {
        int n = 0;
        for (int x = 0; x < kBoardWidth; ++x)
            for (int y = 0; y < kBoardHeight; ++y) n += b[x][y] == cell;
        return n;
    }
    // An item is found by the cell it belongs to, not by where it is drawn. After a move from
    // (0,0) to (0,1), item(0,0) is the one drawn on (0,1).
    ChessEntity* item(int x, int y) { return board->getChessByMark(x, y); }

    testing_support::LogCapture quiet;  // missing art is logged for every item
    engine::Scene* scene = nullptr;
    ChessBorad* board = nullptr;
    BoardOwner owner;
};

TEST_F(ChessBoradTest, LayoutsZeroToThree) {
    struct Case {
        int type;
        int placement;
        int ownDefault;   // own cells holding the default placement
        tagChessItem own;  // what the other own cells hold (counted)
        int ownCount;
        tagChessItem other;
    };
    // The own half has 30 cells, 5 of them camps, which leaves 25 for pieces. Layout 2 with its 25
    // default pieces therefore has 5 empty cells, the camps.
    const Case cases[] = {
        {0, 1, 0, {0, 0, 0}, 30, {1, 0, 2}},
        {1, 1, 0, {2, 0, 1}, 25, {1, 0, 1}},
        {2, 1, 25, {0, 0, 0}, 5, {1, 0, 2}},
        {3, 1, 25, {0, 0, 0}, 5, {1, 0, 2}},
        {3, 2, 0, {2, 0, 2}, 25, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        // The trace reads as two digits: 32 is layout 3 with placement 2.
        SCOPED_TRACE(c.type * 10 + c.placement);
        // The placement number must be set before initChess, because layout 3 gives the default
        // pieces for 1 and code-less ones for 2.
        board->setPlacementNum(c.placement);
        Board out;
        // The filler differs from the expected cells, so a cell that initChess failed to write
        // shows up in the comparison.
        std::memset(out, 0xEE, sizeof out);
        board->initChess(c.type, out);
        EXPECT_EQ(std::memcmp(out, board->shownBoard(), sizeof out), 0) << "copied out";
        int own = 0;
        int ownDefault = 0;
        int other = 0;
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                if (CChessLogic::IsBarback(x, y)) {
                    EXPECT_EQ(out[x][y], (tagChessItem{0, 0, 0})) << "camps stay empty";
                    continue;
                }
                if (y >= kOwnHalfRows) {
                    // The comparison adds 1 for a match and 0 otherwise, so a single wrong cell
                    // leaves the total below 25.
                    other += out[x][y] == c.other;
                } else if (out[x][y].code != 0) {
                    // A piece with a code that is not the default for its cell is counted nowhere,
                    // and the total falls short.
                    ownDefault += out[x][y] == tagChessItem{2, ChessLayout::defaultCode(x, y), 2};
                } else {
                    own += out[x][y] == c.own;
                }
            }
        }
        EXPECT_EQ(ownDefault, c.ownDefault);
        // The camps were skipped above, so they are added back when the expected cell is the empty
        // one. Layout 0 counts 25 + 5 = 30, layout 2 counts 0 + 5 = 5, and layout 1 stays at 25.
        EXPECT_EQ(own + (c.own == tagChessItem{0, 0, 0} ? 5 : 0), c.ownCount);
        EXPECT_EQ(other, 25);
    }
    Board before;
    // A copy is needed, since shownBoard gives the view's own cells and a comparison with itself
    // would prove nothing.
    std::memcpy(before, board->shownBoard(), sizeof before);
    Board out;
    board->initChess(4, out);
    EXPECT_EQ(std::memcmp(before, board->shownBoard(), sizeof before), 0) << "layout 4 changes nothing";
}

TEST_F(ChessBoradTest, CellPositionsAndTouches) {
    struct Case {
        int x, y;
        float px, py;
    };
    // Columns are 112 apart and rows 56 apart within a half. From row 5 at 406 to row 6 at 555 it
    // is 149, so the upper half needs its own offset.
    for (const Case& c : {Case{0, 0, 66, 126}, Case{4, 5, 514, 406}, Case{0, 6, 66, 555},
                          Case{4, 11, 514, 835}}) {
        engine::Point p = board->getChessPos(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.px);
        EXPECT_FLOAT_EQ(p.y, c.py);
        // A cell's centre must lead back to the same cell, which ties the two conversions
        // together.
        EXPECT_EQ(board->SwitchTouchPos(p), (ChessPoint{static_cast<unsigned char>(c.x),
                                                        static_cast<unsigned char>(c.y)}));
    }
    // This point is 38 to the left of the centre of column 0.
    EXPECT_EQ(board->SwitchTouchPos({28, 126}), kNoChessPoint);
    EXPECT_EQ(board->SwitchTouchPos({300, 480}), kNoChessPoint) << "between the halves";
    // The height is 867, which is 32 above the centre of row 11 at 835. Rows end at 11, so a
    // caller has to check the result before using it as an index.
    EXPECT_EQ(board->SwitchTouchPos({300, 960 - 126 + 33}).y, 12)
        << "the top edge of the upper half gives row 12; the screen takes it as off the board";

    engine::InputSimulator::touchAt({66, 126});
    engine::InputSimulator::touchAt({28, 126});
    step();
    ASSERT_EQ(owner.hits.size(), 2u);
    EXPECT_EQ(owner.hits[0], (ChessPoint{0, 0}));
    EXPECT_EQ(owner.hits[1], kNoChessPoint) << "a touch outside still reaches the screen";
}

TEST_F(ChessBoradTest, ItemsShowTheShownBoard) {
    // The braces zero the cells, so those not set below are empty. A cell lists colour, code and
    // state: {2, 5, 2} is a red piece of code 5, face up.
    Board b{};
    b[0][0] = {2, 5, 2};
    b[1][1] = {1, 0, 1};
    b[2][2] = {1, 0, 2};
    b[3][3] = {2, 13, 2};
    // setChess hands over the cells and updateChessEntity brings the items in line with them, so
    // the checks follow both calls.
    board->setChess(b);
    board->updateChessEntity();
    EXPECT_EQ(item(0, 0)->background()->getSpriteFrameName(), "chess_red.png");
    EXPECT_TRUE(item(0, 0)->rank()->isVisible());
    EXPECT_EQ(item(0, 0)->rank()->getSpriteFrameName(), "chess_item_5.png");
    EXPECT_EQ(item(0, 0)->getValue(), 5);
    // State 1 is face down, which shows the neutral back whatever the colour.
    EXPECT_EQ(item(1, 1)->background()->getSpriteFrameName(), "chess_unknow.png");
    EXPECT_FALSE(item(1, 1)->rank()->isVisible());
    EXPECT_EQ(item(2, 2)->background()->getSpriteFrameName(), "chess_blue.png");
    EXPECT_FALSE(item(2, 2)->rank()->isVisible()) << "face up without a code";
    EXPECT_FALSE(item(3, 3)->background()->isVisible()) << "a code past 12 shows nothing";
    EXPECT_FALSE(item(4, 4)->background()->isVisible());
    // An empty cell hides its background but not the item, which also carries the frame, light,
    // marker and arrow.
    EXPECT_TRUE(item(4, 4)->isVisible());
    EXPECT_EQ(item(4, 11)->getPosition(), board->getChessPos(4, 11));

    board->setPlacement({{2, 9, 2}}, {{4, 4}}, b);
    // setPlacement writes into the board passed to it, so the caller's own cells change as well.
    EXPECT_EQ(b[4][4], (tagChessItem{2, 9, 2}));
    board->cleanChess();
    EXPECT_EQ(board->shownBoard()[0][0], (tagChessItem{0, 0, 0}));
}

TEST_F(ChessBoradTest, StatesAndArrows) {
    board->updateChessEntity();
    // This cell has neighbours on the board in all eight directions, which the arrow checks below
    // need.
    ChessEntity* it = item(2, 5);
    it->setState(CHESS_STATE_SELECTED);
    EXPECT_TRUE(it->frame()->isVisible());
    EXPECT_TRUE(it->light()->isVisible());
    EXPECT_EQ(it->light()->getNumberOfRunningActions(), 1u) << "the light blinks";
    EXPECT_FLOAT_EQ(it->getScaleX(), 1.05f);
    // A state replaces the one before it: the selection's frame goes when the marker appears.
    it->setState(CHESS_STATE_REACHABLE);
    EXPECT_TRUE(it->marker()->isVisible());
    EXPECT_FALSE(it->frame()->isVisible());
    it->setState(CHESS_STATE_NORMAL);
    EXPECT_FALSE(it->light()->isVisible());
    EXPECT_FALSE(it->marker()->isVisible());
    EXPECT_FLOAT_EQ(it->getScaleX(), 1.0f);
    it->setState(CHESS_STATE_LAST_MOVE);
    EXPECT_TRUE(it->frame()->isVisible());
    EXPECT_FLOAT_EQ(it->getScaleX(), 1.05f);

    // The entries follow the order of the arrow states from CHESS_STATE_ARROW_LEFT on. Right is 0
    // and positive angles turn clockwise, so down is 90 and up is -90.
    const float rotation[] = {180, 0, -90, 90, -45, 45, -135, 135};
    // The loop and the table index rely on the eight arrow states being consecutive.
    for (int state = CHESS_STATE_ARROW_LEFT; state <= CHESS_STATE_ARROW_DOWN_LEFT; ++state) {
        it->setState(state);
        EXPECT_TRUE(it->arrow()->isVisible());
        EXPECT_FLOAT_EQ(it->arrow()->getRotation(), rotation[state - CHESS_STATE_ARROW_LEFT]);
    }
    it->setState(CHESS_STATE_NORMAL);
    EXPECT_FLOAT_EQ(it->arrow()->getRotation(), 0);

    struct Dir {
        ChessPoint to;
        int state;
    };
    // Rows grow upwards, so (2,6) lies above (2,5) and takes state 6. Its table index is 6 - 4 =
    // 2, which gives -90.
    for (const Dir& d : {Dir{{3, 5}, 5}, Dir{{1, 5}, 4}, Dir{{2, 6}, 6}, Dir{{2, 4}, 7},
                         Dir{{3, 6}, 8}, Dir{{3, 4}, 9}, Dir{{1, 6}, 10}, Dir{{1, 4}, 11}}) {
        // Going back to normal resets the arrow to 0, so the angle checked next comes from this
        // direction alone.
        it->setState(CHESS_STATE_NORMAL);
        board->showItemArrowDirection({2, 5}, d.to);
        EXPECT_FLOAT_EQ(it->arrow()->getRotation(), rotation[d.state - CHESS_STATE_ARROW_LEFT]);
    }
    it->setState(CHESS_STATE_NORMAL);
    board->showItemArrowDirection({2, 5}, {2, 5});
    EXPECT_FALSE(it->arrow()->isVisible()) << "equal cells change nothing";
}

TEST_F(ChessBoradTest, TheSelectionLightFadesInAndOutOnce) {
    board->updateChessEntity();
    ChessEntity* it = item(2, 5);
    it->setState(CHESS_STATE_SELECTED);
    // Thirty frames are half a second, the middle of the light's course. The 40 below bring it to
    // 70 frames, about 1.17 s and past its end.
    step(30);
    EXPECT_EQ(it->light()->getNumberOfRunningActions(), 1u) << "fading in";
    step(40);
    EXPECT_EQ(it->light()->getNumberOfRunningActions(), 0u) << "in and out over 1.0 s, then done";
    EXPECT_TRUE(it->frame()->isVisible()) << "still selected";
}

TEST_F(ChessBoradTest, ReachableMarks) {
    board->updateChessEntity();
    // A selected item is set up first to show that setPointChess removes earlier states.
    item(0, 0)->setState(CHESS_STATE_SELECTED);
    // The last two values lie off the board: one has 9 in the upper four bits and 3 in the lower,
    // the other 15 in both. Read as column 9, the first is past the last column 4, while 9 would
    // be a valid row.
    board->setPointChess({ChessCoord::pack(1, 1), ChessCoord::pack(4, 11), (9 << 4) | 3, 255});
    EXPECT_TRUE(item(1, 1)->marker()->isVisible());
    EXPECT_TRUE(item(4, 11)->marker()->isVisible());
    EXPECT_FALSE(item(0, 0)->frame()->isVisible()) << "marks are cleared first";
    int marked = 0;
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y) marked += item(x, y)->marker()->isVisible();
    EXPECT_EQ(marked, 2) << "cells off the board mark nothing";
    board->clearChessState();
    EXPECT_FALSE(item(1, 1)->marker()->isVisible());
}

TEST_F(ChessBoradTest, AOneStepMove) {
    Board b{};
    b[0][0] = {2, 5, 2};
    board->setChess(b);
    board->updateChessEntity();
    // The path leaves out the start and ends with the target, so a single step has one entry.
    board->actionMove({0, 0}, {0, 1}, {{0, 1}}, CHESS_ACTION_MOVE);
    EXPECT_TRUE(item(0, 0)->arrow()->isVisible());
    EXPECT_FLOAT_EQ(item(0, 0)->arrow()->getRotation(), -90);
    // The step's sound and the arrow are there before a frame has passed.
    EXPECT_EQ(sounds(), std::vector<std::string>{"move"});
    EXPECT_EQ(owner.movesDone, 0);
    step(4);  // 0.05 s and the frame its end runs on
    EXPECT_EQ(owner.movesDone, 1);
    // This owner does not redraw when the move is done, so the item stays where it travelled to. A
    // redraw would put it back on its own cell.
    EXPECT_EQ(item(0, 0)->getPosition(), board->getChessPos(0, 1));
    EXPECT_TRUE(item(0, 0)->frame()->isVisible());
    EXPECT_TRUE(item(0, 1)->frame()->isVisible());
    EXPECT_TRUE(sounds().empty()) << "a plain move plays only its steps";
    EXPECT_EQ(scene->getChildren().size(), 1u);
    // The 60 children are the items of 5 columns by 12 rows.
    EXPECT_EQ(board->getChildren().size(), 60u) << "no animation for a plain move";
}

TEST_F(ChessBoradTest, MovesAlongAPathAndTheirOutcomes) {
    struct Case {
        int outcome;
        const char* sound;
    };
    for (const Case& c : {Case{CHESS_ACTION_OWN_STANDS, "win"}, Case{CHESS_ACTION_OTHER_STANDS, "loss"},
                          Case{CHESS_ACTION_BOTH_REMOVED, "draw"}}) {
        SCOPED_TRACE(c.outcome);
        // The children are counted anew in each pass, so what an earlier pass left behind does not
        // matter.
        const size_t before = board->getChildren().size();
        // The previous pass left item (0,1) drawn at (4,1); the redraw returns it to its cell
        // before it moves again.
        board->updateChessEntity();
        board->actionMove({0, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, c.outcome);
        // Four steps of 0.05 s take 0.2 s, or 12 frames, so 20 leave room for the ending.
        step(20);
        // There is one move sound for each cell of the path, and the outcome's sound follows the
        // last step.
        EXPECT_EQ(sounds(), (std::vector<std::string>{"move", "move", "move", "move", c.sound}));
        EXPECT_EQ(item(0, 1)->getPosition(), board->getChessPos(4, 1));
        EXPECT_EQ(board->getChildren().size(), before + 1) << "the encounter's animation";
        EXPECT_EQ(board->getChildren().back()->getZOrder(), 300);
    }
    EXPECT_EQ(owner.movesDone, 3);

    board->updateChessEntity();
    board->actionMove({2, 5}, {1, 4}, {{1, 4}}, CHESS_ACTION_MOVE);
    EXPECT_FLOAT_EQ(item(2, 5)->arrow()->getRotation(), 135) << "down and to the left";
}

TEST_F(ChessBoradTest, ASwapAnimatesBothItemsThenRefreshes) {
    Board b{};
    b[0][0] = {2, 12, 2};
    b[0][1] = {2, 3, 2};
    board->setChess(b);
    board->updateChessEntity();
    board->actionSwapPos({0, 0}, {0, 1}, ACTION_TYPE_SWAP);
    // Three frames are enough to leave the cell but not to finish, so the swap is caught on its
    // way.
    step(3);
    EXPECT_NE(item(0, 0)->getPosition(), board->getChessPos(0, 0)) << "on its way";
    step(20);
    // Items belong to fixed cells, so the refresh brings this one home after it travelled to the
    // other cell.
    EXPECT_EQ(item(0, 0)->getPosition(), board->getChessPos(0, 0)) << "refreshed after the swap";
    board->actionSwapPos({0, 0}, {0, 1}, 1);
    EXPECT_EQ(item(0, 0)->getNumberOfRunningActions(), 0u) << "other types show nothing";
}

// A move interrupted by a redraw or by the next move still ends as it would
// have: its done callback, its sounds, its marks and the survivor drawn.
class MoveEndTest : public ChessBoradTest {
protected:
    void SetUp() override {
        // The base creates the board, so it must run first. attach then replaces the callback
        // target, and finished moves are counted by screen, not by owner.
        ChessBoradTest::SetUp();
        screen.attach(board);
    }
    // This changes the screen's model alone; nothing is drawn until updateChessBorad.
    void put(int x, int y, tagChessItem cell) { screen.model[x][y] = cell; }
    // The item standing on its own cell, showing the piece with this code
    // (0: face up without a code), or nothing.
    void expectDrawn(int x, int y, int code) {
        SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
        ChessEntity* it = item(x, y);
        // An item on its own cell shows that the redraw came after the travel, not before it.
        EXPECT_EQ(it->getPosition(), board->getChessPos(x, y));
        // A negative code stands for an empty cell, which has no rank to check.
        if (code < 0) {
            EXPECT_FALSE(it->background()->isVisible());
            return;
        }
        ASSERT_TRUE(it->background()->isVisible());
        EXPECT_EQ(it->rank()->isVisible(), code != 0);
        if (code != 0) {
            EXPECT_EQ(it->rank()->getSpriteFrameName(),
                      "chess_item_" + std::to_string(code) + ".png");
        }
    }
    bool marked(int x, int y) { return item(x, y)->frame()->isVisible(); }

    BoardScreen screen;
};

TEST_F(MoveEndTest, ARedrawDuringAMoveEndsIt) {
    put(0, 5, {2, 10, 2});
    put(0, 6, {1, 0, 2});
    put(3, 11, {1, 0, 2});
    screen.updateChessBorad();
    // The model already holds the survivor on (0,6) and an empty (0,5) when this returns, while
    // the view is still moving the piece.
    screen.setUserAction({0, 5}, {0, 6}, CHESS_ACTION_OWN_STANDS, {2, 10, 2}, {{0, 6}});
    // One frame is about 0.017 s, well inside the 0.05 s step, so the move is still running.
    step();
    screen.showChess(3, 11, CHESS_JUNQI);
    // The move ends inside the showChess call, with no frame in between. The done callback redraws
    // too, so the ending must not set itself off again; a count of 1 shows that it does not.
    EXPECT_EQ(screen.movesDone, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"move", "win"}));
    // The redraw that ends the move must leave its two marks in place.
    EXPECT_TRUE(marked(0, 5));
    EXPECT_TRUE(marked(0, 6));
    expectDrawn(0, 5, -1);
    expectDrawn(0, 6, 10);
    expectDrawn(3, 11, 1);

    // These frames would let a leftover timer of the ended move fire.
    step(20);
    EXPECT_EQ(screen.movesDone, 1) << "it ends once";
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(marked(0, 6));
}

TEST_F(MoveEndTest, TheNextMoveEndsTheRunningOne) {
    put(0, 1, {2, 5, 2});
    put(4, 1, {1, 0, 2});
    put(4, 10, {1, 0, 2});
    put(4, 9, {2, 3, 2});
    screen.updateChessBorad();
    screen.setUserAction({0, 1}, {4, 1}, CHESS_ACTION_OWN_STANDS, {2, 5, 2},
                         {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // Two frames, about 0.033 s, keep the first piece on the first of its four steps.
    step(2);
    screen.setUserAction({4, 10}, {4, 9}, CHESS_ACTION_OTHER_STANDS, {1, 0, 2}, {{4, 9}});
    EXPECT_EQ(screen.movesDone, 1);
    // The three steps cut short make no sound: one move and the win belong to the first move, the
    // last sound to the second.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"move", "win", "move"}));
    expectDrawn(0, 1, -1);
    expectDrawn(4, 1, 5);
    EXPECT_FALSE(marked(0, 1)) << "the next move's marks replace the first one's";
    EXPECT_FALSE(marked(4, 1));
    // The model has emptied (4,10) by now, and ending the first move redraws from that model. The
    // second mover's item must nevertheless keep showing its piece while it travels.
    EXPECT_TRUE(item(4, 10)->background()->isVisible()) << "the mover travels in sight";

    step(20);
    EXPECT_EQ(screen.movesDone, 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{"loss"});
    EXPECT_TRUE(marked(4, 10));
    EXPECT_TRUE(marked(4, 9));
    expectDrawn(4, 10, -1);
    // The survivor is the blue piece without a code, so the cell shows a background and no rank.
    expectDrawn(4, 9, 0);
    expectDrawn(4, 1, 5);
}

TEST_F(MoveEndTest, APieceMovingOnFromWhereItIsArrivingKeepsItsLook) {
    put(0, 1, {2, 5, 2});
    screen.updateChessBorad();
    screen.setUserAction({0, 1}, {0, 2}, CHESS_ACTION_MOVE, {2, 5, 2}, {{0, 2}});
    step();
    // The second move starts from the cell the first is still heading for. Item (0,2) was drawn
    // empty until now and the model has cleared that cell again, so the view must give the item
    // the arriving piece's look.
    screen.setUserAction({0, 2}, {0, 3}, CHESS_ACTION_MOVE, {2, 5, 2}, {{0, 3}});
    ChessEntity* mover = item(0, 2);
    ASSERT_TRUE(mover->background()->isVisible());
    EXPECT_EQ(mover->rank()->getSpriteFrameName(), "chess_item_5.png");
    step(20);
    // Both moves report their end, the interrupted one included.
    EXPECT_EQ(screen.movesDone, 2);
    expectDrawn(0, 2, -1);
    expectDrawn(0, 3, 5);
}

}  // namespace
