/*
 * A game screen that connects the game's logic to the lobby's manager while it exists, and lets
 * that logic loop only while it is on stage. Registration follows init and the destructor, whereas
 * the loop follows onEnter and onExit.
 */
#include "StartGameLayer.h"

#include "CGameLogic.h"
#include "Game.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "SceneControl.h"
#include "ScreenKit.h"
#include "Widget.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/StartGameLayer.ExportJson";

}  // namespace

ScenePreload StartGameLayer::getPreLoad() {
    // Hands over the function rather than a layer, so the screen is built only when preLoad is
    // called.
    return ScenePreload{{}, &StartGameLayer::preLoad};
}

engine::Layer* StartGameLayer::preLoad() {
    return create();
}

StartGameLayer* StartGameLayer::create() {
    return createInitialised(new StartGameLayer());
}

StartGameLayer::~StartGameLayer() {
    // Withdraws the logic from the manager, which may already be gone when the screen is
    // destroyed.
    if (GameSDK* sdk = g_lobby.getGameSDK()) sdk->regGame(nullptr);
}

bool StartGameLayer::init() {
    if (!BaseLayer::init()) return false;
    if (engine::Widget* root = engine::WidgetReader::widgetFromFile(kLayoutFile))
        getUILayer()->addWidget(root);
    GameSDK* sdk = g_lobby.getGameSDK();
    // Without a manager or a logic the screen still initialises, just unregistered.
    if (sdk && g_game.getLogic()) sdk->regGame(g_game.getLogic());
    return true;
}

void StartGameLayer::onEnter() {
    BaseLayer::onEnter();
    if (CGameLogic* logic = g_game.getLogic()) logic->SetLoop(true);
}

void StartGameLayer::onExit() {
    BaseLayer::onExit();
    if (CGameLogic* logic = g_game.getLogic()) logic->SetLoop(false);
}

void StartGameLayer::onKeyBack() {
    SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_FADE}, true);
}

void StartGameLayer::onGameEvent(int arg, int eventId, void* data) {
    BaseLayer::onGameEvent(arg, eventId, data);
    if (eventId == 106) g_lobby.setUpdateGameSDK(true);
}
