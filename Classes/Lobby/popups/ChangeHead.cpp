/*
 * Builds a scrolling grid of head cells and keeps the index of the marked one in m_nSelectIndex.
 * That index starts from the stored head of the user and changes only when a cell calls
 * onHeadSelect. Nothing is stored or requested here: OK passes the picker itself to the target,
 * which can read the choice through getSelectedIndex. Cancel and Close share one handler that
 * drops the choice.
 */
#include "ChangeHead.h"

#include <algorithm>

#include "ChangeHeadItem.h"
#include "GameInfoSave.h"
#include "HeadImage.h"
#include "HeadNumber.h"
#include "IGameManager.h"
#include "PopupList.h"
#include "ScreenKit.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/ChangeHead.ExportJson";
constexpr int kTouchPriority = -206;
constexpr int kGridTouchPriority = -207;
constexpr int kPerRow = 3;
constexpr float kRowHeight = 150;

}  // namespace

ChangeHead* ChangeHead::create() {
    return createInitialised(new ChangeHead());
}

bool ChangeHead::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, true, "m_sptBG")) return false;
    m_pSptBG = widget("m_sptBG");
    bindButton("m_btnOK", &ChangeHead::onClickOK);
    bindButton("m_btnCancel", &ChangeHead::onClickCancel);
    bindButton("m_btnClose", &ChangeHead::onClickCancel);
    m_nHeadCount = kBuiltInHeads;
    IGameManager* manager = gameManager();
    int stored = manager ? GameInfoSave::instance()->getHeadIndex(manager->getUserId()) : 0;
    m_nSelectIndex = shownHeadIndex(stored);
    buildGrid();
    return true;
}

// Runs once: without a background, or with a scroll view already built, it does nothing. The
// content is never lower than the background. With 20 heads, 20 / 3 + 1 gives 7 rows, so 1050
// units.
void ChangeHead::buildGrid() {
    if (!m_pSptBG || m_pScrollView) return;
    const engine::Size& box = m_pSptBG->getContentSize();
    const engine::Point& at = m_pSptBG->getPosition();
    float height = std::max((m_nHeadCount / kPerRow + 1) * kRowHeight, box.height);
    m_pScrollView = addPopupGrid(this, m_pSptBG, height, 170, 110, kGridTouchPriority);
    engine::Node* container = m_pScrollView->getContainer();

    for (int i = 0; i < m_nHeadCount; ++i) {
        ChangeHeadItem* cell = ChangeHeadItem::create(i);
        if (!cell) continue;
        cell->setTarget(this, engine::callfuncNSelector(&ChangeHead::onHeadSelect));
        // Columns stand at -160, -20 and +120 from the background's x. Rows count down from the
        // top: head 19 is column 1 of row 6, 980 below the top.
        float x = at.x + static_cast<float>(i % kPerRow) * 140 - 140 - 20;
        float y = height - static_cast<float>(i / kPerRow) * kRowHeight - 80;
        cell->setPosition(engine::Point(x, y));
        cell->setItemSelect(i == m_nSelectIndex);
        container->addChild(cell, 0, i);
        m_heads[i] = cell;
    }
}

void ChangeHead::setTarget(engine::Ref* target, engine::SEL_CallFuncN callback) {
    m_pTarget = target;
    m_pCallback = callback;
}

ChangeHeadItem* ChangeHead::getHeadItem(int index) const {
    auto found = m_heads.find(index);
    return found == m_heads.end() ? nullptr : found->second;
}

void ChangeHead::onHeadSelect(engine::Node* cell) {
    if (!cell) return;
    // Clearing all marks first leaves a single one, whichever cell was marked before.
    for (auto& head : m_heads) head.second->setItemSelect(false);
    if (auto* item = dynamic_cast<ChangeHeadItem*>(cell)) item->setItemSelect(true);
    m_nSelectIndex = cell->getTag();
}

void ChangeHead::onClickOK(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    // The callback runs before the removal, since it receives this picker and the removal may
    // release it.
    if (m_pTarget && m_pCallback) (m_pTarget->*m_pCallback)(this);
    removeFromParentAndCleanup(true);
}

void ChangeHead::onClickCancel(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    removeFromParentAndCleanup(true);
}
