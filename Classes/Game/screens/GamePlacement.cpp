/*
 * Shows the placement slots in use as table rows, lets one be picked, and then applies it or frees
 * its slot. initData() reads flags and names from PlacementStore into parallel row vectors and
 * appends the system placement last; the table callbacks draw from those vectors, so init() fills
 * them before it creates the table. A touch on a row changes m_nSelected and m_selectedName, which
 * the save and delete buttons read later.
 */
#include "GamePlacement.h"

#include <cstdio>

#include "GameLayer.h"
#include "GameSoundEff.h"
#include "Label.h"
#include "Notice.h"
#include "PlacementStore.h"
#include "Scale9Sprite.h"
#include "TableViewCell.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GamePlacement.ExportJson";
const int kTouchPriority = -121;
const int kTablePriority = -122;
const int kClickSound = 500;
const int kLabelTag = 123;
const char* const kFont = "Verdana-BoldItalic";
const float kPlainSize = 25;
const float kSelectedSize = 30;

std::string rowText(int number, const std::string& name) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%d.    ", number);
    return prefix + name;
}

// The label is found by kLabelTag, which tableCellAtIndex() gives it. A null cell is skipped, so
// callers can pass on whatever the table returns.
void markLabel(engine::Node* cell, bool selected) {
    auto* label = cell ? dynamic_cast<engine::Label*>(cell->getChildByTag(kLabelTag)) : nullptr;
    if (!label) return;
    label->setColor(selected ? engine::Color3B(255, 255, 0) : engine::Color3B(255, 255, 255));
    label->setFontSize(selected ? kSelectedSize : kPlainSize);
}

}  // namespace

GamePlacement* GamePlacement::create() {
    return finishCreate(new GamePlacement());
}

bool GamePlacement::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_layBG")) return false;
    bindButton("m_btnSave", &GamePlacement::onClickSave);
    bindButton("m_btnDelete", &GamePlacement::onClickDelete);
    bindButton("m_btnCancel", &GamePlacement::onClickCancel);
    initData();
    m_pTableView = engine::TableView::create(this, engine::Size(430, 240));
    m_pTableView->setDirection(engine::ScrollDirection::VERTICAL);
    m_pTableView->setVerticalFillOrder(engine::VerticalFillOrder::BOTTOM_UP);
    m_pTableView->setPosition(engine::Point(60, 420));
    m_pTableView->setDelegate(this);
    m_pTableView->setTouchPriority(kTablePriority);
    addChild(m_pTableView, 10);
    m_pTableView->reloadData();
    return true;
}

// Skips free slots, so a row index is the slot's rank among those in use, not its slot number.
// Flags 1,0,1 with names A,B,C give row 0 "3.    A", row 1 "2.    C" and row 2 the system
// placement with number 1; the bottom-up table puts that last row on top.
void GamePlacement::initData() {
    m_flags = PlacementStore::flags();
    std::vector<std::string> names = PlacementStore::names();
    m_rowTexts.clear();
    m_rowNames.clear();
    // A flag without a matching name still gets a row, with an empty name, because leaving it out
    // would shift the ranks that onClickDelete() counts by.
    for (size_t i = 0; i < m_flags.size(); ++i)
        if (m_flags[i] == "1") m_rowNames.push_back(i < names.size() ? names[i] : std::string());
    m_nInUse = static_cast<int>(m_rowNames.size());
    for (int j = 0; j < m_nInUse; ++j) m_rowTexts.push_back(rowText(m_nInUse + 1 - j, m_rowNames[j]));
    m_rowNames.push_back(PlacementStore::systemName());
    m_rowTexts.push_back(rowText(1, m_rowNames.back()));
    m_nSelected = static_cast<int>(m_rowNames.size()) - 1;
    m_selectedName = m_rowNames.back();
}

unsigned GamePlacement::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(m_rowTexts.size());
}

engine::Size GamePlacement::cellSizeForTable(engine::TableView*) {
    return engine::Size(540, 42);
}

engine::TableViewCell* GamePlacement::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    const std::string& text = idx < m_rowTexts.size() ? m_rowTexts[idx] : std::string();
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        if (auto* label = dynamic_cast<engine::Label*>(cell->getChildByTag(kLabelTag)))
            label->setString(text);
        return cell;
    }
    cell = engine::TableViewCell::create();
    auto* label = engine::Label::create(text, kFont, kPlainSize);
    label->setAnchorPoint(engine::Point::ZERO);
    label->setPosition(engine::Point(15, 5));
    label->setTag(kLabelTag);
    cell->addChild(label);
    markLabel(cell, isSystemRow(static_cast<int>(idx)));
    auto* divider = engine::Scale9Sprite::create("Hall/common/dlg_common_dividingline.png");
    divider->setPreferredSize(engine::Size(400, 20));
    divider->setPosition(engine::Point(210, 0));
    cell->addChild(divider);
    return cell;
}

void GamePlacement::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    // Clears before marking: the touched cell is among those the loop resets, so the reverse order
    // would wipe its highlight.
    for (unsigned i = 0; i < table->getRowCount(); ++i) markLabel(table->cellAtIndex(i), false);
    markLabel(cell, true);
    int row = static_cast<int>(cell->getIdx());
    if (row < 0 || row >= static_cast<int>(m_rowNames.size())) return;
    m_nSelected = row;
    m_selectedName = m_rowNames[row];
}

void GamePlacement::saveNormalPlace() {
    PlacementStore::setDefaultName(m_selectedName);
}

// The system row is reported as (1, 0), another row as its zero-based rank and 1: with rows A, C
// and system, picking C passes (1, 1). The removal comes last because it may destroy the dialog.
void GamePlacement::onClickSave(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    saveNormalPlace();
    if (m_pGameLayer) {
        if (isSystemRow(m_nSelected))
            m_pGameLayer->onClickUsePlace(1, 0);
        else
            m_pGameLayer->onClickUsePlace(m_nSelected, 1);
    }
    removeFromParentAndCleanup(true);
}

void GamePlacement::onClickDelete(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    if (isSystemRow(m_nSelected)) {
        showNotice("PLACEMENT_CANNOT_DELETE");
        return;
    }
    // Entries other than "1" are written as "0" in their place, so every
    // later flag still names its own slot.
    m_flags = PlacementStore::flags();
    // Counts the slots in use passed so far, in the row order of initData(). With flags 1,0,1 and
    // row 1 selected, the first entry has rank 0 and stays, the third has rank 1 and is cleared,
    // which leaves 1,0,0.
    int seen = 0;
    for (std::string& flag : m_flags) {
        if (flag != "1") flag = "0";
        else if (seen++ == m_nSelected) flag = "0";
    }
    PlacementStore::writeList(PlacementStore::kStructKey, m_flags);
    // The default is kept by name. m_rowNames still holds the rows read by initData(), so the
    // freed slot's name can be looked up here.
    if (PlacementStore::defaultName() == m_rowNames[m_nSelected])
        PlacementStore::setDefaultName("");
    removeFromParentAndCleanup(true);
}

void GamePlacement::onClickCancel(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kClickSound);
    removeFromParentAndCleanup(true);
}

// Counts from 1 where table rows count from 0, since 0 stands for the system placement. With flags
// 1,0,1 and names A,B,C, C gives 2 and B gives -1 because its slot is free. Of equal names the
// first slot in use wins.
int GamePlacement::isExist(std::string name) {
    if (name.empty()) return -1;
    if (name == PlacementStore::systemName()) return 0;
    std::vector<std::string> flags = PlacementStore::flags();
    std::vector<std::string> names = PlacementStore::names();
    int k = 0;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] != "1") continue;
        ++k;
        if (i < names.size() && names[i] == name) return k;
    }
    return -1;
}
