/*
 * Forwards each call to the holder, or for player data and server requests to the manager its
 * getGameManager() answers. The null test covers the holder alone, so those calls also need a
 * manager to be there. String arguments arrive by value and are moved on, which spares a second
 * copy.
 */
#include "GameSDKPort.h"

#include "GameSDK.h"

namespace GameSDKPort {

// The caller owns the returned object and must hand it to destroy exactly once.
GameSDK* create() {
    return new GameSDK();
}

// GameSDK is only forward-declared in the header; the delete belongs here, where the complete type
// lets its destructor run. The caller's pointer dangles afterwards, and the null tests cannot
// detect that.
void destroy(GameSDK* sdk) {
    delete sdk;
}

void init(GameSDK* sdk, int gameId, PlatUserInfo* user) {
    if (sdk) sdk->init(gameId, user);
}

void update(GameSDK* sdk) {
    if (sdk) sdk->onGameSDKUpdate();
}

void addListener(GameSDK* sdk, IGameEvent* listener) {
    if (sdk) sdk->addListener(listener);
}

void removeListener(GameSDK* sdk, IGameEvent* listener) {
    if (sdk) sdk->removeListener(listener);
}

void regGame(GameSDK* sdk, IGame* game) {
    if (sdk) sdk->regGame(game);
}

UserInfo getUserInfo(GameSDK* sdk) {
    return sdk ? sdk->getGameManager()->getUserInfo() : UserInfo();
}

TableInfo getEnterTableInfo(GameSDK* sdk) {
    return sdk ? sdk->getGameManager()->getEnterTableInfo() : TableInfo();
}

int getUserId(GameSDK* sdk) {
    return sdk ? sdk->getGameManager()->getUserId() : 0;
}

void startGame(GameSDK* sdk, int sceneId, bool autoReady) {
    if (sdk) sdk->getGameManager()->startGame(sceneId, autoReady);
}

void reqOnline(GameSDK* sdk) {
    if (sdk) sdk->getGameManager()->reqOnline();
}

void reqMailContent(GameSDK* sdk, int type) {
    if (sdk) sdk->getGameManager()->reqMailContent(type);
}

void reqPcbh(GameSDK* sdk, int flag) {
    if (sdk) sdk->getGameManager()->reqPcbh(flag);
}

void reqConfigInfo(GameSDK* sdk, std::string channel, std::string version) {
    if (sdk) sdk->getGameManager()->reqConfigInfo(std::move(channel), std::move(version));
}

void reqActiveConf(GameSDK* sdk, std::string channel, int version) {
    if (sdk) sdk->getGameManager()->reqActiveConf(std::move(channel), version);
}

void reqSwitchConf(GameSDK* sdk, std::string channel, int gameVersion, int appVersion) {
    if (sdk) sdk->getGameManager()->reqSwitchConf(std::move(channel), gameVersion, appVersion);
}

}  // namespace GameSDKPort
