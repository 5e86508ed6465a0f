/*
 * Shows one head picture with a mark that the picker switches on and off. The cell never marks
 * itself: a touch that begins and ends on the picture is reported to the target, which decides
 * what is selected.
 */
#include "ChangeHeadItem.h"

#include "HeadImage.h"
#include "ImageView.h"
#include "ScreenKit.h"
#include "Touch.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/ChangeHeadItem.ExportJson";
constexpr int kTouchPriority = -208;

}  // namespace

ChangeHeadItem* ChangeHeadItem::create(int index) {
    return createInitialised(new ChangeHeadItem(index));
}

bool ChangeHeadItem::init() {
    if (!initPopup(kLayoutFile, kTouchPriority, false, "")) return false;
    setTag(m_nIndex);
    m_pSptSelectMask = widget("m_sptSelectMask");
    m_pSptHead = widgetAs<engine::ImageView>("m_sptHead");
    if (m_pSptHead)
        m_pSptHead->loadTexture(HeadImage::frameName(m_nIndex), engine::TextureResType::PLIST);
    setItemSelect(false);
    return true;
}

void ChangeHeadItem::setItemSelect(bool selected) {
    setShown(m_pSptSelectMask, selected);
}

bool ChangeHeadItem::isItemSelected() const {
    return m_pSptSelectMask && m_pSptSelectMask->isVisible();
}

void ChangeHeadItem::setTarget(engine::Ref* target, engine::SEL_CallFuncN callback) {
    m_pTarget = target;
    m_pCallback = callback;
}

// The clipping test is needed because a cell scrolled out of the grid's view still has its
// position and would otherwise take touches there.
bool ChangeHeadItem::onHead(const engine::Point& worldPoint) const {
    return m_pSptHead && m_pSptHead->isVisibleInTree() && m_pSptHead->hitTest(worldPoint) &&
           insideClippingAncestors(this, worldPoint);
}

bool ChangeHeadItem::onTouchBegan(engine::Touch* touch) {
    return onHead(touch->getLocation());
}

void ChangeHeadItem::onTouchEnded(engine::Touch* touch) {
    // Tested again at the end, so a finger that slides off the picture selects nothing.
    if (!onHead(touch->getLocation())) return;
    playClickSound();
    if (m_pTarget && m_pCallback) (m_pTarget->*m_pCallback)(this);
}
