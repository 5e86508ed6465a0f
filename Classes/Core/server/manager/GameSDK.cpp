#include "GameSDK.h"

#if __has_include("GamePlatAndroid.h")
#include "GamePlatAndroid.h"
#endif

GameSDK::~GameSDK() { m_manager.setGamePlat(nullptr); }

void GameSDK::init(int gameId, PlatUserInfo* user) {
    m_gameId = gameId;
    m_manager.init(gameId, user);
}

void GameSDK::setGamePlat() {
    m_manager.setGamePlat(nullptr);
#if __has_include("GamePlatAndroid.h")
    m_ownedPlat.reset(new GamePlatAndroid());
#else
    m_ownedPlat.reset(new BaseGamePlat());
#endif
    m_manager.setGamePlat(m_ownedPlat.get());
}
