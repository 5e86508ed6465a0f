/*
 * Asks for a name and records the player's placement under it. init builds the layout and the edit
 * box, onEnter fetches the slot limit, and a save checks the name before saveUnder looks for a
 * slot. saveUnder updates the slot flags itself and leaves the rest to the game screen's
 * savePlacement, so regGameLayer has to be called before the player can save.
 */
#include "SavePlacement.h"

#include <algorithm>

#include "EditBox.h"
#include "GameInfoSave.h"
#include "GameLayer.h"
#include "GameSoundEff.h"
#include "Notice.h"
#include "PlacementStore.h"
#include "Scale9Sprite.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameSave.ExportJson";
const int kTouchPriority = -145;
const int kEditBoxPriority = -146;
const int kClickSound = 500;

}  // namespace

SavePlacement* SavePlacement::create() {
    return finishCreate(new SavePlacement());
}

bool SavePlacement::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_layBG")) return false;
    bindButton("m_btnCertain", &SavePlacement::onClickSave);
    bindButton("m_btnCancel", &SavePlacement::onClickCancel);
    initUI();
    return true;
}

void SavePlacement::initUI() {
    // A repeated call keeps the existing box instead of adding a second one on top.
    if (m_pEditBox) return;
    auto* background = engine::Scale9Sprite::create("Game/chat/word_bg.png");
    m_pEditBox = engine::EditBox::create(engine::Size(370, 40), background);
    m_pEditBox->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pEditBox->setPosition(engine::Point(288, 580));
    m_pEditBox->setMaxLength(20);
    m_pEditBox->setInputMode(engine::EditBoxInputMode::SINGLE_LINE);
    m_pEditBox->setTouchPriority(kEditBoxPriority);
    std::string name = PlacementStore::defaultName();
    // Without a default name the box starts with the system placement's name, which onClickSave
    // refuses, so the player has to change it first.
    m_pEditBox->setText(name.empty() ? PlacementStore::systemName() : name);
    addChild(m_pEditBox, 10);
}

void SavePlacement::onEnter() {
    PopupLayer::onEnter();
    m_nSlotLimit = PlacementStore::slotLimit();
}

void SavePlacement::onClickSave(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    std::string name = m_pEditBox ? m_pEditBox->getText() : std::string();
    if (!PlacementStore::isValidName(name)) {
        showNotice("PLACEMENT_NAME_ERROR");
        return;
    }
    if (name == PlacementStore::systemName()) {
        showNotice("PLACEMENT_NAME_LIKE_SYSTEM");
        return;
    }
    // The only failure of saveUnder is a reached slot limit, hence this notice.
    if (!saveUnder(name)) {
        showNotice("PLACEMENT_NUM_BIG");
        return;
    }
    removeFromParentAndCleanup(true);
}

// The limit is tested before anything is written, so a refusal leaves the store unchanged. Indices
// passed to the screen count from 0, and the last argument is 0 for a new name and 1 for a known
// one.
bool SavePlacement::saveUnder(const std::string& name) {
    std::vector<std::string> flags = PlacementStore::flags();
    std::vector<std::string> names = PlacementStore::names();
    int inUse = PlacementStore::inUseCount(flags);
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        if (inUse >= m_nSlotLimit) return false;
        // A new slot goes to the end and deleted ones are not reused for other names, which keeps
        // every index stable. With flags 1, 0, 1 and a limit of 3, two slots are in use, so the
        // new one gets index 3 and the flags become 1, 0, 1, 1.
        int slotIndex = static_cast<int>(flags.size());
        flags.push_back("1");
        PlacementStore::writeList(PlacementStore::kStructKey, flags);
        if (m_pGameLayer) m_pGameLayer->savePlacement(name, slotIndex, 0);
        return true;
    }
    size_t k = static_cast<size_t>(found - names.begin());
    // Reviving a deleted slot raises the number in use and so needs room under the limit.
    // Overwriting a slot still in use does not, and works even when the store is full.
    if (k < flags.size() && flags[k] != "1") {
        if (inUse >= m_nSlotLimit) return false;
        flags[k] = "1";
        PlacementStore::writeList(PlacementStore::kStructKey, flags);
    }
    if (m_pGameLayer) m_pGameLayer->savePlacement(name, static_cast<int>(k), 1);
    return true;
}

void SavePlacement::onClickCancel(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    removeFromParentAndCleanup(true);
}
