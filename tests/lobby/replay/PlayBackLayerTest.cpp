/*
 * Plays recorded games through the replay viewer and checks what the player would see. A test
 * first writes its replay file, then adds the viewer to the running scene, since the viewer's list
 * is filled from the files already on disk. Playback starts from a bare file name, a row or the
 * game screen, and then advances frame by frame on the fixture's virtual clock. Board helpers
 * compare the shown cells with known positions of one sample game, while widgets are looked up by
 * name inside the viewer. The replay store is a singleton that outlives a viewer, so the fixture
 * drops it around each test.
 */
#include "PlayBackLayer.h"

#include <gtest/gtest.h>

#include <climits>

#include "AppFixture.h"
#include "Button.h"
#include "CFile.h"
#include "CGameLogic.h"
#include "CommonDlg.h"
#include "Chess.h"
#include "GameLayer.h"
#include "InputSimulator.h"
#include "ListView.h"
#include "NumberLabel.h"
#include "PlayBack.h"
#include "PlayBackItem.h"
#include "ReplayFiles.h"
#include "ReplayWriter.h"
#include "Slider.h"
#include "SpriteBatchNode.h"
#include "Text.h"

namespace {

using replay_testing::Piece;
using replay_testing::Recorded;

// The replay viewer on the client as a host runs it, in the lobby's scene.
class PlayBackLayerTest : public app_testing::AppFixture {
protected:
    // The store remembers the files it has loaded and does not read them again, so an instance
    // left from an earlier test would bring its records along. It goes before the lobby starts.
    void SetUp() override {
        AppFixture::SetUp();
        PlayBack::destroyInstance();
        launchToLobby();
    }
    // Simulated input is reset while the application still stands, and the store is dropped last,
    // once the base fixture has finished.
    void TearDown() override {
        engine::InputSimulator::reset();
        AppFixture::TearDown();
        PlayBack::destroyInstance();
    }

    // The bare name of the last file written.
    std::string record(const std::string& endTime, const std::vector<Piece>& pieces,
                       const std::vector<Recorded>& actions, int result = 1) {
        // The number 1234 ends up in the file name, as in 201412052031070_1234.json. The returned
        // name has no folder, which is the form playAuto takes.
        return ReplayWriter::write(replay_testing::redReplay(endTime, result, pieces, actions),
                                   1234, g_pGameConfig->getGameID());
    }
    // The shared game of most tests: fifteen actions whose highest move step is 13, with a
    // time-out notice after move 2. Expected steps and slider percentages below are worked out
    // from that 13.
    std::string sample() {
        return record("2014-12-05 20:31:07", replay_testing::sampleBoard(),
                      replay_testing::sampleActions());
    }
    PlayBackLayer* open() {
        PlayBackLayer* viewer = PlayBackLayer::create();
        // The high z-order puts the viewer above the lobby so that simulated touches reach it. The
        // single frame afterwards lets it settle before a test looks at its list.
        engine::Director::getInstance().getRunningScene()->addChild(viewer, 1000);
        step();
        return viewer;
    }
    template <class T>
    T* widget(PlayBackLayer* viewer, const char* name) {
        // A widget of another type gives null here, not a wrongly typed pointer.
        return dynamic_cast<T*>(engine::Widget::seekByName(viewer, name));
    }
    // The result text of the notice panel (the rows have labels of that name too).
    std::string resultText(PlayBackLayer* viewer) {
        // The search starts at the panel, not at the viewer, because a name lookup from the top
        // could meet a row's label first.
        auto* label = dynamic_cast<engine::Text*>(
            engine::Widget::seekByName(widget<engine::Widget>(viewer, "m_pGameTips"), "m_pLabResult"));
        // A missing label gives a text that no expectation uses, so the comparison fails with a
        // readable message and no null is dereferenced.
        return label ? label->getStringValue() : "(none)";
    }
    // Frames until the condition holds, on the virtual clock.
    bool stepFor(const std::function<bool()>& condition, float seconds = 60) {
        // Counts 60 frames to the second, so a limit of 3 allows 180 steps. The condition is
        // tested before each step, so one that already holds uses no frame, and once more after
        // the last step.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition()) return true;
            step();
        }
        return condition();
    }
    // Code 0 means an empty cell; colour and piece node are then left unchecked. For a real piece
    // both views must agree: the model in the cell and the node standing at the cell's centre. A
    // failed ASSERT leaves this helper but not the calling test.
    static void expectPiece(PlayBackLayer* viewer, int x, int y, int code, int color) {
        SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
        ChessModel m = viewer->getShownChess(x, y);
        EXPECT_EQ(m.id, code);
        if (code) {
            EXPECT_EQ(m.color, color);
            Chess* chess = viewer->getChessAt(x, y);
            ASSERT_NE(chess, nullptr);
            EXPECT_EQ(chess->getPos(), PlayBackLayer::cellCentre(x, y));
        }
    }
    // Goes over the 5 by 12 board and counts cells with a non-zero code. With the total known, a
    // leftover piece on a cell that no expectation names is still noticed.
    static int pieces(PlayBackLayer* viewer) {
        int n = 0;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 12; ++y) n += viewer->getShownChess(x, y).id != 0;
        return n;
    }
    // The board after the first n moves of the sample game.
    static void expectSampleAfter(PlayBackLayer* viewer, int moves) {
        // The step is compared first, so a replay that stopped at the wrong move shows up as that
        // and not just as misplaced pieces.
        EXPECT_EQ(viewer->getStep(), moves);
        switch (moves) {
            case 0:
                expectPiece(viewer, 0, 1, 2, 2);
                expectPiece(viewer, 1, 10, 5, 1);
                expectPiece(viewer, 4, 6, 4, 1);
                EXPECT_EQ(pieces(viewer), 9);
                break;
            case 2:
                // Two moves since the start: 0,1 to 0,5 and 1,10 to 1,9. Nothing was taken, so the
                // count stays at nine and the cell left behind must be empty.
                expectPiece(viewer, 0, 5, 2, 2);
                expectPiece(viewer, 1, 9, 5, 1);
                expectPiece(viewer, 0, 1, 0, 0);
                EXPECT_EQ(pieces(viewer), 9);
                break;
            case 3:
                // The third move runs along row 5 from column 0 to column 4.
                expectPiece(viewer, 4, 5, 2, 2);
                expectPiece(viewer, 0, 5, 0, 0);
                break;
            case 6:
                expectPiece(viewer, 4, 6, 2, 2);  // took the blue piece's cell
                expectPiece(viewer, 3, 6, 11, 1);
                expectPiece(viewer, 1, 8, 5, 1);
                EXPECT_EQ(pieces(viewer), 8);
                break;
            case 13:
                // Five pieces are left and five cells are named, so together with the count this
                // fixes the whole final board.
                expectPiece(viewer, 2, 5, 10, 2);
                expectPiece(viewer, 1, 0, 1, 2);
                expectPiece(viewer, 1, 7, 5, 1);
                expectPiece(viewer, 1, 11, 1, 1);
                expectPiece(viewer, 4, 8, 9, 1);
                EXPECT_EQ(pieces(viewer), 5);
                break;
            default:
                // A move count without a case fails, so a new caller cannot pass with nothing but
                // the step compared.
                FAIL() << "no expectation for " << moves;
        }
    }
};

TEST_F(PlayBackLayerTest, ARecordedGameIsRebuiltAndSteppedToItsEnd) {
    const std::string name = sample();
    PlayBackLayer* viewer = open();
    ASSERT_EQ(viewer->getListView()->getItems().size(), 1u);
    EXPECT_TRUE(viewer->isRecordPage());

    viewer->playAuto(name);
    EXPECT_FALSE(viewer->isRecordPage());
    EXPECT_TRUE(viewer->isPlaying());
    // The maximum is the highest move step, 13, and not the number of actions in the file, which
    // is 15.
    EXPECT_EQ(viewer->getMaxStep(), 13);
    expectSampleAfter(viewer, 0);

    // Action 2 is a notice. It is an entry of its own between two moves, so the loop stops while
    // the notice is the current action.
    ASSERT_TRUE(stepFor([&] { return viewer->getCurrentAction()->action == 2; }));
    // The red player's time-out notice: the panel with its two numbers.
    EXPECT_TRUE(widget<engine::Widget>(viewer, "m_pGameTips")->isVisible());
    EXPECT_TRUE(widget<engine::Widget>(viewer, "m_pTip1")->isVisible());
    EXPECT_EQ(widget<engine::NumberLabel>(viewer, "m_altCurrTimeOut")->getStringValue(), "1");
    EXPECT_EQ(widget<engine::NumberLabel>(viewer, "m_altTotalTimeOut")->getStringValue(), "5");
    // A notice moves no piece and adds no step: the board is still the one after move 2.
    expectSampleAfter(viewer, 2);

    ASSERT_TRUE(stepFor([&] { return viewer->isEnded(); }));
    // The end action does not count as a step either, so the viewer finishes at 13.
    expectSampleAfter(viewer, 13);
    EXPECT_FALSE(viewer->isPlaying());
    EXPECT_EQ(widget<engine::NumberLabel>(viewer, "m_pAltCurr")->getStringValue(), "13");
    EXPECT_EQ(resultText(viewer), "You won: your opponent lost the flag.");
    EXPECT_EQ(actions(4).back(), "The replay has ended.");
    EXPECT_TRUE(widget<engine::Widget>(viewer, "m_pBtnPlay")->isVisible());

    // Play after the end starts again from the first move.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnPlay"));
    // The restart must put back the pieces taken during the first run, which is why the whole
    // start position is compared and not just the step.
    expectSampleAfter(viewer, 0);
    EXPECT_TRUE(viewer->isPlaying());
    ASSERT_TRUE(stepFor([&] { return viewer->getStep() == 1; }, 3));
}

TEST_F(PlayBackLayerTest, AnEngineerMovesAlongTheRailwayPath) {
    // The piece on 2,1 blocks row 1, so the way from 0,1 to 4,1 leads up column 0, along row 5 and
    // down column 4. Each action lists kind, step, result, start cell and end cell; kind 0 is a
    // move and kind 1 the end.
    const std::string name = record("2014-12-05 20:31:07", {{0, 1, 2}, {2, 1, 6}, {1, 11, 1}},
                                    {{0, 1, "1", 0, 1, 4, 1}, {1, 1, "2", 0, 1, 4, 1}});
    PlayBackLayer* viewer = open();
    viewer->playAuto(name);
    // The arrows are shown while the move is under way, so this catches the viewer before the
    // move's outcome reaches the board.
    ASSERT_TRUE(stepFor([&] { return viewer->getArrows()->isVisible(); }, 3));

    const std::vector<MovePoint> path = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5},
                                         {3, 5}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}};
    const std::vector<engine::Node*>& arrows = viewer->getArrows()->getChildren();
    // One arrow stands on each cell of the path, start and target included: 5 up, 4 across and 4
    // down make 13.
    ASSERT_EQ(arrows.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        // The tag is the cell's index on the path, so the check does not depend on the order of
        // the children.
        engine::Node* arrow = viewer->getArrows()->getChildByTag(static_cast<int>(i));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getPosition(), PlayBackLayer::cellCentre(path[i].x, path[i].y));
    }
    // An arrow points at the next cell, so a corner already shows the new direction: index 4 is
    // 0,5 and points right, index 8 is 4,5 and points down. The last cell has no next one.
    EXPECT_EQ(viewer->getArrows()->getChildByTag(0)->getRotation(), 270);   // up
    EXPECT_EQ(viewer->getArrows()->getChildByTag(4)->getRotation(), 0);     // right
    EXPECT_EQ(viewer->getArrows()->getChildByTag(8)->getRotation(), 90);    // down
    EXPECT_EQ(viewer->getArrows()->getChildByTag(12)->getRotation(), 90);   // as the one before

    // On its way the piece crosses row 5 (not row 1), then ends on its target.
    Chess* engineer = viewer->getChessAt(0, 1);
    // The node is fetched while the cell still holds it, so that it can be compared after the
    // move. A viewer that made a new piece on the target would fail there.
    ASSERT_NE(engineer, nullptr);
    // Being strictly between columns 0 and 4 at the height of row 5 is possible just on the
    // detour. A straight slide along row 1 would never meet the condition.
    const engine::Point left = PlayBackLayer::cellCentre(0, 5), right = PlayBackLayer::cellCentre(4, 5);
    ASSERT_TRUE(stepFor([&] {
        engine::Point p = engineer->getPos();
        return p.y == left.y && p.x > left.x && p.x < right.x;
    }, 2));
    // Both parts matter: the step shows that the move has counted, the cell that its outcome has
    // been applied to the board.
    ASSERT_TRUE(stepFor([&] { return viewer->getStep() == 1 && viewer->getChessAt(4, 1); }, 2));
    EXPECT_EQ(viewer->getChessAt(4, 1), engineer);
    EXPECT_EQ(viewer->getChessAt(0, 1), nullptr);
    EXPECT_EQ(engineer->getPos(), PlayBackLayer::cellCentre(4, 1));
    // The piece that blocked row 1 was walked around, not taken.
    EXPECT_EQ(viewer->getShownChess(2, 1).id, 6);
}

TEST_F(PlayBackLayerTest, BackDuringAMoveStopsThePieceWithoutItsOutcome) {
    const std::string name = record("2014-12-05 20:31:07", {{0, 1, 2}, {2, 1, 6}, {1, 11, 1}},
                                    {{0, 1, "1", 0, 1, 4, 1}, {1, 1, "2", 0, 1, 4, 1}});
    PlayBackLayer* viewer = open();
    viewer->playAuto(name);
    ASSERT_TRUE(stepFor([&] { return viewer->getArrows()->isVisible(); }, 3));
    Chess* engineer = viewer->getChessAt(0, 1);
    ASSERT_NE(engineer, nullptr);
    // Two frames let the move get going, so that the back button interrupts a piece on its way.
    step();
    step();
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnOnBack"));
    EXPECT_TRUE(viewer->isRecordPage());
    EXPECT_TRUE(viewer->isEnded());
    // Time for a move that was not stopped to finish; the checks below would then find the piece
    // on its target.
    stepSeconds(3);
    // The board still has the piece on its start cell although its node may stand somewhere along
    // the path: leaving the replay applies no outcome.
    EXPECT_EQ(viewer->getChessAt(0, 1), engineer);
    EXPECT_EQ(viewer->getChessAt(4, 1), nullptr);
    EXPECT_NE(engineer->getPos(), PlayBackLayer::cellCentre(4, 1));
    // The sliding runs as an action on the piece's button, so a count of zero shows that it was
    // removed and not just outrun.
    EXPECT_EQ(engineer->getButton()->getNumberOfRunningActions(), 0u);
}

TEST_F(PlayBackLayerTest, PauseStepsAndJumps) {
    const std::string name = sample();
    PlayBackLayer* viewer = open();
    viewer->playAuto(name);
    ASSERT_TRUE(stepFor([&] { return viewer->getStep() == 2; }));

    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnPause"));
    EXPECT_FALSE(viewer->isPlaying());
    // Five seconds would be enough for further moves if the pause did not hold.
    stepSeconds(5);
    EXPECT_EQ(viewer->getStep(), 2);
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnNext"));  // paused: nothing
    EXPECT_EQ(viewer->getStep(), 2);

    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnPlay"));
    EXPECT_TRUE(viewer->isPlaying());
    // The step button works again once playing, and it applies move 3 at once: no frames are
    // waited for before the board is compared.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnNext"));
    expectSampleAfter(viewer, 3);
    // Going back has to rebuild an earlier position, including the cell 0,5 that move 3 had
    // emptied.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnUp"));
    expectSampleAfter(viewer, 2);
    EXPECT_TRUE(viewer->isPlaying());

    // The slider at 50 percent of 13 moves: move 6.
    widget<engine::Slider>(viewer, "m_pSlider")->setPercent(50);
    // The fraction is dropped: 13 * 50 / 100 is 6.5 and gives 6. The board after move 6 also has
    // the first capture in it.
    expectSampleAfter(viewer, 6);
    EXPECT_EQ(widget<engine::NumberLabel>(viewer, "m_pAltCurr")->getStringValue(), "6");
    widget<engine::Slider>(viewer, "m_pSlider")->setPercent(100);
    expectSampleAfter(viewer, 13);
    {
        // The capture lives in its own block, so it covers just the one touch beyond the last
        // move. That touch is refused with a log line and leaves the board alone.
        testing_support::LogCapture log;
        ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnNext"));
        EXPECT_TRUE(log.contains("error steps is beyond"));
    }
    expectSampleAfter(viewer, 13);

    // Previous from the first move: the start position, and stepping resumes.
    widget<engine::Slider>(viewer, "m_pSlider")->setPercent(10);
    // 10 percent of 13 is 1.3, which gives move 1, the last place from which a step back is still
    // possible.
    EXPECT_EQ(viewer->getStep(), 1);
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnUp"));
    expectSampleAfter(viewer, 0);
    EXPECT_TRUE(viewer->isPlaying());
    ASSERT_TRUE(stepFor([&] { return viewer->getStep() == 1; }, 3));
}

// Whichever way the player jumps, the notice on screen belongs to the moment
// left behind and goes with it.
TEST_F(PlayBackLayerTest, AJumpEndsTheNoticeOnScreen) {
    const std::string name = sample();
    // Each way of jumping comes with the step it must reach from the notice after move 2: next
    // gives 3, previous gives 1, and the slider at 50 percent gives 6.
    const struct {
        const char* way;
        std::function<void(PlayBackLayer*)> jump;
        int step;
    } jumps[] = {
        {"next", [](PlayBackLayer*) { engine::InputSimulator::touchWidget("m_pBtnNext"); }, 3},
        {"previous", [](PlayBackLayer*) { engine::InputSimulator::touchWidget("m_pBtnUp"); }, 1},
        {"slider",
         [this](PlayBackLayer* v) { widget<engine::Slider>(v, "m_pSlider")->setPercent(50); }, 6},
    };
    PlayBackLayer* viewer = open();
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.way);
        // Starting the same viewer again returns it to the first move, so every case meets the
        // notice anew whatever the previous jump did.
        viewer->playAuto(name);
        ASSERT_TRUE(stepFor([&] { return viewer->getCurrentAction()->action == 2; }));
        auto* tips = widget<engine::Widget>(viewer, "m_pGameTips");
        // Without this check the later one could pass with a panel that had never been shown.
        ASSERT_TRUE(tips->isVisible());
        j.jump(viewer);
        EXPECT_EQ(viewer->getStep(), j.step);
        EXPECT_FALSE(tips->isVisible());
        EXPECT_TRUE(viewer->isPlaying());
    }
}

// A tap on the slider tells it where the finger went down and where it came
// up, the same place: the board is rebuilt once. A jump to the step shown
// does nothing at all, also while paused.
TEST_F(PlayBackLayerTest, AJumpToTheStepShownDoesNothing) {
    const std::string name = sample();
    PlayBackLayer* viewer = open();
    viewer->playAuto(name);
    auto* slider = widget<engine::Slider>(viewer, "m_pSlider");
    // The middle of the slider, in the scene coordinates that the simulator takes. A finger there
    // stands for 50 percent and so for move 6.
    const engine::Point half = slider->convertToWorldSpace(
        engine::Point(slider->getContentSize().width / 2, slider->getContentSize().height / 2));
    engine::InputSimulator::touchBegan(half);
    // Putting the finger down is enough to jump; the board changes before the finger is lifted.
    expectSampleAfter(viewer, 6);
    // Marks what the jump built, so that a rebuild shows.
    const int kMark = 4711;
    // Cell 4,6 is occupied after move 6. A rebuild would put a new node there without this tag,
    // while an equal board alone would not give it away.
    viewer->getChessAt(4, 6)->setTag(kMark);
    engine::InputSimulator::touchEnded(half);
    expectSampleAfter(viewer, 6);
    EXPECT_EQ(viewer->getChessAt(4, 6)->getTag(), kMark) << "not built again";

    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnPause"));
    // 50 percent is again move 6, the step shown, so the pause must survive the call.
    slider->setPercent(50);
    EXPECT_EQ(viewer->getChessAt(4, 6)->getTag(), kMark);
    EXPECT_FALSE(viewer->isPlaying()) << "still paused";
    // 13 * 60 / 100 is 7.8 and gives move 7, a different step, so this one counts as a jump.
    slider->setPercent(60);
    EXPECT_EQ(viewer->getStep(), 7);
    EXPECT_TRUE(viewer->isPlaying()) << "a jump elsewhere resumes";
}

TEST_F(PlayBackLayerTest, ANoticeForTheOtherSideShowsNoPanelAndSteppingGoesOn) {
    // The notice's text starts with 1, the side opposite to the red player whose replay this is. A
    // move follows the notice, so the test can see that stepping goes on.
    const std::string name = record("2014-12-05 20:31:07", replay_testing::sampleBoard(),
                                    {{0, 1, "1", 0, 1, 0, 5},
                                     {2, 1, "1|1|5", 0, 1, 0, 5},
                                     {0, 2, "1", 1, 10, 1, 9},
                                     {1, 2, "0", 1, 10, 1, 9}},
                                    0);
    PlayBackLayer* viewer = open();
    viewer->playAuto(name);
    ASSERT_TRUE(stepFor([&] { return viewer->getCurrentAction()->action == 2; }));
    EXPECT_FALSE(widget<engine::Widget>(viewer, "m_pGameTips")->isVisible());
    // The limit of four seconds instead of the usual sixty makes sure that a notice without a
    // panel does not hold up the replay.
    ASSERT_TRUE(stepFor([&] { return viewer->isEnded(); }, 4));
    EXPECT_EQ(viewer->getStep(), 2);
    // An end action with the text 0 adds no reason after the verdict.
    EXPECT_EQ(resultText(viewer), "You lost: ");
}

// Numbers of a file are used only within what they mean: a result at the end
// of the int range still gives its texts, and a camp that is neither colour
// is read as the red player's, as the board is drawn.
TEST_F(PlayBackLayerTest, NumbersOfTheFileStayWithinTheirMeaning) {
    struct Case {
        const char* what;
        int result;
        int camp;
        const char* endText;
    };
    // A result that is neither won nor lost gives no verdict, so the extreme values leave just the
    // reason with no subject before it. The camp cases keep result 1 and must read exactly like
    // the red player's own replay.
    const Case cases[] = {
        {"the largest result", INT_MAX, 2, " lost the flag."},
        {"the smallest result", INT_MIN, 2, " lost the flag."},
        {"no camp", 1, 0, "You won: your opponent lost the flag."},
        {"camp 7", 1, 7, "You won: your opponent lost the flag."},
        {"a negative camp", 1, -1, "You won: your opponent lost the flag."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same file name, and the store does not read a loaded name again.
        // Without a new store and an empty folder, the second case would play the first one's
        // record.
        PlayBack::destroyInstance();
        CFile::getInstance()->deleteResFile(CFile::getInstance()->getFiles(PlayBack::folder()), "");
        // Builds the text without writing it, so that a camp the writer does not produce can be
        // put in. The range 0 to 15 takes in the sample's fifteen actions.
        std::string document = ReplayWriter::document(
            replay_testing::redReplay("2014-12-05 20:31:07", c.result, replay_testing::sampleBoard(),
                                      replay_testing::sampleActions()),
            0, 15, "numbers.json");
        const std::string camp = "\"camp\":2";
        // A missing camp must stop the test here, because std::string::replace throws when it is
        // given npos as its position.
        ASSERT_NE(document.find(camp), std::string::npos);
        document.replace(document.find(camp), camp.size(), "\"camp\":" + std::to_string(c.camp));
        ASSERT_TRUE(CFile::getInstance()->saveFile("numbers.json", document,
                                                   g_pGameConfig->getGameID()));
        PlayBackLayer* viewer = open();
        viewer->playAuto("numbers.json");
        // The value is not corrected on loading; treating it as red happens later, when the viewer
        // uses it.
        ASSERT_EQ(viewer->getRecord().camp, c.camp) << "the record keeps what the file says";
        expectSampleAfter(viewer, 0);
        ASSERT_TRUE(stepFor([&] { return viewer->getCurrentAction()->action == 2; }));
        EXPECT_TRUE(widget<engine::Widget>(viewer, "m_pGameTips")->isVisible())
            << "the red player's time-out notice";
        ASSERT_TRUE(stepFor([&] { return viewer->isEnded(); }));
        EXPECT_EQ(resultText(viewer), c.endText);
        // Takes the viewer off the scene before the next case opens its own, so that viewers do
        // not pile up.
        viewer->removeFromParentAndCleanup(true);
    }
}

TEST_F(PlayBackLayerTest, RowsPlayAndDeleteTheirRecords) {
    sample();
    record("2014-12-06 10:00:00", replay_testing::sampleBoard(), replay_testing::sampleActions(),
           0);
    PlayBackLayer* viewer = open();
    const std::vector<engine::Widget*>& rows = viewer->getListView()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    auto* first = dynamic_cast<PlayBackItem*>(rows[0]);
    auto* second = dynamic_cast<PlayBackItem*>(rows[1]);
    ASSERT_TRUE(first && second);
    // Light and dark rows alternate, starting with a light one.
    EXPECT_TRUE(first->isLight());
    EXPECT_FALSE(second->isLight());
    // A copy, because the row that holds the path is gone once its delete button has been pressed.
    // The row itself must not be used after the touch either.
    const std::string deleted = second->getData().path;
    EXPECT_EQ(dynamic_cast<engine::Text*>(engine::Widget::seekByName(second, "m_pLabResult"))
                  ->getStringValue(),
              "Lost");

    // The second row's delete button: its record and file go, the list is rebuilt.
    engine::Widget* del = engine::Widget::seekByName(second, "m_pBtnDel");
    ASSERT_NE(del, nullptr);
    // Each row has a button of this name, so a touch by name could hit the first row. The centre
    // of this row's own button leaves no doubt.
    engine::Point at = del->convertToWorldSpace(
        engine::Point(del->getContentSize().width / 2, del->getContentSize().height / 2));
    engine::InputSimulator::touchAt(at);
    // One frame for the list to be built again before its rows are counted.
    step();
    EXPECT_EQ(PlayBack::getInstance()->records().size(), 1u);
    EXPECT_FALSE(CFile::getInstance()->isFile(deleted));
    ASSERT_EQ(viewer->getListView()->getItems().size(), 1u);

    // The remaining row plays its record.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnClick"));
    // One row is left, so the button's name now leads to a single widget and the touch needs no
    // coordinates.
    EXPECT_FALSE(viewer->isRecordPage());
    EXPECT_EQ(viewer->getMaxStep(), 13);
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnOnBack"));
    EXPECT_TRUE(viewer->isRecordPage());
}

TEST_F(PlayBackLayerTest, ClearingEveryReplayAsksFirst) {
    sample();
    PlayBackLayer* viewer = open();
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnClear"));
    CommonDlg* dialog = nullptr;
    // The dialog is looked for among the viewer's direct children, by type.
    for (engine::Node* child : viewer->getChildren())
        if (auto* d = dynamic_cast<CommonDlg*>(child)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getZOrder(), 260);
    EXPECT_EQ(dialog->getMessage(), "Delete all replays?");
    // The question alone must not delete anything: the record is still there until OK is pressed.
    EXPECT_EQ(PlayBack::getInstance()->records().size(), 1u);

    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_btnOK"));
    step();
    EXPECT_TRUE(PlayBack::getInstance()->records().empty());
    EXPECT_TRUE(viewer->getListView()->getItems().empty());
    // The files have to go along with the records, or the next pass over the folder would list
    // them again.
    EXPECT_TRUE(CFile::getInstance()->getFiles(PlayBack::folder()).empty());

    // Nothing left: no question.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnClear"));
    // This also shows that the dialog answered above is gone, since it would be found here as
    // well.
    for (engine::Node* child : viewer->getChildren())
        EXPECT_EQ(dynamic_cast<CommonDlg*>(child), nullptr);
}

TEST_F(PlayBackLayerTest, TheGameScreenReplaysTheGameJustPlayed) {
    CGameLogic* logic = g_game.getLogic();
    ASSERT_NE(logic, nullptr);
    GameLayer* screen = GameLayer::create();
    ASSERT_NE(screen, nullptr);
    engine::Director::getInstance().getRunningScene()->addChild(screen, 500);
    step();

    // With no file name remembered, the call opens no viewer and the screen does not change its
    // state.
    logic->m_lastReplayFile.clear();
    screen->playCurrGameOfChess();
    EXPECT_EQ(screen->getChildByTag(GameLayer::kTagPlayBack), nullptr);
    EXPECT_FALSE(screen->isStayAfterLeave());

    // The game logic keeps the bare name that the writer returned, and the screen hands it on to
    // the viewer.
    logic->m_lastReplayFile = sample();
    screen->playCurrGameOfChess();
    auto* viewer = dynamic_cast<PlayBackLayer*>(screen->getChildByTag(GameLayer::kTagPlayBack));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getZOrder(), GameLayer::kTagPlayBack);
    // Opened this way the viewer starts on the board, not on the list of records.
    EXPECT_FALSE(viewer->isRecordPage());
    EXPECT_TRUE(viewer->isPlaying());
    EXPECT_TRUE(screen->isStayAfterLeave());
    // The viewer's first frame must not switch it back to the list page.
    step();
    EXPECT_FALSE(viewer->isRecordPage());

    // Its back button closes it: there is no list to go back to.
    viewer->retain();
    // The button removes the viewer from its parent, which may drop the last reference. The extra
    // one keeps the object alive until the release below.
    ASSERT_TRUE(engine::InputSimulator::touchWidget("m_pBtnOnBack"));
    EXPECT_EQ(screen->getChildByTag(GameLayer::kTagPlayBack), nullptr);
    viewer->release();
}

}  // namespace
