/*
 * Starts the manager and attaches a platform object, detaching the old one first because reset
 * destroys it.
 */
#include "GameSDK.h"

#include "GamePlatAndroid.h"

GameSDK::~GameSDK() { m_manager.setGamePlat(nullptr); }

void GameSDK::init(int gameId, PlatUserInfo* user) {
    m_gameId = gameId;
    m_manager.init(gameId, user);
}

void GameSDK::setGamePlat() {
    m_manager.setGamePlat(nullptr);
    m_ownedPlat.reset(new GamePlatAndroid(BaseGamePlat::HostSlot::Leave));
    m_manager.setGamePlat(m_ownedPlat.get());
}
