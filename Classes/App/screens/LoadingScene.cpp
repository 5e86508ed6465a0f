/*
 * Builds the start-up screen and prepares what the later screens share. Creation runs all the
 * set-up steps in a fixed order, while the visible progress is driven by the loading armature: its
 * first completed movement leads through a callback to a single configuration request. The change
 * to the lobby depends on two flags, loading done and login done, which are checked here once the
 * animations are loaded. The screens to register are handed over beforehand through a static
 * holder, so this code needs no knowledge of their classes.
 */
#include "LoadingScene.h"

#include <utility>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Armature.h"
#include "ArmatureDataManager.h"
#include "BaseGamePlat.h"
#include "CVSound.h"
#include "Director.h"
#include "EffectLayer.h"
#include "Game.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GameStrings.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "Log.h"
#include "Scene.h"
#include "SceneControl.h"
#include "ScreenKit.h"
#include "Sprite.h"
#include "SpriteFrameCache.h"
#include "Utils.h"

namespace {

constexpr float kDefaultVolume = 0.5f;
constexpr float kArmatureSpeed = 1.3f;
constexpr float kLoginRetryDelay = 1.0f;

// The shared skeletal animations: picture, sheet, description.
struct ArmatureFiles {
    // Only the description is given for the loading animation itself; the shared ones below name
    // picture and sheet as well.
    const char* picture;
    const char* sheet;
    const char* description;
};
const ArmatureFiles kArmatures[] = {
    {"Animation/goldcoins0.png", "Animation/goldcoins0.plist", "Animation/goldcoins.ExportJson"},
    {"Animation/ChessAction0.png", "Animation/ChessAction0.plist",
     "Animation/ChessAction.ExportJson"},
    {"Animation/quickstart0.png", "Animation/quickstart0.plist", "Animation/quickstart.ExportJson"},
    {"Animation/junqi VS030.png", "Animation/junqi VS030.plist", "Animation/junqi VS03.ExportJson"},
    {"Animation/junqi win010.png", "Animation/junqi win010.plist",
     "Animation/junqi win01.ExportJson"},
};

// The shared sprite sheets: sheet, picture.
const char* const kSheets[][2] = {
    {"Chess/chess.plist", "Chess/chess.png"},
    {"Game/GameCache/GameDes.plist", "Game/GameCache/GameDes.png"},
    {"Hall/common/head.plist", "Hall/common/head.png"},
    {"Game/chat/chat.plist", "Game/chat/chat.png"},
    {"Hall/common/LobbyScene.plist", "Hall/common/LobbyScene.png"},
};

// A missing key reads as -1 and a stored 0 fails the same test, so both give 0.5, while a stored
// 0.8 comes back unchanged.
float savedVolume(const std::string& key) {
    float saved = GameInfoSave::instance()->getFloatForKey(key.c_str(), -1.0f);
    return saved > 0 ? saved : kDefaultVolume;
}

}  // namespace

engine::Scene* LoadingScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be created the caller still gets a scene, only an empty one.
    if (LoadingScene* layer = create()) scene->addChild(layer);
    return scene;
}

LoadingScene* LoadingScene::create() {
    return createInitialised(new LoadingScene());
}

bool LoadingScene::init() {
    if (!BaseLayer::init()) return false;
    // The order matters. The loading picture is built first, the client is set up before the steps
    // that use its platform and stores, and the screens are registered before initArmature, which
    // may already switch to layer 0.
    initLoadingScene();
    initGame();
    initScene();
    initSound();
    initArmature();
    initPicture();
    return true;
}

void LoadingScene::onEnter() {
    BaseLayer::onEnter();
    if (!g_lobby.getGamePlat()) engine::log("gameplat is null");
}

void LoadingScene::onExit() {
    BaseLayer::onExit();
}

void LoadingScene::onGameEvent(int arg, int eventId, void* data) {
    // Event 302 starts the delayed login retry. The base screen still handles the event
    // afterwards, so its own reaction is kept.
    if (eventId == 302)
        scheduleOnce(engine::scheduleSelector(&LoadingScene::onPlatLoginFailed), kLoginRetryDelay);
    BaseLayer::onGameEvent(arg, eventId, data);
}

void LoadingScene::initLoadingScene() {
    engine::Size size = engine::Director::getInstance().getVisibleSize();
    float w = size.width;
    float h = size.height;
    // The sheet has to be in the frame cache before the background is created, as the sprite is
    // looked up by frame name. stopLoadingArmature later takes its dots from the same sheet.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
        "Game/GameLoading/GameLoading.plist", "Game/GameLoading/GameLoading.png");
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("game_loading_bg.png");
    background->setPosition(engine::Point(w / 2, h / 2));
    addChild(background);
    engine::ArmatureDataManager::getInstance().addArmatureFileInfo(
        "Animation/GameLoading.ExportJson");
    // Without the armature there is no completion event, and so no configuration request from this
    // screen.
    if (engine::Armature* loading = engine::Armature::create("GameLoading")) {
        loading->getAnimation()->setSpeedScale(kArmatureSpeed);
        loading->getAnimation()->playByIndex(0);
        loading->setPosition(engine::Point(w / 2, 2 * h / 3));
        addChild(loading);
        loading->getAnimation()->setMovementEventCallFunc(
            this, engine::movementEventSelector(&LoadingScene::stopLoadingArmature));
    }
}

void LoadingScene::stopLoadingArmature(engine::Armature* armature, engine::MovementEventType type,
                                       const std::string&) {
    // Only the end of a movement counts. The handler stays connected after the switch to movement
    // 1, which is why animCallBack has to bear repeated calls.
    if (type != engine::MovementEventType::COMPLETE || !armature) return;
    armature->getAnimation()->playByIndex(1);
    engine::Size size = engine::Director::getInstance().getVisibleSize();
    engine::Sprite* dots = engine::Sprite::createWithSpriteFrameName("game_loading_01.png");
    dots->setPosition(engine::Point(size.width / 2, size.height / 3));
    addChild(dots);
    // The request comes first in the sequence, so it does not wait for the dots animation behind
    // it.
    dots->runAction(engine::Sequence::create(
        engine::CallFunc::create(this, engine::callfuncSelector(&LoadingScene::animCallBack)),
        EffectLayer::loadAnim("game_loading_0%d.png", 3, 0.3f, -1, true)));
}

void LoadingScene::animCallBack() {
    // Only the first completion asks: the manager answers a repeated request
    // at once, which would run the host login again.
    if (m_bConfigRequested) return;
    m_bConfigRequested = true;
    reqConfigInfo();
}

void LoadingScene::reqConfigInfo() {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    GameSDK* sdk = g_lobby.getGameSDK();
    // Version and channel come from the host and the request goes through the SDK, so both objects
    // are needed.
    if (!plat || !sdk) return;
    std::string version = plat->doAction(HostAction::AppVersion, "");
    std::string channel = plat->doAction(HostAction::Channel, "");
    engine::log("strVersion = %s++++strChannel = %s", version.c_str(), channel.c_str());
    sdk->getGameManager()->reqConfigInfo(channel, version);
}

void LoadingScene::initGame() {
    g_game.initGame();
}

namespace {

struct ClientScreens {
    ScenePreload gameScreen;
    ScenePreload lobby;
};

ClientScreens& clientScreens() {
    // Built on first use, so setScreens can be called at any point before launch without relying
    // on the order in which globals are set up.
    static ClientScreens screens;
    return screens;
}

}  // namespace

// Replaces both preloads together. initScene reads them during creation, so this has to be called
// before the loading screen is created.
void LoadingScene::setScreens(ScenePreload gameScreen, ScenePreload lobby) {
    clientScreens() = ClientScreens{std::move(gameScreen), std::move(lobby)};
}

void LoadingScene::initScene() {
    const ClientScreens& screens = clientScreens();
    // Each screen is registered on its own: a missing game screen is logged and does not keep the
    // lobby from being registered.
    if (screens.gameScreen.create) SceneControl::instance()->registScene(100, screens.gameScreen);
    else engine::log("no game screen installed");
    if (screens.lobby.create) SceneControl::instance()->registScene(0, screens.lobby);
    else engine::log("no lobby installed");
}

void LoadingScene::initSound() {
    // Any answer other than the number 1 turns the platform music setting on. Without a platform
    // object the setting is left as it is.
    if (BaseGamePlat* plat = g_lobby.getGamePlat())
        GameInfoSave::instance()->setPlatMusic(
            string2int(plat->doAction(HostAction::MusicSetting, "")) != 1);
    GameSoundEff::Instance()->setEffectsVolume(savedVolume(KEY_SILDER_VOL));
    GameSoundEff::Instance()->setBackgroundMusicVolume(savedVolume(KEY_BACKMUSIC_VOL));
    CVSound::Instance()->initGameSound();
}

void LoadingScene::initArmature() {
    m_lStartTime = getCurrentTime();
    engine::log("----time1-----(%lld)-", static_cast<long long>(m_lStartTime));
    // An armature can be created by name only after its description is loaded; the coin shower on
    // the base screen relies on "goldcoins" from this list.
    for (const ArmatureFiles& files : kArmatures)
        engine::ArmatureDataManager::getInstance().addArmatureFileInfo(files.picture, files.sheet,
                                                                       files.description);
    long long now = getCurrentTime();
    engine::log("---time2---(%lld, %lld)--(%lld)-", now, static_cast<long long>(m_lStartTime),
                now - static_cast<long long>(m_lStartTime));
    // The flag is set before the test, so a login that has already succeeded moves on to the lobby
    // from here. Otherwise this method leaves the switch to a later step.
    setLoadingSucess(true);
    if (getLoadingSucess() && getloginSucess())
        SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_FADE}, false);
}

void LoadingScene::initPicture() {
    for (const auto& sheet : kSheets)
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet[0], sheet[1]);
}

void LoadingScene::onPlatLoginFailed(float) {
    engine::log("%s enter", "onPlatLoginFailed");
    BaseGamePlat* plat = g_lobby.getGamePlat();
    if (!plat || !g_pGameConfig) return;
    // Each retry sets up the platform again with the game id and login address from the current
    // configuration before it logs in.
    plat->init(g_pGameConfig->getGameID(), g_pGameConfig->getPlatLoginUrl());
    plat->login(true);
}
