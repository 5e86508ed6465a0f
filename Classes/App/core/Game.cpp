#include "Game.h"

#include <cstdlib>
#include <string>

#include "CGameLogic.h"
#include "FileUtils.h"
#include "GameConfig.h"
#include "GamePlatAndroid.h"
#include "GameSDK.h"
#include "GameStrings.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "LangUtil.h"
#include "SceneControl.h"
#include "Log.h"

namespace {

// The least SDK version this build of the game needs of the host.
constexpr int kMinSDKVersion = 107120;

}  // namespace

Game g_game;

void GameSDKDelete::operator()(GameSDK* sdk) const {
    delete sdk;
}

Game::Game() {
    engine::log("------The Game Enter!!");
}

Game::~Game() {
    destroyParts();
}

void Game::destroyParts() {
    // reset() forgets each pointer before the object goes, so a part being
    // destroyed sees the ones already gone as null.
    m_pGamePlat.reset();
    m_pGameSDK.reset();
    m_pGameLogic.reset();
}

void Game::resetForTest() {
    if (g_lobby.getGameSDK() == m_pGameSDK.get()) g_lobby.setGameSDK(nullptr);
    if (g_lobby.getGamePlat() == m_pGamePlat.get()) g_lobby.setGamePlat(nullptr);
    destroyParts();
}

void Game::setPartMakersForTest(std::function<GamePlatAndroid*()> makePlat,
                                std::function<CGameLogic*()> makeLogic) {
    m_makePlat = std::move(makePlat);
    m_makeLogic = std::move(makeLogic);
}

void resetClientForTest() {
    g_game.resetForTest();
    g_game.setPlatformHost(nullptr);
    g_game.setPartMakersForTest(nullptr, nullptr);
    delete g_pGameConfig;
    g_pGameConfig = nullptr;
    delete g_pLangUtil;
    g_pLangUtil = nullptr;
    SceneControl::instance()->resetForTest();
    g_lobby.setLoginState(false);
    g_lobby.setShowActivity(false);
    g_lobby.setTableConfig({});
    g_lobby.setSceneType(0);
    g_lobby.setMailCount(0);
    g_lobby.setUpdateGameSDK(true);
}

IGamePlat* Game::getGamePlat() const {
    return m_pGamePlat.get();
}

IGame* Game::getGameLogic() const {
    return m_pGameLogic.get();
}

void Game::initGame() {
    // The configuration exists before the controller and the bridge, and the
    // global state is wired before the first screen handler can run.
    if (!m_pGameSDK) m_pGameSDK.reset(new GameSDK());
    if (!g_pGameConfig) g_pGameConfig = new GameConfig();
    if (!m_pGameLogic) m_pGameLogic.reset(m_makeLogic ? m_makeLogic() : new CGameLogic());
    if (!g_pLangUtil) g_pLangUtil = new LangUtil();
    if (!m_pGamePlat) {
        if (m_makePlat)
            m_pGamePlat.reset(m_makePlat());
        else if (m_pPlatformHost)
            m_pGamePlat = std::make_unique<GamePlatAndroid>(m_pPlatformHost);
        else
            m_pGamePlat = std::make_unique<GamePlatAndroid>();
        std::string version = m_pGamePlat->doAction(HostAction::GameVersion, "");
        m_pGamePlat->setGameVersion(std::atoi(version.c_str()));
    }
    g_lobby.setGameSDK(m_pGameSDK.get());
    g_lobby.setGamePlat(m_pGamePlat.get());
    m_pGamePlat->setMinSDKVersion(kMinSDKVersion);
    if (m_pGamePlat->getGameType() == 1) {
        std::string path = m_pGamePlat->doAction(HostAction::SearchPath, "");
        engine::FileUtils::getInstance().setSearchPaths({path});
    }
}
