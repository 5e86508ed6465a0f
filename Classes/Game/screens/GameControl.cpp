#include "GameControl.h"

#include "GameLayer.h"
#include "GlobalValue.h"
#include "ScreenKit.h"
#include "Touch.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameControl.ExportJson";
const int kTouchPriority = -128;

}  // namespace

GameControl* GameControl::create() {
    return createInitialised(new GameControl());
}

bool GameControl::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    m_sptBg = widget("m_sptBg");
    bindButtons<GameControl>(getRoot(), this,
                                    {{"m_btnChat", &GameControl::onClickChat},
                                     {"m_btnSetting", &GameControl::onClickSetting},
                                     {"m_btnFighting", &GameControl::onClickFighting},
                                     {"m_btnQuit", &GameControl::onClickQuit},
                                     {"m_btnChangtable", &GameControl::onClickChangeTable}});
    return true;
}

bool GameControl::onTouchBegan(engine::Touch* touch) {
    if (m_sptBg) {
        // The background where it is drawn now: the screen is still sliding
        // for 0.15 s after the menu opened, so a rectangle fixed at the origin
        // would take a tap on a menu button for one outside the menu.
        const engine::Size& size = m_sptBg->getContentSize();
        engine::Point at = m_sptBg->convertToNodeSpace(touch->getLocation());
        if (at.x < 0 || at.x > size.width || at.y < 0 || at.y > size.height) {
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
    removeSelf(this);
    autorelease();
}

void GameControl::act(engine::TouchEventType type, Action action) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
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
        showNotice("STR_CAN_NOT_CHANGE_TABLE");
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
