/*
 * Builds one list row from a layout and passes a finished touch on to the editor. The row does not
 * make itself current: it reports its position, and the editor calls check on the old and the new
 * row once the pick goes through. Until then onClick keeps restoring the look that m_bCurrent asks
 * for.
 */
#include "PlacementItem.h"

#include "Button.h"
#include "GameSoundEff.h"
#include "ImageView.h"
#include "NumberLabel.h"
#include "SetPlacement.h"
#include "Text.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/PlacementItem.ExportJson";
const int kClickSound = 500;
const float kPressedScale = 0.9f;

}  // namespace

PlacementItem* PlacementItem::create() {
    auto* item = new PlacementItem();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool PlacementItem::init() {
    if (!BaseWidget::init()) return false;
    engine::Widget* root = engine::WidgetReader::widgetFromFile(kLayoutFile);
    // A missing layout still gives a row, only an empty one, so the widget pointers stay null and
    // the methods below test them before use.
    if (!root) {
        engine::log("popup layout missing: %s", kLayoutFile);
        return true;
    }
    getWidget()->addChild(root);
    setSize(root->getSize());
    m_btnItem = engine::findWidget<engine::Button>(root, "m_btnItem");
    m_pImgNormal = engine::findWidget<engine::ImageView>(root, "m_pImgNormal");
    m_pLabName = engine::findWidget<engine::Text>(root, "m_pLabName");
    m_atlIndex = engine::findWidget<engine::NumberLabel>(root, "m_atlIndex");
    if (m_btnItem)
        m_btnItem->addTouchEventListener(this, engine::touchEventSelector(&PlacementItem::onClick));
    return true;
}

void PlacementItem::setData(int position, std::string name, bool isDefault) {
    m_nPosition = position;
    // Positions count from 0 and the shown number from 1, so position 0 reads "1".
    if (m_atlIndex) m_atlIndex->setStringValue(std::to_string(position + 1));
    if (m_pLabName) m_pLabName->setText(name);
    refreshNormalState(isDefault);
}

void PlacementItem::refreshNormalState(bool isDefault) {
    if (m_pImgNormal) m_pImgNormal->setVisible(isDefault);
}

bool PlacementItem::isDefaultShown() const {
    return m_pImgNormal && m_pImgNormal->isVisible();
}

std::string PlacementItem::getName() const {
    return m_pLabName ? m_pLabName->getStringValue() : std::string();
}

void PlacementItem::check(bool current) {
    // Kept apart from the button's own highlight, so that onClick can put the right look back
    // during and after a touch.
    m_bCurrent = current;
    if (m_btnItem) m_btnItem->setHighlighted(current);
}

void PlacementItem::onClick(engine::Ref*, engine::TouchEventType type) {
    if (!m_btnItem) return;
    switch (type) {
        case engine::TouchEventType::BEGAN:
            // The smaller scale lasts until the touch ends or is cancelled; moving leaves it
            // alone.
            m_btnItem->setScale(kPressedScale);
            break;
        case engine::TouchEventType::MOVED:
            m_btnItem->setHighlighted(m_bCurrent);
            break;
        case engine::TouchEventType::CANCELED:
            m_btnItem->setScale(1.0f);
            m_btnItem->setHighlighted(m_bCurrent);
            break;
        case engine::TouchEventType::ENDED:
            GameSoundEff::Instance()->playSoundEff(kClickSound);
            m_btnItem->setScale(1.0f);
            m_btnItem->setHighlighted(m_bCurrent);
            // With unsaved changes the editor only opens a question here, so the row may stay
            // unmarked after the touch.
            if (m_pEditor) m_pEditor->selectPlacmentItem(this, m_nPosition);
            break;
    }
}
