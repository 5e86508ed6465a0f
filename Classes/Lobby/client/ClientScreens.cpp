#include "ClientScreens.h"

#include "GameLayer.h"
#include "LoadingScene.h"
#include "StartLobbyLayer.h"

void installClientScreens() {
    LoadingScene::setScreens(GameLayer::getPreLoad(), StartLobbyLayer::getPreLoad());
}
