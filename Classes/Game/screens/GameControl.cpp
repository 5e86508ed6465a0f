#include "GameControl.h"

#include "GameLayer.h"
#include "GlobalValue.h"
#include "PanelSupport.h"
#include "Touch.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameControl.ExportJson";
const int kTouchPriority = -128;

}  // namespace

GameControl* GameControl::create() {
    return panel::created(new GameControl());
}

bool GameControl::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    m_sptBg = widget("m_sptBg");
    panel::bindButtons<GameControl>(getRoot(), this,
                                    {{"m_btnChat", &GameControl::onClickChat},
                                     {"m_btnSetting", &GameControl::onClickSetting},
                                     {"m_btnFighting", &GameControl::onClickFighting},
                                     {"m_btnQuit", &GameControl::onClickQuit},
                                     {"m_btnChangtable", &GameControl::onClickChangeTable}});
    return true;
}

bool GameControl::onTouchBegan(engine::Touch* touch) {
    if (m_sptBg) {
        // The menu's own rectangle on the screen, whatever the screen's slide.
        const engine::Size& size = m_sptBg->getContentSize();
        const engine::Point& anchor = m_sptBg->getAnchorPoint();
        engine::Point at = touch->getLocation();
        float left = -anchor.x * size.width;
        float bottom = -anchor.y * size.height;
        if (at.x < left || at.x > left + size.width || at.y < bottom ||
            at.y > bottom + size.height) {
            retain();
            onClose();
            release();
            return true;
        }
    }
    return PopupLayer::onTouchBegan(touch);
}

void GameControl::onClose() {
    retain();
    if (m_pGameLayer) m_pGameLayer->showControl(false);
    panel::removeSelf(this);
    autorelease();
}

void GameControl::act(engine::TouchEventType type, Action action) {
    if (type != engine::TouchEventType::ENDED) return;
    panel::clickSound();
    retain();
    if (m_pGameLayer) (this->*action)();
    onClose();
    autorelease();
}

void GameControl::chat() {
    m_pGameLayer->onClickChat();
}

void GameControl::setting() {
    m_pGameLayer->onClickSetting();
}

void GameControl::fighting() {
    m_pGameLayer->onClickFightingDetails();
}

void GameControl::quit() {
    m_pGameLayer->onExitTable();
}

void GameControl::changeTable() {
    if (g_lobby.getLoginState()) {
        m_pGameLayer->onChangeTable();
    } else {
        panel::noticeKey("STR_CAN_NOT_CHANGE_TABLE");
    }
}

void GameControl::onClickChat(engine::Ref*, engine::TouchEventType type) {
    act(type, &GameControl::chat);
}

void GameControl::onClickSetting(engine::Ref*, engine::TouchEventType type) {
    act(type, &GameControl::setting);
}

void GameControl::onClickFighting(engine::Ref*, engine::TouchEventType type) {
    act(type, &GameControl::fighting);
}

void GameControl::onClickQuit(engine::Ref*, engine::TouchEventType type) {
    act(type, &GameControl::quit);
}

void GameControl::onClickChangeTable(engine::Ref*, engine::TouchEventType type) {
    act(type, &GameControl::changeTable);
}
