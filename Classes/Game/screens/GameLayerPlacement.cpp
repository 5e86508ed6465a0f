/*
 * Saves piece placements from the own half of the board, loads them back and lays out presets. A
 * stored placement is a flat list of codes in which entry i stands for square (i / 6, i % 6), so
 * saving and loading must keep the same mapping. Stored codes are written straight into m_board,
 * while presets are filled in by the board view; either way updateChessBorad then redraws. The
 * save and load dialogs are opened here and receive this screen through regGameLayer.
 */
#include "GameLayer.h"

#include "ChessBorad.h"
#include "GamePlacement.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "Notice.h"
#include "PlacementMask.h"
#include "PlacementStore.h"
#include "SavePlacement.h"
#include "StringUtil.h"

namespace {

const int kClickSound = 500;
const int kSaveBackdropTag = 706;
const int kLoadBackdropTag = 358;
const float kBackdropScale = 2.0f;

}  // namespace

void GameLayer::savePlacement(std::string name, int slotIndex, int overwrite) {
    int codes[PlacementStore::kEntries];
    // Six rows per column: entry 7 is x 1, y 1.
    for (int i = 0; i < PlacementStore::kEntries; ++i) codes[i] = m_board[i / 6][i % 6].code;
    std::vector<std::string> names;
    // Three cases: overwriting leaves the name list alone, a later slot adds its name, and slot 0
    // without overwrite starts a new list holding one name.
    if (slotIndex > 0 || overwrite == 1) {
        if (overwrite != 1) {
            // The name goes to the slot's own position, whatever the list held.
            names = PlacementStore::names();
            // Makes the push land exactly at slotIndex. For slot 3, a list of one name is padded
            // with two empty ones, and a list of five is cut to three.
            names.resize(slotIndex);
            names.push_back(name);
            PlacementStore::writeList(PlacementStore::kNameKey, names);
        }
    } else {
        PlacementStore::writeList(PlacementStore::kNameKey, {name});
    }
    // Piece slots are numbered one above the index, so index 0 is written to slot 1.
    PlacementStore::writePieces(slotIndex + 1, codes);
}

void GameLayer::onClickUsePlace(int index, int fromStore) {
    if (index < 0) return;
    if (fromStore == 0) {
        if (!m_pChessBorad) return;
        m_pChessBorad->setPlacementNum(index);
        m_pChessBorad->initChess(CHESS_TYPE_PRESET, m_board);
        updateChessBorad();
        return;
    }
    int codes[PlacementStore::kEntries];
    // Read into a local array first, so a failed read leaves the board untouched.
    if (!PlacementStore::readPieces(PlacementStore::slotOfInUse(index), codes)) {
        showNotice("PLACEMENT_USER_ERROR");
        return;
    }
    int colour = g_lobby.getMyChessColor();
    for (int i = 0; i < PlacementStore::kEntries; ++i) {
        tagChessItem& cell = m_board[i / 6][i % 6];
        cell.code = static_cast<unsigned char>(codes[i]);
        // A zero clears the code only; the square keeps its colour and state.
        if (codes[i] == 0) continue;
        cell.color = static_cast<unsigned char>(colour);
        cell.state = CELL_FACE_UP;
    }
    updateChessBorad();
}

void GameLayer::isNormalPlacement() {
    // Zero falls back to preset 1. A positive result is one above the index, so 3 loads stored
    // placement 2, and a negative one loads nothing.
    int found = GamePlacement::isExist(PlacementStore::defaultName());
    if (found == 0)
        onClickUsePlace(1, 0);
    else if (found > 0)
        onClickUsePlace(found - 1, 1);
}

void GameLayer::onSavePlacement(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED || getChildByTag(kTagSavePlacement)) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    // An unfinished placement is turned away before the dialog opens, since savePlacement itself
    // copies whatever codes the board holds.
    if (!isPlacementComplete()) {
        showNotice("STR_PLACEMENT_NOT_FINISHED");
        return;
    }
    SavePlacement* dialog = SavePlacement::create();
    if (!dialog) return;
    addChild(dialog, kTagSavePlacement, kTagSavePlacement);
    dialog->regGameLayer(this);
    runPopupBounce(dialog, kSaveBackdropTag, kBackdropScale);
    pushStack(kTagSavePlacement);
}

void GameLayer::onLoadPlacement(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED || getChildByTag(kTagLoadPlacement)) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    GamePlacement* dialog = GamePlacement::create();
    if (!dialog) return;
    addChild(dialog, kTagLoadPlacement, kTagLoadPlacement);
    runPopupBounce(dialog, kLoadBackdropTag, kBackdropScale);
    dialog->regGameLayer(this);
    pushStack(kTagLoadPlacement);
}

void GameLayer::showPlacementMask(bool show) {
    // The old mask goes first in both cases, so showing twice still leaves a single mask.
    if (engine::Node* old = getChildByTag(kTagPlacementMask)) old->removeFromParentAndCleanup(true);
    if (!show) return;
    if (PlacementMask* mask = PlacementMask::create())
        addChild(mask, kTagPlacementMask, kTagPlacementMask);
}

void GameLayer::setBottomBtnType(int type) {
    // Types 0 and 2 are treated alike and others are ignored. setPlacement passes 2, which closes
    // a save or load dialog still open at that moment.
    if (type != 0 && type != 2) return;
    for (int tag : {kTagSavePlacement, kTagLoadPlacement})
        if (engine::Node* dialog = getChildByTag(tag)) dialog->removeFromParentAndCleanup(true);
    if (auto* mask = dynamic_cast<PlacementMask*>(getChildByTag(kTagPlacementMask)))
        mask->onHideBtn();
}

void GameLayer::trim(std::string& text, size_t pos) {
    StringUtil::trim(text, static_cast<unsigned>(pos));
}

// Trims the caller's string in place and leaves the pieces in m_splitParts, replacing those of the
// call before.
void GameLayer::getWebSubString(std::string& text) {
    trim(text);
    m_splitParts = PlacementStore::splitList(text);
}
