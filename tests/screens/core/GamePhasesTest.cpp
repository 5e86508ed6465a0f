// The game screen through a whole game, frame by frame: waiting, placement
// (swaps, submit, the automatic submit), play (selection, moves, outcomes)
// and back to waiting.
#include <gtest/gtest.h>

#include <climits>

#include "ChessEntity.h"
#include "ChessLayout.h"
#include "GameChessSetting.h"
#include "GameClock.h"
#include "GameSearch.h"
#include "NumberLabel.h"
#include "Sprite.h"
#include "Text.h"
#include "GameScreenFixture.h"

namespace screens_testing {
namespace {

// The helpers look at the game from two sides: cell() reads the screen's logical board,
// itemState() what the drawn items show.
class GamePhasesTest : public GameScreenFixture {
protected:
    // This refers to the live board, so a test that compares before and after has to take a copy
    // first.
    const tagChessItem& cell(int x, int y) { return screen()->getBoard()[x][y]; }
    int itemState(int x, int y) {
        // The board item's marks: the reachable marker or the selection frame.
        ChessEntity* item = screen()->getChessBorad()->getChessByMark(x, y);
        // -1 stands for a cell that has no item at all.
        if (!item) return -1;
        // The marker is tested before the frame, so an item that shows both counts as reachable.
        if (item->marker() && item->marker()->isVisible()) return CHESS_STATE_REACHABLE;
        if (item->frame() && item->frame()->isVisible()) return CHESS_STATE_SELECTED;
        return CHESS_STATE_NORMAL;
    }
    // Decodes the newest layout message. At least one must have been sent, since back() on an
    // empty list is undefined; callers use waitSent first.
    JunQi::Req_Layout lastLayout() {
        JunQi::Req_Layout m;
        // A fatal ASSERT cannot be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(m.ParseFromString(sent(2002).back()));
        return m;
    }
};

TEST_F(GamePhasesTest, AtTheTableTheScreenWaitsWithEveryPieceFaceDown) {
    enterTable();
    GameLayer* s = screen();
    EXPECT_EQ(s->getGameState(), 0);
    EXPECT_TRUE(s->isPlacementLocked());
    EXPECT_TRUE(s->m_bSeated);
    // Before the game starts the half alone decides a cell's color, and code 0 means the kind of
    // piece is not known yet.
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const tagChessItem& c = cell(x, y);
            if (CChessLogic::IsBarback(x, y)) {
                EXPECT_EQ(c.state, CELL_EMPTY);
                continue;
            }
            EXPECT_EQ(c.state, CELL_FACE_DOWN) << x << "," << y;
            EXPECT_EQ(c.code, 0);
            EXPECT_EQ(c.color, y < kOwnHalfRows ? CHESS_COLOR_RED : CHESS_COLOR_BLUE);
        }
    }
    EXPECT_TRUE(s->getSearch()->isVisible());
    EXPECT_TRUE(s->getSearch()->widget("m_layRHead")->isVisible()) << "the opponent sits";
    EXPECT_FALSE(s->getSearch()->widget("m_laySearch")->isVisible());
    auto label = [&](const char* name) {
        return static_cast<engine::Text*>(s->getSearch()->widget(name))->getStringValue();
    };
    EXPECT_EQ(label("m_labRName"), "Bob");
    // Three wins out of four games give 75%.
    EXPECT_EQ(label("m_labRSL"), "75%") << "3 wins, 1 loss";
    EXPECT_EQ(label("m_labRYXD"), "1000");
    auto* nick1 = static_cast<engine::Text*>(engine::Widget::seekByName(s->getRoot(), "m_labNickName1"));
    EXPECT_TRUE(nick1->isVisible());
    EXPECT_EQ(nick1->getStringValue(), "Bob");
}

TEST_F(GamePhasesTest, TheGameStartOpensThePlacementWithTheSystemPlacementAndAMinuteOnTheClock) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    EXPECT_FALSE(s->isPlacementLocked());
    // The system placement fills the whole half but takes nothing off the pieces left for the
    // picker; that count still holds the full set.
    EXPECT_EQ(s->getRemainingPieces(), GameLayer::initChessDistribute());
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kOwnHalfRows; ++y)
            EXPECT_EQ(cell(x, y).code, ChessLayout::defaultCode(x, y)) << x << "," << y;
    EXPECT_TRUE(s->isPlacementComplete());
    EXPECT_EQ(static_cast<int>(s->getClock()->getRemaining()), 60);
    EXPECT_TRUE(s->getClock()->isAlerting());
    // The automatic submit has a timer of its own beside the clock. It is due at 59 seconds, one
    // before the clock ends.
    EXPECT_TRUE(s->isPlacementTimerPending());
    // The VS animation plays, then the waiting panel goes.
    EXPECT_TRUE(s->getSearch()->isVisible());
    // The panel is still drawn during the animation but no longer takes touches.
    EXPECT_FALSE(s->getSearch()->isTouchEnabled());
    ASSERT_TRUE(stepUntil([&] { return !s->getSearch()->isVisible(); }));
    // isVisible reports the sprite's own flag, which stays set although the panel around it is now
    // hidden.
    EXPECT_TRUE(s->getSearch()->widget("m_sptVS")->isVisible());
}

TEST_F(GamePhasesTest, TwoTapsSwapOwnPiecesUnderThePlacementRules) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    // Both are copies, taken before the swap changes the board beneath them.
    const tagChessItem a = cell(0, 0);
    const tagChessItem b = cell(0, 1);
    tapCell(0, 0);
    EXPECT_TRUE(s->isSelected());
    // The second tap swaps the two pieces and ends the selection in one go.
    tapCell(0, 1);
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(cell(0, 0), b);
    EXPECT_EQ(cell(0, 1), a);

    // The flag stays in a headquarters.
    int fx = -1;
    for (int x = 0; x < kBoardWidth; ++x)
        if (cell(x, 0).code == CHESS_JUNQI) fx = x;
    // -1 means that no flag was found in row 0; stopping here keeps it from being used as a board
    // index.
    ASSERT_GE(fx, 0);
    const tagChessItem front = cell(fx, 2);
    tapCell(fx, 0);
    tapCell(fx, 2);
    EXPECT_EQ(cell(fx, 0).code, CHESS_JUNQI);
    EXPECT_EQ(cell(fx, 2), front);
    EXPECT_FALSE(s->isSelected());

    // A tap on the opponent's half or a camp only clears the selection.
    tapCell(0, 0);
    // Confirms the selection exists, so that its absence after the next tap is that tap's doing.
    ASSERT_TRUE(s->isSelected());
    tapCell(2, 8);
    EXPECT_FALSE(s->isSelected());
    tapCell(0, 0);
    tapCell(1, 2);
    EXPECT_FALSE(s->isSelected());
}

TEST_F(GamePhasesTest, ThePickerLeavesAPendingSelectionForTheSecondTap) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    s->onClearPlacement(nullptr, engine::TouchEventType::ENDED);
    // Calling the picker's callback directly places a piece without opening a picker. The two
    // corner pieces are of different kinds, so that a swap between them can be seen.
    s->onGameChessSettingCallBack(0, 0, CHESS_GONGBING, CHESS_COLOR_RED);
    s->onGameChessSettingCallBack(4, 0, CHESS_PAIZHANG, CHESS_COLOR_RED);
    tapCell(0, 0);
    ASSERT_TRUE(s->isSelected());
    // (2, 5) is empty after the clearing, so this tap opens the picker instead of acting as the
    // second tap of a swap.
    tapCell(2, 5);
    GameChessSetting* picker = s->getChessSetting();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(s->isSelected());
    engine::InputSimulator::touchAt(picker->getSlotPosition(0));
    // The choice reaches the screen 0.2 s after the touch, so 0.3 s is enough to see it placed.
    stepSeconds(0.3f);
    EXPECT_EQ(s->getChessSetting(), nullptr);
    EXPECT_EQ(cell(2, 5).state, CELL_FACE_UP);
    EXPECT_TRUE(s->isSelected());
    // This completes the selection made before the picker opened: (0, 0) and (4, 0) change places.
    tapCell(4, 0);
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(cell(0, 0).code, CHESS_PAIZHANG);
    EXPECT_EQ(cell(4, 0).code, CHESS_GONGBING);
}

TEST_F(GamePhasesTest, TheFinishedPlacementGoesOutAsTwentyFivePiecesInServerCells) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    s->onFinishPlacement(nullptr, engine::TouchEventType::BEGAN);
    EXPECT_TRUE(sent(2002).empty()) << "only a touch that ends submits";
    s->onFinishPlacement(nullptr, engine::TouchEventType::ENDED);
    EXPECT_TRUE(s->isPlacementLocked());
    ASSERT_TRUE(waitSent(2002, 1));
    JunQi::Req_Layout m = lastLayout();
    EXPECT_EQ(m.seatid(), 0);
    ASSERT_EQ(m.chessinfo_size(), kPiecesPerSide);
    for (const JunQi::ChessInfo& p : m.chessinfo()) {
        // Server cells count from 1 and board cells from 0, so (0, 5) travels as (1, 6). Piece
        // codes shift as well: code 1 is sent as chessid 0.
        const int x = p.srcx() - 1;
        const int y = p.srcy() - 1;
        // Checked first because x and y come from the message and are then used to look up the
        // default code.
        ASSERT_TRUE(x >= 0 && x < kBoardWidth && y >= 0 && y < kOwnHalfRows);
        EXPECT_EQ(p.chessid(), ChessLayout::defaultCode(x, y) - 1);
        EXPECT_EQ(p.camp(), 0);
        EXPECT_EQ(p.status(), 1);
    }
    // The first submit locked the placement, and the lock is what stops this second one.
    s->onFinishPlacement(nullptr, engine::TouchEventType::ENDED);
    stepSeconds(0.2f);
    EXPECT_EQ(sent(2002).size(), 1u) << "a locked placement is not sent again";
}

TEST_F(GamePhasesTest, AnIncompletePlacementIsRefused) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    s->onClearPlacement(nullptr, engine::TouchEventType::ENDED);
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kOwnHalfRows; ++y) EXPECT_EQ(cell(x, y).state, CELL_EMPTY);
    s->onFinishPlacement(nullptr, engine::TouchEventType::ENDED);
    // A refusal leaves the placement unlocked, so the player can go on placing pieces.
    EXPECT_FALSE(s->isPlacementLocked());
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), text("STR_PLACEMENT_NOT_FINISHED"));
    // Gives a message time to reach the server; without the wait an empty list would prove little.
    stepSeconds(0.2f);
    EXPECT_TRUE(sent(2002).empty());
}

TEST_F(GamePhasesTest, ThePickerFillsAnEmptyCellAndATouchOutsideClosesIt) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    s->onClearPlacement(nullptr, engine::TouchEventType::ENDED);
    tapCell(0, 5);
    GameChessSetting* picker = s->getChessSetting();
    ASSERT_NE(picker, nullptr);
    // Row 5: no flag, bomb or mine.
    EXPECT_EQ(picker->getOffered(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // This point lies outside the picker, so it closes without placing anything.
    engine::InputSimulator::touchAt(engine::Point(5, 5));
    step();
    EXPECT_EQ(s->getChessSetting(), nullptr);
    EXPECT_EQ(cell(0, 5).state, CELL_EMPTY);

    tapCell(0, 5);
    // The first picker is gone by now, so the pointer has to be fetched again.
    picker = s->getChessSetting();
    ASSERT_NE(picker, nullptr);
    // Read before the touch, because the picker no longer exists once the choice is told. Index 4
    // of the codes 2 to 10 is code 6.
    const int code = picker->getOffered()[4];
    engine::InputSimulator::touchAt(picker->getSlotPosition(4));
    step();
    EXPECT_NE(s->getChessSetting(), nullptr) << "the choice is told 0.2 s later";
    stepSeconds(0.3f);
    EXPECT_EQ(s->getChessSetting(), nullptr);
    EXPECT_EQ(cell(0, 5).code, code);
    EXPECT_EQ(cell(0, 5).color, CHESS_COLOR_RED);
    // A piece placed through the picker is taken off the remaining count, unlike those of the
    // system placement.
    EXPECT_EQ(s->getRemainingPieces().at(code), ChessLayout::piecesPerSide(code) - 1);
}

TEST_F(GamePhasesTest, ThePlacementIsSubmittedAfter59SecondsOnItsOwn) {
    enterTable();
    startGame();
    // Stops half a second short of the automatic submit; waitSent then steps across it.
    stepSeconds(58.5f);
    EXPECT_TRUE(sent(2002).empty());
    ASSERT_TRUE(waitSent(2002, 1));
    EXPECT_EQ(lastLayout().chessinfo_size(), kPiecesPerSide);
    // The clock runs out a second later and finds the placement sent.
    stepSeconds(2.0f);
    EXPECT_EQ(sent(2002).size(), 1u);
}

// The automatic submit belongs to one placement phase: it never reaches into
// a later phase or the next game's placement.
TEST_F(GamePhasesTest, TheAutomaticSubmitEndsWithItsPlacementPhase) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    beginPlay(0);
    EXPECT_FALSE(s->isPlacementTimerPending()) << "the accepted layout ended it";

    // A game that ends 30 s into its placement; the next one starts at once.
    s->setGameState(0, false);
    s->setGameState(1, false);
    stepSeconds(30.0f);
    s->setGameState(0, false);
    EXPECT_FALSE(s->isPlacementTimerPending());
    s->setGameState(1, false);
    ASSERT_TRUE(s->isPlacementComplete()) << "a submit would go out";
    // A timer left over from the ended game would fire 59 - 30 = 29 s into this placement, while
    // the new one is due at 59 s. 40 s lies between the two, so any message here could come only
    // from the old timer.
    stepSeconds(40.0f);
    EXPECT_TRUE(sent(2002).empty()) << "no submit 29 s into the new placement";
    EXPECT_FALSE(s->isPlacementLocked());
    s->setGameState(2, false);
    // 40 + 25 = 65 s after the second placement began, its own submit time has passed too, and
    // leaving the phase has cancelled it.
    stepSeconds(25.0f);
    EXPECT_TRUE(sent(2002).empty()) << "nor in play";
}

// Rejoining a placement with 10 s left: the clock's expiry submits it.
TEST_F(GamePhasesTest, ThePlacementClockRunningOutSubmitsThePlacement) {
    enterTable();
    GameLayer* s = screen();
    // The third argument sets the seconds left, in place of the full minute.
    s->setGameState(1, false, 10);
    EXPECT_EQ(static_cast<int>(s->getClock()->getRemaining()), 10);
    stepSeconds(9.5f);
    EXPECT_TRUE(sent(2002).empty());
    // The expiry at 10 s submits and locks the placement just as the finish button does.
    ASSERT_TRUE(waitSent(2002, 1));
    EXPECT_TRUE(s->isPlacementLocked());
}

TEST_F(GamePhasesTest, InPlayATapSelectsMarksTheReachableCellsAndALegalSecondTapSendsTheMove) {
    enterTable();
    startGame();
    beginPlay(0);
    GameLayer* s = screen();
    EXPECT_EQ(static_cast<int>(s->getClock()->getRemaining()), 20);
    // (0, 3) is a front cell of the own half: its piece steps forward to (0, 4)... and
    // the default placement puts a movable piece on (0, 5).
    ASSERT_TRUE(CChessLogic().AbleMove(CHESS_COLOR_RED, s->getBoard(), 0, 5));
    tapCell(0, 5);
    EXPECT_TRUE(s->isSelected());
    EXPECT_EQ(s->getSource(), (ChessPoint{0, 5}));
    std::vector<int> reachable;
    CChessLogic().getChessPath(s->getBoard(), 0, 5, reachable);
    ASSERT_FALSE(reachable.empty());
    // Reachable cells come packed in one int, x above the low four bits and y within them: (1, 6)
    // is 1 * 16 + 6 = 22, and 22 >> 4 gives 1, 22 & 15 gives 6.
    for (int packed : reachable) EXPECT_EQ(itemState(packed >> 4, packed & 15), CHESS_STATE_REACHABLE);
    EXPECT_EQ(itemState(0, 5), CHESS_STATE_SELECTED);

    // An illegal target deselects and sends nothing.
    tapCell(4, 0);
    EXPECT_FALSE(s->isSelected());
    stepSeconds(0.2f);
    EXPECT_TRUE(sent(3001).empty());

    // A copy, to show later that sending the move left the cell untouched.
    const tagChessItem piece = cell(0, 5);
    tapCell(0, 5);
    tapCell(0, 6);
    EXPECT_FALSE(s->isSelected());
    ASSERT_TRUE(waitSent(3001, 1));
    JunQi::Req_PlayChess move;
    ASSERT_TRUE(move.ParseFromString(sent(3001).back()));
    // The board's (0, 5) and (0, 6) appear as (1, 6) and (1, 7), counted from 1 as in the layout
    // message.
    EXPECT_EQ(move.chess().srcx(), 1);
    EXPECT_EQ(move.chess().srcy(), 6);
    EXPECT_EQ(move.disx(), 1);
    EXPECT_EQ(move.disy(), 7);
    EXPECT_EQ(move.chess().chessid(), piece.code - 1);
    EXPECT_EQ(cell(0, 5), piece) << "the board waits for the server's answer";
}

TEST_F(GamePhasesTest, OutsideTheOwnTurnNothingIsSelected) {
    enterTable();
    startGame();
    beginPlay(1);
    GameLayer* s = screen();
    // The arrow at 180 degrees confirms that the opponent has the turn before the tap is tried.
    EXPECT_FLOAT_EQ(s->getClock()->getArrow(0)->getRotation(), 180);
    tapCell(0, 5);
    EXPECT_FALSE(s->isSelected());
}

TEST_F(GamePhasesTest, MoveAnswersRedrawTheBoardAndCountTheSteps) {
    enterTable();
    startGame();
    beginPlay(0);
    GameLayer* s = screen();
    const tagChessItem piece = cell(0, 5);
    // Builds the server's answer for a move within column 0. Rows are given as board rows and
    // raised by one for the message; result 1 is a move that took place, 0 a time-out.
    auto answer = [&](int result, int fromY, int toY) {
        JunQi::Ans_PlayChess m;
        m.set_seatid(0);
        m.set_result(result);
        m.set_nextseatid(1);
        m.set_srcx(1);
        m.set_srcy(fromY + 1);
        m.set_disx(1);
        m.set_disy(toY + 1);
        JunQi::ChessInfo* back = m.mutable_backchess();
        back->set_chessid(piece.code - 1);
        back->set_camp(0);
        back->set_srcx(1);
        back->set_srcy(toY + 1);
        back->set_status(1);
        push(3001, m);
    };
    answer(1, 5, 6);
    // The answer passes through the connection and is handled some frames later, so the test waits
    // for its effect instead of stepping once.
    ASSERT_TRUE(stepUntil([&] { return s->getTotalSteps() == 1; }));
    EXPECT_EQ(cell(0, 5).state, CELL_EMPTY);
    EXPECT_EQ(cell(0, 6), piece);
    auto* steps = static_cast<engine::NumberLabel*>(engine::Widget::seekByName(s->getRoot(), "m_pAtlTotalSteps"));
    EXPECT_EQ(steps->getStringValue(), "1");
    EXPECT_FLOAT_EQ(s->getClock()->getArrow(0)->getRotation(), 180) << "the opponent's turn";

    // A time-out answer leaves the board and the count as they were.
    steps->setStringValue("x");
    answer(0, 6, 7);
    ASSERT_TRUE(stepUntil([&] { return steps->getStringValue() == "1"; }));
    EXPECT_EQ(s->getTotalSteps(), 1);
    EXPECT_EQ(cell(0, 6), piece);
    EXPECT_EQ(cell(0, 7).code, 0);
}

TEST_F(GamePhasesTest, APlayingTimeOf59Minutes59SecondsTurnsIntoOneHour) {
    enterTable();
    startGame();
    GameLayer* s = screen();
    // 3599 = 59 * 60 + 59, the last second before both minutes and seconds roll over.
    s->makeReconnect(s->getBoard(), 3599, 12);
    EXPECT_EQ(s->getTotalSteps(), 12);
    int h = 0, m = 0, sec = 0;
    s->getPlayingTime(h, m, sec);
    // Packs the time into one number as hours, minutes and seconds with two digits each: 59 * 100
    // + 59 = 5959, and one full hour is 10000.
    EXPECT_EQ(h * 10000 + m * 100 + sec, 5959);
    // Waits for the seconds to roll over instead of a fixed time, so the exact frame of the tick
    // does not matter.
    ASSERT_TRUE(stepUntil([&] {
        s->getPlayingTime(h, m, sec);
        return sec == 0;
    }));
    EXPECT_EQ(h * 10000 + m * 100 + sec, 10000);
    auto label = [&](const char* name) {
        return static_cast<engine::NumberLabel*>(engine::Widget::seekByName(s->getRoot(), name))
            ->getStringValue();
    };
    EXPECT_EQ(label("m_pAtlShi") + ":" + label("m_pAtlFen") + ":" + label("m_pAtlMiao"), "01:00:00");
}

// The controller passes the server's numbers on; whatever they are, the
// screen's own counting neither overflows nor shows a negative time.
TEST_F(GamePhasesTest, CountsAndTimesFromTheServerAreSafeForAnyInt) {
    struct Case {
        int value;
        int steps, timeOuts, peace;  // after one more of each
        const char* time;             // hours:minutes:seconds shown
        int clock;                    // seconds left a second after the clock started, 0 off
    };
    // INT_MAX seconds are 596523 hours, 14 minutes and 7 seconds. Counters at INT_MAX stay there
    // when one more is added. Steps below zero start from 0, so one more gives 1, while time-outs
    // and peace offers keep the negative value: -1 becomes 0. The clock is capped at 86400 s,
    // which leaves 86399 after a second.
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, "596523:14:07", 86399},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN + 1, "00:00:00", 0},
        {-1, 1, 0, 0, "00:00:00", 0},
        {100, 101, 101, 101, "00:01:40", 99},
    };
    enterTable();
    startGame();
    beginPlay(0);
    GameLayer* s = screen();
    auto label = [&](const char* name) {
        return static_cast<engine::NumberLabel*>(engine::Widget::seekByName(s->getRoot(), name))
            ->getStringValue();
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.value);
        // A board with a single piece is enough, since the move below needs just this piece and an
        // empty cell in front of it.
        tagChessItem board[kBoardWidth][kBoardHeight] = {};
        const tagChessItem piece{CHESS_COLOR_RED, CHESS_GONGBING, CELL_FACE_UP};
        board[0][5] = piece;
        s->makeReconnect(board, c.value, c.value);
        // With 1 as the second argument the value replaces the count, so nothing carries over from
        // the case before; with 0, further down, it is added.
        s->addTimeOutNum(c.value, 1);
        s->setPeaceTime(c.value, 1);
        s->setTimer(0, c.value);
        // Compared before any frame is stepped, since the playing time would otherwise have moved
        // on.
        EXPECT_EQ(label("m_pAtlShi") + ":" + label("m_pAtlFen") + ":" + label("m_pAtlMiao"), c.time)
            << what;
        // One move adds exactly one step to the restored total.
        s->setUserAction(ChessPoint{0, 5}, ChessPoint{0, 6}, CHESS_ACTION_MOVE, piece,
                         {ChessPoint{0, 6}});
        s->addTimeOutNum(1, 0);
        s->setPeaceTime(1, 0);
        EXPECT_EQ(s->getTotalSteps(), c.steps) << what;
        EXPECT_EQ(label("m_pAtlTotalSteps"), std::to_string(c.steps)) << what;
        EXPECT_EQ(s->getTimeOuts(), c.timeOuts) << what;
        EXPECT_EQ(s->getPeaceOffers(), c.peace) << what;
        stepSeconds(1.0f);
        GameClock* clock = s->getClock();
        // A start value of zero or less turns the clock off, so there is no remaining time to
        // compare and only the hidden panel is checked.
        if (c.clock > 0) {
            EXPECT_EQ(static_cast<int>(clock->getRemaining()), c.clock) << what;
            EXPECT_EQ(clock->getNumber(0)->getStringValue(), std::to_string(c.clock)) << what;
            EXPECT_TRUE(clock->getPanel(0)->isVisible()) << what;
        } else {
            EXPECT_FALSE(clock->getPanel(0)->isVisible()) << what;
        }
    }
}

}  // namespace
}  // namespace screens_testing
