// The saved placements across placement phases: the default applied when a
// phase begins, the overlay's buttons opening the dialogs.
#include <gtest/gtest.h>

#include "InputSimulator.h"
#include "PlacementFixture.h"
#include "PlacementMask.h"
#include "SavePlacement.h"
#include "Widget.h"

namespace placement_testing {
namespace {

using engine::InputSimulator;

// Gives the tests the system placement as a vector, because ownHalf() is compared with vectors,
// and gtest compares and prints vectors element by element, which a raw array would not give.
class PlacementPhase : public PlacementFixture {
protected:
    static std::vector<int> systemCodes() {
        int codes[PlacementStore::kEntries];
        PlacementStore::systemCodes(codes);
        // The copy owns its elements, so the result outlives the local array that the store
        // filled.
        return std::vector<int>(codes, codes + PlacementStore::kEntries);
    }
};

TEST_F(PlacementPhase, TheDefaultIsAppliedWhenThePhaseBegins) {
    openGameScreen();
    // The flags say that slot 1 is deleted and slot 2 is in use. That is why only chessKey(2) gets
    // pieces, and why the name "bb", second in the name list, is the one made the default.
    store(PlacementStore::kStructKey, "0 | 1 | ");
    store(PlacementStore::kNameKey, "aa | bb | ");
    store(PlacementStore::chessKey(2), piecesOf(variantCodes()));
    PlacementStore::setDefaultName("bb");
    enterPlacement();
    EXPECT_EQ(ownHalf(), variantCodes());
    // The pointer addresses whole columns of kBoardHeight cells, so board[0][5] is x 0, y 5, which
    // is entry 0 * 6 + 5 = 5 of the placement.
    const tagChessItem(*board)[kBoardHeight] = screen()->getBoard();
    EXPECT_EQ(board[0][5].color, g_lobby.getMyChessColor());
    EXPECT_EQ(board[0][5].state, CELL_FACE_UP);

    // The next game's phase starts from the default again.
    screen()->setGameState(0, false);
    // The board still held the variant from the phase before, so seeing the system codes
    // afterwards shows that the default is read anew on entry.
    PlacementStore::setDefaultName(PlacementStore::systemName());
    enterPlacement();
    EXPECT_EQ(ownHalf(), systemCodes());

    screen()->setGameState(0, false);
    // No stored name matches "gone"; the name list holds only "aa" and "bb".
    PlacementStore::setDefaultName("gone");
    enterPlacement();
    EXPECT_EQ(ownHalf(), systemCodes()) << "an unknown default leaves the system placement";
}

// A stored default is used only when a swap could have made it: the server
// refuses anything else.
TEST_F(PlacementPhase, AStoredDefaultIsUsedOnlyUnderThePlacementRules) {
    struct Case {
        const char* what;
        int a, b;  // the entries (x * 6 + y) exchanged in the system placement
        // True when the stored placement must reach the board. False means that the system
        // placement stands and one notice is shown.
        bool used;
    };
    // Here y counts rows from the back, so y 0 is the first row and y 5 the front. The bomb case
    // swaps entries 3 and 5, putting code 11, the system placement's entry 3, in the front row;
    // the accepted one stops at entry 4, the fifth row.
    const Case cases[] = {
        {"the flag beside its headquarters", 3 * 6 + 0, 4 * 6 + 0, false},
        {"the flag in the second row", 3 * 6 + 0, 3 * 6 + 1, false},
        {"a bomb in the front row", 0 * 6 + 3, 0 * 6 + 5, false},
        {"a landmine in the third row", 2 * 6 + 0, 2 * 6 + 2, false},
        {"the flag in the other headquarters", 3 * 6 + 0, 1 * 6 + 0, true},
        {"a bomb in the fifth row", 0 * 6 + 3, 0 * 6 + 4, true},
        {"a landmine in the second row", 2 * 6 + 0, 2 * 6 + 1, true},
    };
    openGameScreen();
    store(PlacementStore::kStructKey, "1 | ");
    store(PlacementStore::kNameKey, "aa | ");
    PlacementStore::setDefaultName("aa");
    for (const Case& c : cases) {
        // Fetched anew for each case, so that one swap does not carry over into the next.
        std::vector<int> codes = systemCodes();
        // A swap keeps the number of each piece unchanged, so a refusal can only come from where
        // the two pieces now stand.
        std::swap(codes[c.a], codes[c.b]);
        store(PlacementStore::chessKey(1), piecesOf(codes));
        // Notices pile up over the loop, so each case is measured against the count before its own
        // phase began.
        const size_t shown = notices().size();
        screen()->setGameState(0, false);
        enterPlacement();
        EXPECT_EQ(ownHalf(), c.used ? codes : systemCodes()) << c.what;
        const std::vector<std::string> now = notices();
        EXPECT_EQ(now.size(), shown + (c.used ? 0 : 1)) << c.what;
        // EXPECT_EQ does not stop the test, so this check keeps back() from being called on an
        // empty list when the notice did not come.
        if (!c.used && now.size() > shown) {
            EXPECT_EQ(now.back(), g_pLangUtil->getStr("PLACEMENT_USER_ERROR")) << c.what;
        }
    }
}

TEST_F(PlacementPhase, TheOverlayLivesInThePhaseAndHidesWhenLocked) {
    openGameScreen();
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagPlacementMask), nullptr);
    enterPlacement();
    // The cast gives null both for no child and for a child of another type, and the assertion
    // after it covers the two together.
    auto* mask = dynamic_cast<PlacementMask*>(screen()->getChildByTag(GameLayer::kTagPlacementMask));
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->getTouchPriority(), -113);
    EXPECT_FALSE(mask->isSwallowsTouches());
    // Locking only hides the overlay: it is still read through the same pointer afterwards.
    // Leaving the phase is what takes it off the screen, so from then on it is looked up by tag
    // instead.
    screen()->setPlacementState(true);
    EXPECT_FALSE(mask->isVisible());
    screen()->setGameState(2, false);
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagPlacementMask), nullptr);
}

TEST_F(PlacementPhase, TheSaveButtonWantsAWholePlacement) {
    openGameScreen();
    enterPlacement();
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnSavePlace"));
    step();
    auto* dialog = dynamic_cast<SavePlacement*>(screen()->getChildByTag(GameLayer::kTagSavePlacement));
    ASSERT_NE(dialog, nullptr);
    // The dialog's tag serves as its z-order too, so changing the constant also moves the dialog
    // among the screen's children.
    EXPECT_EQ(dialog->getZOrder(), GameLayer::kTagSavePlacement);
    engine::Widget* backdrop = engine::Widget::seekByTag(dialog, 706);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 2.0f);
    EXPECT_EQ(dialog->getSlotLimit(), 1);
    // The dialog has to be gone before the second half, or the later lookup by tag would find this
    // one and not show that saving was refused.
    engine::InputSimulator::pressBack();
    step();
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagSavePlacement), nullptr) << "on the back-key stack";

    // Clearing leaves the placement unfinished, so the same save button must now give a notice and
    // open nothing.
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnClearPlace"));
    step();
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnSavePlace"));
    step();
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagSavePlacement), nullptr);
    EXPECT_TRUE(noticed("STR_PLACEMENT_NOT_FINISHED"));
}

TEST_F(PlacementPhase, TheLoadButtonOpensTheList) {
    openGameScreen();
    enterPlacement();
    ASSERT_TRUE(InputSimulator::touchWidget("m_btnLoadPlace"));
    step();
    engine::Node* list = screen()->getChildByTag(GameLayer::kTagLoadPlacement);
    ASSERT_NE(list, nullptr);
    engine::Widget* backdrop = engine::Widget::seekByTag(list, 358);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 2.0f);
    // Leaving the phase with the list still open must remove it too. The old pointer is not used
    // after this.
    screen()->setGameState(2, false);
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagLoadPlacement), nullptr);
}

}  // namespace
}  // namespace placement_testing
