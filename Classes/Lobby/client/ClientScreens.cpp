/*
 * Passes both screens' preload data to LoadingScene, then installs the PayDlg hooks.
 */
#include "ClientScreens.h"

#include "GameLayer.h"
#include "LoadingScene.h"
#include "Lobby.h"
#include "PayDlg.h"

void installClientScreens() {
    LoadingScene::setScreens(GameLayer::getPreLoad(), Lobby::getPreLoad());
    PayDlg::installHooks();
}
