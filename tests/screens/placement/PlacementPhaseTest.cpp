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

class PlacementPhase : public PlacementFixture {
protected:
    static std::vector<int> systemCodes() {
        int codes[PlacementStore::kEntries];
        PlacementStore::systemCodes(codes);
        return std::vector<int>(codes, codes + PlacementStore::kEntries);
    }
};

TEST_F(PlacementPhase, TheDefaultIsAppliedWhenThePhaseBegins) {
    openGameScreen();
    store(PlacementStore::kStructKey, "0 | 1 | ");
    store(PlacementStore::kNameKey, "aa | bb | ");
    store(PlacementStore::chessKey(2), piecesOf(variantCodes()));
    PlacementStore::setDefaultName("bb");
    enterPlacement();
    EXPECT_EQ(ownHalf(), variantCodes());
    const tagChessItem(*board)[kBoardHeight] = screen()->getBoard();
    EXPECT_EQ(board[0][5].color, g_lobby.getMyChessColor());
    EXPECT_EQ(board[0][5].state, CELL_FACE_UP);

    // The next game's phase starts from the default again.
    screen()->setGameState(0, false);
    PlacementStore::setDefaultName(PlacementStore::systemName());
    enterPlacement();
    EXPECT_EQ(ownHalf(), systemCodes());

    screen()->setGameState(0, false);
    PlacementStore::setDefaultName("gone");
    enterPlacement();
    EXPECT_EQ(ownHalf(), systemCodes()) << "an unknown default leaves the system placement";
}

TEST_F(PlacementPhase, TheOverlayLivesInThePhaseAndHidesWhenLocked) {
    openGameScreen();
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagPlacementMask), nullptr);
    enterPlacement();
    auto* mask = dynamic_cast<PlacementMask*>(screen()->getChildByTag(GameLayer::kTagPlacementMask));
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->getTouchPriority(), -113);
    EXPECT_FALSE(mask->isSwallowsTouches());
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
    EXPECT_EQ(dialog->getZOrder(), GameLayer::kTagSavePlacement);
    engine::Widget* backdrop = engine::Widget::seekByTag(dialog, 706);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 2.0f);
    EXPECT_EQ(dialog->getSlotLimit(), 1);
    engine::InputSimulator::pressBack();
    step();
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagSavePlacement), nullptr) << "on the back-key stack";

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
    screen()->setGameState(2, false);
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagLoadPlacement), nullptr);
}

}  // namespace
}  // namespace placement_testing
