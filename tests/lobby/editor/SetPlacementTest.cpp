// The placement editor over the lobby: its list, exchanges under the
// placement rules, saving to a slot, the default, and the game screen
// applying that default at its next placement phase.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Button.h"
#include "Chess.h"
#include "ClientScreens.h"
#include "CommonDlg.h"
#include "GameInfoSave.h"
#include "GameLayer.h"
#include "ImageView.h"
#include "InputSimulator.h"
#include "LangUtil.h"
#include "ListView.h"
#include "LoadingScene.h"
#include "PlacementItem.h"
#include "PlacementStore.h"
#include "SetPlacement.h"
#include "StartLobbyLayer.h"

namespace {

using engine::InputSimulator;

class SetPlacementTest : public app_testing::AppFixture {
protected:
    // The screens' preload lists are handed to LoadingScene before the launch, because a later
    // test changes to the game screen through it.
    void SetUp() override {
        AppFixture::SetUp();
        LoadingScene::setScreens(GameLayer::getPreLoad(), StartLobbyLayer::getPreLoad());
        launchToLobby();
    }
    // The lists are static state of LoadingScene and would outlast this test, so they are emptied
    // for the tests that follow.
    void TearDown() override {
        AppFixture::TearDown();
        LoadingScene::setScreens({}, {});
    }
    SetPlacement* open() {
        SetPlacement* editor = SetPlacement::create();
        runningScreen()->addChild(editor, SetPlacement::kTag, SetPlacement::kTag);
        step();
        return editor;
    }
    // Looks the editor up afresh on each call and gives null once it has left the screen. Tests
    // that close the editor rely on this instead of keeping the pointer from open(), which would
    // dangle.
    SetPlacement* editor() const {
        return dynamic_cast<SetPlacement*>(runningScreen()->getChildByTag(SetPlacement::kTag));
    }
    // A key that was never written and one holding an empty text both read as empty here.
    static std::string stored(const std::string& key) {
        return GameInfoSave::instance()->getStringForKey(key.c_str(), "");
    }
    static void store(const std::string& key, const std::string& value) {
        GameInfoSave::instance()->setStringForKey(key.c_str(), value);
    }
    // Builds the expected text from the system codes through the store's own formatter, so the
    // tests compare whole placements without spelling them out.
    static std::string systemText() {
        int codes[PlacementStore::kEntries];
        PlacementStore::systemCodes(codes);
        return PlacementStore::piecesText(codes);
    }
    static std::string name(int number) {
        return g_pLangUtil->getStr("STR_PLACE_RECORD", "%d", number);
    }
    // A finger on the piece of a cell.
    void touchPiece(int col, int row) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with its next line after the failure is recorded.
        Chess* piece = editor()->getPieceAt(col, row);
        ASSERT_NE(piece, nullptr) << col << "," << row;
        engine::Button* button = piece->getButton();
        ASSERT_NE(button, nullptr);
        // The button's position is relative to its parent, so the parent has to do the conversion
        // to the screen coordinates a touch uses.
        InputSimulator::touchAt(button->getParent()->convertToWorldSpace(button->getPosition()));
    }
    // Takes the position in the list, where 0 is the system placement. This is not the slot
    // number: with slot 1 deleted, slot 2 stands at position 1. The frame at the end lets the new
    // row or a question appear before the test looks.
    void pickRow(int position) {
        auto* row = dynamic_cast<PlacementItem*>(editor()->getListView()->getItem(position));
        ASSERT_NE(row, nullptr);
        engine::Button* button = row->getButton();
        InputSimulator::touchAt(button->getParent()->convertToWorldSpace(button->getPosition()));
        step();
    }
    // Slot 1 shown with two front-row pieces exchanged, unsaved.
    void exchangeInSlotOne() {
        // The exchange takes two touches: the first selects a piece and the second names its
        // partner. Both pieces are plain, so no placement rule refuses the exchange and the editor
        // is left with an unsaved change.
        pickRow(1);
        touchPiece(1, 5);
        touchPiece(2, 5);
    }
    int codeAt(int col, int row) const { return editor()->getCell(col, row).id; }
    size_t noticeCount() { return actions(4).size(); }
    std::string lastNotice() {
        std::vector<std::string> shown = actions(4);
        return shown.empty() ? std::string() : shown.back();
    }
    // Finds the question among the editor's own children, not the screen's, and gives null when
    // none is open. A quit question put on the lobby would therefore not be found here.
    CommonDlg* dialog() const {
        for (engine::Node* child : editor()->getChildren())
            if (auto* d = dynamic_cast<CommonDlg*>(child)) return d;
        return nullptr;
    }
};

TEST_F(SetPlacementTest, FirstUseCopiesTheSystemPlacementIntoSlotOne) {
    open();
    // Two entries are expected although nothing was stored: the system placement at index 0 and
    // the copy just written to slot 1.
    ASSERT_EQ(editor()->getPlacements().size(), 2u);
    EXPECT_EQ(editor()->getPlacements()[0].name, name(1));
    EXPECT_EQ(editor()->getPlacements()[0].index, 0);
    EXPECT_EQ(editor()->getPlacements()[1].name, PlacementStore::names()[0])
        << "the name as it reads back";
    EXPECT_EQ(editor()->getPlacements()[1].key, "user_placement_chess_1");
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | ");
    // The system placement already uses number 1 in the numbered names, so the first slot is named
    // with number 2.
    EXPECT_EQ(stored(PlacementStore::kNameKey), name(2) + " | ");
    EXPECT_EQ(stored(PlacementStore::chessKey(1)), systemText());
    EXPECT_EQ(PlacementStore::defaultName(), name(1)) << "no default yet: the system one";
    ASSERT_EQ(editor()->getListView()->getItems().size(), 2u);
    EXPECT_EQ(editor()->getCurrent().index, 0);
    EXPECT_TRUE(editor()->getDefaultRow()->isDefaultShown());
    EXPECT_EQ(editor()->getCurrentRow(), editor()->getDefaultRow());
    EXPECT_EQ(codeAt(3, 0), 1) << "the flag";
    EXPECT_EQ(codeAt(0, 3), 11) << "a bomb";
}

TEST_F(SetPlacementTest, TheSystemPlacementCannotBeChanged) {
    open();
    // The first touch is on a piece of the system placement and so is the second, yet only one
    // notice may appear for the pair. The count is compared with an earlier one because notices
    // from before would otherwise be included.
    size_t before = noticeCount();
    touchPiece(0, 0);
    touchPiece(4, 0);
    EXPECT_EQ(noticeCount(), before + 1);
    EXPECT_EQ(lastNotice(), g_pLangUtil->getStr("STR_PLACEMENT_SYSTEM"));
    EXPECT_EQ(codeAt(0, 0), 6);
    EXPECT_FALSE(editor()->isChanged());
}

struct SwapCase {
    int col1, row1, col2, row2;
    const char* notice;  // null: allowed
};

TEST_F(SetPlacementTest, ExchangesFollowThePlacementRules) {
    // The cases run in turn on one board, so an allowed exchange changes what the later ones start
    // from. The second case takes the flag from column 3 to column 1, and the fourth puts the
    // mine, code 12, at (0, 0) and the 6 that stood there at (3, 1). Reordering or inserting a
    // case can change the later results.
    const SwapCase cases[] = {
        {3, 0, 2, 0, "STR_PLACEMENT_ERROR_JUNQI"},   // the flag next door
        {3, 0, 1, 0, nullptr},                       // the flag between the headquarters
        {3, 1, 4, 2, "STR_PLACEMENT_ERROR_DILEI"},   // a mine to row 2
        {3, 1, 0, 0, nullptr},                       // a mine to row 0
        {0, 3, 0, 5, "STR_PLACEMENT_ERROR_ZHADAN"},  // a bomb to the front row
        {1, 5, 2, 5, nullptr},                       // two plain pieces
    };
    open();
    // The system placement refuses changes, so the rules can only be tried on the slot.
    pickRow(1);
    ASSERT_EQ(editor()->getCurrent().index, 1);
    EXPECT_TRUE(editor()->getCurrentRow()->getButton()->isHighlighted()) << "the current row";
    EXPECT_FLOAT_EQ(editor()->getCurrentRow()->getButton()->getScaleX(), 1.0f);
    auto* system = dynamic_cast<PlacementItem*>(editor()->getListView()->getItem(0));
    EXPECT_FALSE(system->getButton()->isHighlighted());
    for (const SwapCase& c : cases) {
        // Both codes are read before the touches, since an allowed exchange is proved by finding
        // them in each other's cell and a refused one by finding them where they were.
        int a = codeAt(c.col1, c.row1), b = codeAt(c.col2, c.row2);
        size_t before = noticeCount();
        touchPiece(c.col1, c.row1);
        touchPiece(c.col2, c.row2);
        if (c.notice) {
            EXPECT_EQ(lastNotice(), g_pLangUtil->getStr(c.notice));
            EXPECT_EQ(codeAt(c.col1, c.row1), a);
            EXPECT_EQ(codeAt(c.col2, c.row2), b);
        } else {
            EXPECT_EQ(noticeCount(), before) << c.col1 << c.row1;
            EXPECT_EQ(codeAt(c.col1, c.row1), b);
            EXPECT_EQ(codeAt(c.col2, c.row2), a);
            // The cell's code and the piece shown there are held separately, so an exchange has to
            // update both.
            EXPECT_EQ(editor()->getPieceAt(c.col1, c.row1)->getData().id, b) << "the widget moved";
            EXPECT_TRUE(editor()->isChanged());
        }
    }
    // Touching a camp's empty cell or one piece twice exchanges nothing.
    touchPiece(0, 0);
    // The second touch on the same piece must not pair it with itself. The 12 expected here is the
    // mine that the fourth case moved to this cell.
    touchPiece(0, 0);
    EXPECT_EQ(codeAt(0, 0), 12);
}

TEST_F(SetPlacementTest, SavingWritesTheSlotColumnByColumn) {
    open();
    pickRow(1);
    touchPiece(1, 5);
    touchPiece(2, 5);
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOnSave"));
    EXPECT_EQ(lastNotice(), g_pLangUtil->getStr("STR_PLACEMENT_SAVE_SUCCESS"));
    EXPECT_FALSE(editor()->isChanged());
    std::vector<std::string> entries = PlacementStore::splitList(stored(PlacementStore::chessKey(1)));
    ASSERT_EQ(entries.size(), 30u);
    // The text goes through the columns one after another, six rows to each, so entry n belongs to
    // column n / 6 and row n % 6. Entry 11, for example, is column 1, row 5. Five columns of six
    // give the 30 entries.
    for (int n = 0; n < 30; ++n) EXPECT_EQ(entries[n], std::to_string(codeAt(n / 6, n % 6))) << n;
    EXPECT_EQ(entries[1 * 6 + 5], "4");  // column 2's piece now in column 1
    EXPECT_NE(stored(PlacementStore::chessKey(1)), systemText());
    // The first four characters hold the code of cell (0, 0), which the exchange did not touch,
    // followed by the separator with its spaces.
    EXPECT_EQ(stored(PlacementStore::chessKey(1)).substr(0, 4), "6 | ");
}

TEST_F(SetPlacementTest, PickingAnotherRowAfterAChangeAsksFirst) {
    open();
    pickRow(1);
    touchPiece(1, 5);
    touchPiece(2, 5);
    // Read after the exchange, so this is the code that must no longer stand here once the change
    // has been dropped.
    int moved = codeAt(1, 5);
    pickRow(0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getMessage(), g_pLangUtil->getStr("STR_SETPLACEMENT_CHANGE_TEPS"));
    EXPECT_EQ(dialog()->getZOrder(), 260);
    // Cancel refuses the saving, not the move: the picked row is shown all the same and the slot
    // keeps its old text.
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnCancel"));
    step();
    EXPECT_EQ(editor()->getCurrent().index, 0) << "the other row is shown";
    EXPECT_EQ(stored(PlacementStore::chessKey(1)), systemText()) << "the change is lost";

    pickRow(1);
    EXPECT_NE(codeAt(1, 5), moved) << "shown as stored";
    touchPiece(1, 5);
    touchPiece(2, 5);
    pickRow(0);
    // With OK the order matters: the slot has to be written before the picked row's placement
    // replaces the edited one on the board.
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOK"));
    step();
    EXPECT_EQ(editor()->getCurrent().index, 0);
    EXPECT_NE(stored(PlacementStore::chessKey(1)), systemText()) << "saved first";
}

TEST_F(SetPlacementTest, LeavingAsksAboutChangesThenCloses) {
    open();
    exchangeInSlotOne();
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOnBack"));
    step();
    // The back button must leave the editor open while the question stands, or there would be
    // nothing left to save from.
    ASSERT_NE(editor(), nullptr);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOK"));
    step();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_NE(stored(PlacementStore::chessKey(1)), systemText());

    // The earlier change was saved on leaving, so the reopened editor starts unchanged and must
    // close without a question.
    open();
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOnBack"));
    step();
    EXPECT_EQ(editor(), nullptr) << "nothing changed: it closes at once";
}

// A question dismissed by a touch outside it answers nothing, and the leave
// it was about is not carried over to the next question.
TEST_F(SetPlacementTest, ALeaveQuestionDismissedUnansweredLeavesNoLeaveBehind) {
    open();
    exchangeInSlotOne();
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOnBack"));
    step();
    ASSERT_NE(dialog(), nullptr);
    InputSimulator::touchAt(engine::Point(5, 5));  // outside the question's box
    step();
    ASSERT_EQ(dialog(), nullptr);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isChanged()) << "nothing was answered";

    // This question is about changing rows. If the editor still remembered the dismissed wish to
    // leave, the answer below would close it instead of showing row 0.
    pickRow(0);
    ASSERT_NE(dialog(), nullptr) << "the change is still unsaved";
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnCancel"));
    step();
    ASSERT_NE(editor(), nullptr) << "picking a row shows the row";
    EXPECT_EQ(editor()->getCurrent().index, 0);
}

TEST_F(SetPlacementTest, TheDefaultIsMarkedAndTheGameScreenAppliesIt) {
    open();
    pickRow(1);
    touchPiece(1, 5);
    touchPiece(2, 5);
    // Saving comes first, so the slot that is made the default already holds the exchanged pieces.
    // Both buttons work on the row now shown.
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOnSave"));
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOnSetNormal"));
    EXPECT_EQ(lastNotice(), g_pLangUtil->getStr("STR_PLACEMENT_SET_SUCCESS"));
    // The default is kept by name, so it is compared with the slot's name as the store reads it
    // back.
    EXPECT_EQ(PlacementStore::defaultName(), PlacementStore::names()[0]);
    auto* system = dynamic_cast<PlacementItem*>(editor()->getListView()->getItem(0));
    auto* slot = dynamic_cast<PlacementItem*>(editor()->getListView()->getItem(1));
    EXPECT_FALSE(system->isDefaultShown());
    EXPECT_TRUE(slot->isDefaultShown());
    // Copied out now because the editor and its cells are gone by the time the game's board is
    // compared.
    std::vector<int> edited;
    for (int n = 0; n < 30; ++n) edited.push_back(codeAt(n / 6, n % 6));
    runningScreen()->removeChildByTag(SetPlacement::kTag, true);
    step();

    // Opened again, the editor shows the default.
    open();
    EXPECT_EQ(editor()->getCurrent().index, 1);
    EXPECT_TRUE(editor()->getCurrentRow()->isDefaultShown());
    runningScreen()->removeChildByTag(SetPlacement::kTag, true);

    SceneControl::instance()->changeScene({SCENE_REPLACE, 100, SCENE_ACTION_NONE}, false);
    // The scene change takes several frames. Waiting for the game screen alone is not enough, as a
    // change could still be pending while it already runs.
    ASSERT_TRUE(stepUntil([&] {
        return dynamic_cast<GameLayer*>(runningScreen()) &&
               !engine::Director::getInstance().hasPendingSceneChange();
    }));
    auto* game = dynamic_cast<GameLayer*>(runningScreen());
    game->setGameState(1, false);
    // The game's board is indexed by column and then row, as the editor's cells are, so the same n
    // / 6 and n % 6 apply to both.
    for (int n = 0; n < 30; ++n) EXPECT_EQ(game->getBoard()[n / 6][n % 6].code, edited[n]) << n;
}

// The editor opened from the client's own lobby, whose back key it shares.
class SetPlacementInLobbyTest : public SetPlacementTest {
protected:
    // Starts from AppFixture and passes over SetPlacementTest::SetUp on purpose: the client's
    // screens must be installed before the launch, so that the lobby that comes up is the client's
    // own. The inherited TearDown still runs.
    void SetUp() override {
        AppFixture::SetUp();
        installClientScreens();
        launchToLobby();
    }
    // Past the back key's debounce.
    void back() {
        // Without this wait a second press soon after the first could be ignored, and a test that
        // expects nothing to happen would pass for the wrong reason.
        advanceMillis(500);
        InputSimulator::pressBack();
        step();
    }
    SetPlacement* openFromTheLobby() {
        EXPECT_TRUE(InputSimulator::touchWidget("m_btnBuZheng"));
        step();
        return editor();
    }
};

TEST_F(SetPlacementInLobbyTest, TheBackKeyAsksAboutUnsavedExchangesAsTheCloseButtonDoes) {
    ASSERT_NE(openFromTheLobby(), nullptr);
    exchangeInSlotOne();
    ASSERT_TRUE(editor()->isChanged());
    back();
    ASSERT_NE(editor(), nullptr) << "the change is not dropped with the editor";
    CommonDlg* asked = dialog();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getMessage(), g_pLangUtil->getStr("STR_SETPLACEMENT_CHANGE_TEPS"));
    // The second press comes while the question is open. The same dialog must still be there
    // afterwards, neither closed nor replaced by a new one.
    back();
    EXPECT_EQ(dialog(), asked) << "asked once";
    // Tag 260 on the running screen belongs to the lobby's quit question, which must not appear
    // while the editor takes the back key.
    EXPECT_EQ(runningScreen()->getChildByTag(260), nullptr) << "and not about quitting";
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnOK"));
    step();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_NE(stored(PlacementStore::chessKey(1)), systemText()) << "saved first";

    ASSERT_NE(openFromTheLobby(), nullptr);
    back();
    EXPECT_EQ(editor(), nullptr) << "nothing changed: it closes at once";
    EXPECT_EQ(runningScreen()->getChildByTag(260), nullptr);
}

TEST_F(SetPlacementTest, AStoreThatDoesNotReadBackIsNotOverwritten) {
    std::string flags;
    // The loop runs up to and including kMaxEntries, which makes the list exactly one entry longer
    // than the store accepts.
    for (size_t i = 0; i <= PlacementStore::kMaxEntries; ++i) flags += "0 | ";
    store(PlacementStore::kStructKey, flags);
    store(PlacementStore::kNameKey, "aa | ");
    open();
    // An unreadable store must not be mistaken for an empty one. The first-use copy into slot 1
    // would otherwise replace the flags and names checked below.
    EXPECT_EQ(editor()->getPlacements().size(), 1u) << "the system placement only";
    EXPECT_EQ(stored(PlacementStore::kStructKey), flags);
    EXPECT_EQ(stored(PlacementStore::kNameKey), "aa | ");
}

TEST_F(SetPlacementTest, TheDefaultRowIsFoundByItsListPosition) {
    // Slot 1 deleted: the default, slot 2, is the second row of the list.
    store(PlacementStore::kStructKey, "0 | 1 | ");
    store(PlacementStore::kNameKey, "aa | bb | ");
    store(PlacementStore::chessKey(2), systemText());
    PlacementStore::setDefaultName("bb");
    open();
    ASSERT_EQ(editor()->getPlacements().size(), 2u);
    EXPECT_EQ(editor()->getCurrent().index, 2);
    EXPECT_EQ(editor()->getCurrent().name, "bb");
    // Slot index 2 and list position 1 differ here, so using the index to pick the row would look
    // past the end of a two-row list.
    EXPECT_EQ(editor()->getCurrentRow()->getPosition(), 1);
}

TEST_F(SetPlacementTest, ADamagedSlotIsListedButNotShown) {
    store(PlacementStore::kStructKey, "1 | ");
    store(PlacementStore::kNameKey, "aa | ");
    // Three codes instead of 30, so the slot's name can be listed but its pieces cannot be laid
    // out.
    store(PlacementStore::chessKey(1), "6 | 10 | 9 | ");
    open();
    ASSERT_EQ(editor()->getPlacements().size(), 2u);
    EXPECT_TRUE(editor()->getPlacements()[1].pieces.empty());
    pickRow(1);
    EXPECT_EQ(lastNotice(), g_pLangUtil->getStr("PLACEMENT_USER_ERROR"));
    // The picked row is refused before anything is changed, so both the current placement and the
    // code at (0, 0) stay those of the system placement.
    EXPECT_EQ(editor()->getCurrent().index, 0) << "the board keeps the shown placement";
    EXPECT_EQ(codeAt(0, 0), 6);
}

TEST_F(SetPlacementTest, NoTouchReachesTheLobbyBeneath) {
    auto* quickStart = engine::findWidget<engine::Button>(runningScreen(), "m_btnQuickStart");
    ASSERT_NE(quickStart, nullptr);
    // A point over the lobby's quick-start button, between two rows of pieces.
    const engine::Point over(288, 510);
    // Tells whether a finger put down at the point reaches the button, by its highlight. The touch
    // is cancelled and not ended, so the button's action does not start and the lobby stays as it
    // was for the second try.
    auto pressed = [&] {
        InputSimulator::touchBegan(over);
        bool heard = quickStart->isHighlighted();
        InputSimulator::touchCancelled();
        return heard;
    };
    open();
    EXPECT_FALSE(pressed());
    runningScreen()->removeChildByTag(SetPlacement::kTag, true);
    // The same point without the editor is the check on the first result: had the point missed the
    // button, the first expectation would have passed without proving anything.
    EXPECT_TRUE(pressed()) << "the button is there";
}

}  // namespace
