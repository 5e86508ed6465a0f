/*
 * Shows one replay as a row with date, name and result, and passes its touches on to the
 * PlayBackLayer. Playing goes by the row's index, while deleting goes by the file path in the
 * stored model. The highlight is kept in the row's button alone, so setLight, unSetLight and
 * isLight work on that one state.
 */
#include "PlayBackItem.h"

#include "Button.h"
#include "GameSoundEff.h"
#include "PlayBackLayer.h"
#include "Text.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/PlayBackItem.ExportJson";
const int kSoundClick = 500;

}  // namespace

// The returned row is autoreleased: the caller must add it to a parent or retain it, or it goes
// away with the pool. A row whose init fails was never handed to the pool and is deleted directly.
PlayBackItem* PlayBackItem::create() {
    auto* item = new PlayBackItem();
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool PlayBackItem::init() {
    if (!BaseWidget::init()) return false;
    engine::Widget* root = engine::WidgetReader::widgetFromFile(kLayoutFile);
    // A missing layout still gives a usable but empty row; the label and button pointers stay null
    // and the methods below test them.
    if (!root) return true;
    getWidget()->addChild(root);
    // The row takes its tree's size, so the list lays rows out one below the other.
    setSize(root->getContentSize());
    m_pLabDate = engine::findWidget<engine::Text>(root, "m_pLabDate");
    m_pLabName = engine::findWidget<engine::Text>(root, "m_pLabName");
    m_pLabResult = engine::findWidget<engine::Text>(root, "m_pLabResult");
    m_pBtnClick = engine::findWidget<engine::Button>(root, "m_pBtnClick");
    m_pBtnDel = engine::findWidget<engine::Button>(root, "m_pBtnDel");
    if (m_pBtnClick)
        m_pBtnClick->addTouchEventListener(this,
                                           engine::touchEventSelector(&PlayBackItem::onClickItem));
    if (m_pBtnDel)
        m_pBtnDel->addTouchEventListener(this, engine::touchEventSelector(&PlayBackItem::onClickDel));
    return true;
}

void PlayBackItem::setData(const PlayBackModel& model) {
    m_model = model;
    // The date is shown as stored, whatever its length.
    if (m_pLabDate) m_pLabDate->setText(model.date);
    if (m_pLabName) {
        m_pLabName->setText(model.nickName);
        // The fixed area gives the name the same 120 by 25 space in every row, whatever its
        // length.
        m_pLabName->setTextAreaSize(engine::Size(120, 25));
    }
    if (m_pLabResult) {
        // Only a result above 0 counts as won: 1 gives text number 1 in gold, while 0 or -1 gives
        // text number 0 in red.
        const bool won = model.result > 0;
        m_pLabResult->setText(PlayBackLayer::numberedText("STR_PLAYBACK_RESULT_%d", won ? 1 : 0));
        m_pLabResult->setColor(won ? engine::Color3B(255, 215, 0) : engine::Color3B(255, 0, 0));
    }
}

void PlayBackItem::setLight() {
    if (m_pBtnClick) m_pBtnClick->setHighlighted(true);
}

void PlayBackItem::unSetLight() {
    if (m_pBtnClick) m_pBtnClick->setHighlighted(false);
}

bool PlayBackItem::isLight() const {
    return m_pBtnClick && m_pBtnClick->isHighlighted();
}

void PlayBackItem::onClickItem(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    // Without a layer the touch only makes its sound.
    if (m_pLayer) m_pLayer->playItem(m_nIndex);
}

void PlayBackItem::onClickDel(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    // A copy: the deletion rebuilds the list, and this row with it.
    const std::string path = m_model.path;
    // Must stay the last statement, since the row's members may be gone when the call returns.
    if (m_pLayer) m_pLayer->delItem(path);
}
