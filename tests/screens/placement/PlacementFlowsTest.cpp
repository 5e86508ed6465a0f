// Saving, the slot limit, deleting, using and the default, on the game screen
// of a logged-in client.
#include <gtest/gtest.h>

#include "EditBox.h"
#include "GamePlacement.h"
#include "InputSimulator.h"
#include "LangUtil.h"
#include "PlacementFixture.h"
#include "SavePlacement.h"
#include "TableView.h"
#include "TableViewCell.h"

namespace placement_testing {
namespace {

using engine::InputSimulator;

class PlacementFlows : public PlacementFixture {
protected:
    // The save dialog over the screen, as the save button opens it.
    SavePlacement* openSaveDialog() {
        SavePlacement* dialog = SavePlacement::create();
        screen()->addChild(dialog, GameLayer::kTagSavePlacement, GameLayer::kTagSavePlacement);
        dialog->regGameLayer(screen());
        step();
        return dialog;
    }
    // Types the name and touches the save button; true when the dialog went.
    bool saveAs(const std::string& name) {
        SavePlacement* dialog = openSaveDialog();
        dialog->getEditBox()->setText(name);
        EXPECT_TRUE(InputSimulator::touchWidget("m_btnCertain"));
        step();
        // A closed dialog is the sign of a successful save, so this is read before the clean-up
        // below. A refused dialog stays open and is removed here, since the next saveAs would
        // otherwise add a second one under the same tag and with the same button name.
        bool gone = !screen()->getChildByTag(GameLayer::kTagSavePlacement);
        if (!gone) screen()->removeChildByTag(GameLayer::kTagSavePlacement, true);
        return gone;
    }
    GamePlacement* openList() {
        screen()->onLoadPlacement(nullptr, engine::TouchEventType::ENDED);
        step();
        return dynamic_cast<GamePlacement*>(screen()->getChildByTag(GameLayer::kTagLoadPlacement));
    }
    // Touches the row of the list (0 the lowest), as a finger does.
    void pickRow(GamePlacement* list, unsigned row) {
        // The row number is also the index into getRowTexts. The printed numbers run the other
        // way, down to 1 for the system row, which comes last: with aa and bb saved, row 1 is bb
        // and reads "2.".
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        list->tableCellTouched(list->getTableView(), cell);
    }
    void touchListButton(const char* name) {
        ASSERT_TRUE(InputSimulator::touchWidget(name));
        step();
    }
};

TEST_F(PlacementFlows, FirstSaveIntoAnEmptyStore) {
    openGameScreen();
    enterPlacement();
    showOnBoard(variantCodes());
    ASSERT_TRUE(saveAs("abc"));
    // There is one flag per slot, 1 for in use, each followed by a separator even at the end. The
    // names use the same form, and slot numbers start at 1.
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | ");
    EXPECT_EQ(stored(PlacementStore::kNameKey), "abc | ");
    EXPECT_EQ(stored(PlacementStore::chessKey(1)), piecesOf(variantCodes()));
    EXPECT_TRUE(notices().empty()) << "no success notice";
}

TEST_F(PlacementFlows, SlotLimitRefusesANewNameButNotTheSameName) {
    openGameScreen();
    enterPlacement();
    showOnBoard(variantCodes());
    ASSERT_TRUE(saveAs("abc"));
    // The fixture's limit is 1 and slot 1 is taken, so a new name has no room. Saving as abc again
    // overwrites slot 1 and needs no free one; the board is changed before that, so the new codes
    // show that the write took place.
    EXPECT_FALSE(saveAs("other"));
    EXPECT_TRUE(noticed("PLACEMENT_NUM_BIG"));
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | ");

    int system[PlacementStore::kEntries];
    PlacementStore::systemCodes(system);
    std::vector<int> systemCodes(system, system + PlacementStore::kEntries);
    showOnBoard(systemCodes);
    ASSERT_TRUE(saveAs("abc"));
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | ");
    EXPECT_EQ(stored(PlacementStore::chessKey(1)), piecesOf(systemCodes));
}

TEST_F(PlacementFlows, RefusedNamesLeaveTheStoreAndTheDialog) {
    openGameScreen();
    enterPlacement();
    showOnBoard(variantCodes());
    // The nineteen digits fit the edit box, which takes 20, so it is the save that refuses them.
    // The bar is the separator of the stored lists and would split the name in two. The last name
    // is built from a language text and gets a notice of its own.
    const std::pair<std::string, const char*> refused[] = {
        {"a", "PLACEMENT_NAME_ERROR"},
        {"1234567890123456789", "PLACEMENT_NAME_ERROR"},
        {"a|b", "PLACEMENT_NAME_ERROR"},
        {"   ", "PLACEMENT_NAME_ERROR"},
        {g_pLangUtil->getStr("STR_PLACE_RECORD", "%d", 1), "PLACEMENT_NAME_LIKE_SYSTEM"},
    };
    for (const auto& r : refused) {
        // Notices pile up over the whole test, so each round compares with the count taken before
        // it.
        size_t before = notices().size();
        EXPECT_FALSE(saveAs(r.first)) << r.first;
        ASSERT_EQ(notices().size(), before + 1) << r.first;
        EXPECT_EQ(notices().back(), g_pLangUtil->getStr(r.second)) << r.first;
    }
    EXPECT_EQ(stored(PlacementStore::kStructKey), "");
    EXPECT_EQ(stored(PlacementStore::kNameKey), "");
}

TEST_F(PlacementFlows, DeletedSlotIsBroughtBackOrANewOneAdded) {
    serveSlotLimit(2);
    openGameScreen();
    enterPlacement();
    showOnBoard(variantCodes());
    ASSERT_TRUE(saveAs("aa"));
    ASSERT_TRUE(saveAs("bb"));
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | 1 | ");
    EXPECT_EQ(stored(PlacementStore::kNameKey), "aa | bb | ");

    GamePlacement* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRowTexts(),
              (std::vector<std::string>{"3.    aa", "2.    bb",
                                        "1.    " + PlacementStore::systemName()}));
    pickRow(list, 1);
    touchListButton("m_btnDelete");
    // Deleting clears the flag and keeps the entry, so later slots keep their numbers and their
    // code keys.
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | 0 | ");
    EXPECT_EQ(stored(PlacementStore::kNameKey), "aa | bb | ") << "the name stays";

    int system[PlacementStore::kEntries];
    PlacementStore::systemCodes(system);
    std::vector<int> systemCodes(system, system + PlacementStore::kEntries);
    showOnBoard(systemCodes);
    // Slot 2 is free but carries another name, so cc goes into a new slot 3. That makes two in
    // use, slots 1 and 3; bringing bb back would make a third, over the limit of 2.
    ASSERT_TRUE(saveAs("cc"));
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | 0 | 1 | ");
    EXPECT_EQ(stored(PlacementStore::kNameKey), "aa | bb | cc | ");
    EXPECT_EQ(stored(PlacementStore::chessKey(3)), piecesOf(systemCodes));
    EXPECT_FALSE(saveAs("bb")) << "two in use, limit 2";
    EXPECT_TRUE(noticed("PLACEMENT_NUM_BIG"));
}

TEST_F(PlacementFlows, ResavingADeletedNameRevivesItsSlot) {
    serveSlotLimit(2);
    openGameScreen();
    enterPlacement();
    store(PlacementStore::kStructKey, "1 | 0 | ");
    store(PlacementStore::kNameKey, "aa | bb | ");
    showOnBoard(variantCodes());
    // The name matches the deleted slot 2, so its flag goes back to 1 in place and no third slot
    // appears. One slot in use leaves room under the limit of 2.
    ASSERT_TRUE(saveAs("bb"));
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | 1 | ");
    EXPECT_EQ(stored(PlacementStore::kNameKey), "aa | bb | ");
    EXPECT_EQ(stored(PlacementStore::chessKey(2)), piecesOf(variantCodes()));
}

TEST_F(PlacementFlows, AListedRowAppliesItsOwnSlot) {
    openGameScreen();
    enterPlacement();
    // Slots 1 and 3 are in use, so list row 1 is slot 3. Slot 1 gets the system codes and slot 3
    // the variant, so taking the row number for a slot number would put the wrong pieces on the
    // board.
    store(PlacementStore::kStructKey, "1 | 0 | 1 | ");
    store(PlacementStore::kNameKey, "aa | bb | cc | ");
    int system[PlacementStore::kEntries];
    PlacementStore::systemCodes(system);
    store(PlacementStore::chessKey(1), PlacementStore::piecesText(system));
    store(PlacementStore::chessKey(3), piecesOf(variantCodes()));

    GamePlacement* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowTexts().size(), 3u);
    EXPECT_EQ(list->getRowTexts()[0], "3.    aa");
    EXPECT_EQ(list->getRowTexts()[1], "2.    cc");
    EXPECT_EQ(list->getSelectedName(), PlacementStore::systemName()) << "the system row at first";
    pickRow(list, 1);
    touchListButton("m_btnSave");
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagLoadPlacement), nullptr);
    EXPECT_EQ(ownHalf(), variantCodes());
    EXPECT_EQ(PlacementStore::defaultName(), "cc");
    EXPECT_EQ(stored(PlacementStore::normalKey(PlacementStore::userId())), "cc");
}

TEST_F(PlacementFlows, TheSystemRowCannotBeDeleted) {
    openGameScreen();
    enterPlacement();
    // No row is picked: the system row is selected when the list opens, so the delete button acts
    // on it.
    GamePlacement* list = openList();
    ASSERT_NE(list, nullptr);
    touchListButton("m_btnDelete");
    EXPECT_TRUE(noticed("PLACEMENT_CANNOT_DELETE"));
    EXPECT_NE(screen()->getChildByTag(GameLayer::kTagLoadPlacement), nullptr);
}

TEST_F(PlacementFlows, DamagedSlotsLeaveTheBoard) {
    openGameScreen();
    enterPlacement();
    showOnBoard(variantCodes());
    std::vector<int> before = ownHalf();
    // Three kinds of damage: one code too few, the right number with a wrong set of pieces, and
    // one entry too many, even though it is a 0. Each must be refused as a whole, not leave the
    // board half filled.
    std::vector<int> shorter = variantCodes();
    shorter.pop_back();
    std::vector<int> twoFlags = variantCodes();
    twoFlags[0] = 1;  // a marshal short, a second flag
    std::vector<int> longer = variantCodes();
    longer.push_back(0);
    store(PlacementStore::kStructKey, "1 | ");
    for (const auto& damaged : {shorter, twoFlags, longer}) {
        size_t shown = notices().size();
        store(PlacementStore::chessKey(1), piecesOf(damaged));
        screen()->onClickUsePlace(0, 1);
        EXPECT_EQ(ownHalf(), before);
        ASSERT_EQ(notices().size(), shown + 1);
        EXPECT_EQ(notices().back(), g_pLangUtil->getStr("PLACEMENT_USER_ERROR"));
    }
    screen()->onClickUsePlace(3, 1);  // no fourth slot in use
    EXPECT_EQ(ownHalf(), before);
    EXPECT_TRUE(noticed("PLACEMENT_USER_ERROR"));
}

TEST_F(PlacementFlows, DeletingTheDefaultLeavesNone) {
    openGameScreen();
    enterPlacement();
    store(PlacementStore::kStructKey, "1 | ");
    store(PlacementStore::kNameKey, "aa | ");
    store(PlacementStore::chessKey(1), piecesOf(variantCodes()));
    PlacementStore::setDefaultName("aa");
    EXPECT_EQ(GamePlacement::isExist("aa"), 1);

    GamePlacement* list = openList();
    ASSERT_NE(list, nullptr);
    pickRow(list, 0);
    touchListButton("m_btnDelete");
    // Deleting the default's slot must also clear the default name; isNormalPlacement then has
    // nothing to apply and leaves the board alone.
    EXPECT_EQ(PlacementStore::defaultName(), "");
    EXPECT_EQ(GamePlacement::isExist("aa"), -1);
    std::vector<int> before = ownHalf();
    screen()->isNormalPlacement();
    EXPECT_EQ(ownHalf(), before);
}

// isExist counts among the slots in use from 1: bb is in slot 2, but slot 1 is deleted, so the
// answer is 1. The system placement is 0, and an empty or deleted name gives -1.
TEST_F(PlacementFlows, TheDefaultIsFoundAmongTheSlotsInUse) {
    openGameScreen();
    enterPlacement();
    store(PlacementStore::kStructKey, "0 | 1 | ");
    store(PlacementStore::kNameKey, "aa | bb | ");
    store(PlacementStore::chessKey(2), piecesOf(variantCodes()));
    EXPECT_EQ(GamePlacement::isExist(""), -1);
    EXPECT_EQ(GamePlacement::isExist("aa"), -1) << "deleted";
    EXPECT_EQ(GamePlacement::isExist("bb"), 1);
    EXPECT_EQ(GamePlacement::isExist(PlacementStore::systemName()), 0);

    PlacementStore::setDefaultName("bb");
    screen()->isNormalPlacement();
    EXPECT_EQ(ownHalf(), variantCodes());
}

TEST_F(PlacementFlows, ANameWithABlankIsReadBackWithoutIt) {
    serveSlotLimit(3);
    openGameScreen();
    enterPlacement();
    showOnBoard(variantCodes());
    ASSERT_TRUE(saveAs("my name"));
    // Blanks are gone when names are read back, so the second save of "my name" is compared with
    // myname, finds no match and takes slot 2. The limit of 3 leaves room for it.
    EXPECT_EQ(PlacementStore::names(), (std::vector<std::string>{"myname"}));
    ASSERT_TRUE(saveAs("my name"));
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | 1 | ") << "a new slot";
}

TEST_F(PlacementFlows, DeletingKeepsEveryLaterSlotInItsPlace) {
    openGameScreen();
    enterPlacement();
    // A stray entry between the flags: it is not in use, and it stays a slot.
    store(PlacementStore::kStructKey, "1 | x | 1 | 1 | ");
    store(PlacementStore::kNameKey, "aa |  | cc | dd | ");
    GamePlacement* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowTexts().size(), 4u);
    EXPECT_EQ(list->getRowTexts()[1], "3.    cc");
    pickRow(list, 1);
    touchListButton("m_btnDelete");
    // Row 1 is cc in slot 3. The stray x comes out as 0 rather than vanishing, and dd stays
    // fourth; dropping an entry would move dd to another number and pair it with other codes.
    // slotOfInUse counts from 0, so 1 asks for the second slot in use.
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | 0 | 0 | 1 | ");
    EXPECT_EQ(PlacementStore::slotOfInUse(1), 4) << "dd is still slot 4";
}

TEST_F(PlacementFlows, SavingPutsTheNameAtItsSlotsPlace) {
    serveSlotLimit(3);
    openGameScreen();
    enterPlacement();
    // Names left over past the flags would shift the new name off its slot.
    store(PlacementStore::kStructKey, "1 | ");
    // One flag but two names: by the flags the new slot is 2, so bb must take the second place and
    // push out the leftover. Simply appended, it would be third and no longer match its flag and
    // codes.
    store(PlacementStore::kNameKey, "aa | stale | ");
    showOnBoard(variantCodes());
    ASSERT_TRUE(saveAs("bb"));
    EXPECT_EQ(stored(PlacementStore::kStructKey), "1 | 1 | ");
    EXPECT_EQ(stored(PlacementStore::kNameKey), "aa | bb | ");
    EXPECT_EQ(stored(PlacementStore::chessKey(2)), piecesOf(variantCodes()));
}

TEST_F(PlacementFlows, DialogsOpenOnceAndCloseTogether) {
    openGameScreen();
    enterPlacement();
    GameLayer* game = screen();
    game->showPlacementMask(true);
    ASSERT_NE(game->getChildByTag(GameLayer::kTagPlacementMask), nullptr);
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagPlacementMask)->getZOrder(), 113);

    GamePlacement* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getZOrder(), GameLayer::kTagLoadPlacement);
    game->onLoadPlacement(nullptr, engine::TouchEventType::ENDED);
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagLoadPlacement), list) << "not a second one";
    game->onLoadPlacement(nullptr, engine::TouchEventType::BEGAN);
    openSaveDialog();

    // Type 1 leaves the list open. Type 2 closes both dialogs and hides the mask but keeps it as a
    // child; showPlacementMask(false) is what removes it.
    game->setBottomBtnType(1);
    EXPECT_NE(game->getChildByTag(GameLayer::kTagLoadPlacement), nullptr);
    game->setBottomBtnType(2);
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagLoadPlacement), nullptr);
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagSavePlacement), nullptr);
    EXPECT_FALSE(game->getChildByTag(GameLayer::kTagPlacementMask)->isVisible());

    game->showPlacementMask(false);
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagPlacementMask), nullptr);
}

TEST_F(PlacementFlows, ATouchOutsideClosesTheList) {
    openGameScreen();
    enterPlacement();
    ASSERT_NE(openList(), nullptr);
    InputSimulator::touchAt(engine::Point(10, 950));
    step();
    EXPECT_EQ(screen()->getChildByTag(GameLayer::kTagLoadPlacement), nullptr);
}

TEST_F(PlacementFlows, TheSaveDialogStartsWithTheDefaultName) {
    openGameScreen();
    enterPlacement();
    SavePlacement* dialog = openSaveDialog();
    EXPECT_EQ(dialog->getEditBox()->getText(), PlacementStore::systemName());
    EXPECT_EQ(dialog->getEditBox()->getMaxLength(), 20);
    EXPECT_EQ(dialog->getEditBox()->getTouchPriority(), -146);
    screen()->removeChildByTag(GameLayer::kTagSavePlacement, true);
    PlacementStore::setDefaultName("mine");
    EXPECT_EQ(openSaveDialog()->getEditBox()->getText(), "mine");
}

TEST_F(PlacementFlows, SituationTextsAreSplitByPosition) {
    openGameScreen();
    enterPlacement();
    std::string text = "3 | 5 |  | 7 | ";
    // getWebSubString is the screen's own helper; the parts it leaves are read here.
    GameLayer* game = screen();
    // Naming the member through a derived class makes a protected method reachable, and the
    // resulting pointer belongs to GameLayer, so it can be called on the real screen.
    struct Access : GameLayer {
        static void split(GameLayer* g, std::string& t) { (g->*(&Access::getWebSubString))(t); }
    };
    Access::split(game, text);
    // The empty part between two separators is kept, so 7 stays at index 3, and the closing
    // separator adds no fifth part.
    EXPECT_EQ(game->getSplitParts(), (std::vector<std::string>{"3", "5", "", "7"}));
    std::string empty;
    // Splitting an empty text must also drop the parts left from the call before.
    Access::split(game, empty);
    EXPECT_TRUE(game->getSplitParts().empty());
}

}  // namespace
}  // namespace placement_testing
