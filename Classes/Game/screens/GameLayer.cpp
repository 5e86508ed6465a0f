#include "GameLayer.h"

#include "CGameLogic.h"
#include "Game.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "SceneControl.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameLayer.ExportJson";

}  // namespace

ScenePreload GameLayer::getPreLoad() {
    return ScenePreload{{}, &GameLayer::preLoad};
}

engine::Layer* GameLayer::preLoad() {
    return create();
}

GameLayer* GameLayer::create() {
    auto* layer = new GameLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

GameLayer::GameLayer() {
    CGameLogic* logic = g_game.getLogic();
    if (logic) logic->m_pGameLayer = this;
    if (GameSDK* sdk = g_lobby.getGameSDK(); sdk && logic) sdk->regGame(logic);
    initGameSvrEvent();
}

GameLayer::~GameLayer() {
    CGameLogic* logic = g_game.getLogic();
    if (logic && logic->m_pGameLayer == this) logic->m_pGameLayer = nullptr;
    if (GameSDK* sdk = g_lobby.getGameSDK()) sdk->regGame(nullptr);
}

bool GameLayer::init() {
    if (!BaseLayer::init()) return false;
    m_pRoot = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (m_pRoot) getUILayer()->addWidget(m_pRoot);
    return true;
}

void GameLayer::initGameSvrEvent() {}

void GameLayer::onEnter() {
    BaseLayer::onEnter();
    if (CGameLogic* logic = g_game.getLogic()) logic->SetLoop(true);
}

void GameLayer::onExit() {
    BaseLayer::onExit();
    if (CGameLogic* logic = g_game.getLogic()) logic->SetLoop(false);
}

void GameLayer::onKeyBack() {
    SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_FADE}, true);
}

void GameLayer::onGameEvent(int arg, int eventId, void* data) {
    BaseLayer::onGameEvent(arg, eventId, data);
    auto handler = m_screenEvents.find(eventId);
    if (handler != m_screenEvents.end()) (this->*handler->second)(data);
}

void GameLayer::setGameState(int, bool, int) {}
void GameLayer::initGameLayer() {}
void GameLayer::initTableInfo() {}
void GameLayer::setPlayerInfo(int, PlayerInfo*) {}
void GameLayer::clearPlayerInfo(int) {}
void GameLayer::setPlayerReady(int, bool) {}
void GameLayer::setTimer(int, int) {}
void GameLayer::setPlacementState(bool) {}
void GameLayer::makeReconnect(const tagChessItem[kBoardWidth][kBoardHeight], int, int) {}
void GameLayer::resetTotalSteps() {}
void GameLayer::addTimeOutNum(int, int) {}
void GameLayer::enterGame() {}
void GameLayer::onReady() {}
void GameLayer::onChangeTable() {}
void GameLayer::onExitTable() {}
void GameLayer::changeTableGame() {}
void GameLayer::coinTooMuch(float) {}
void GameLayer::onClickCoins(engine::Ref*, engine::TouchEventType) {}
void GameLayer::clockCallBack(engine::Node*) {}
void GameLayer::onGameUserInfo(void*) {}
void GameLayer::onGameEventEnterTable(void*) {}
void GameLayer::onGameEventKicked(void*) {}
void GameLayer::updatePlayTime(float) {}
void GameLayer::placementTimeEnd(float) {}
void GameLayer::slideCallback(float) {}
void GameLayer::onTouchEvent(engine::Ref*, engine::TouchEventType) {}
void GameLayer::showPlayTime() {}
void GameLayer::showTotalSteps() {}
void GameLayer::notice(const char*) {}
