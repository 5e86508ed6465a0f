#pragma once

#include <cstdint>
#include <string>

#include "BaseLayer.h"
#include "SceneTypes.h"

namespace engine {
class Armature;
class Scene;
}  // namespace engine

// The first screen. Building it sets up the whole client (Game::initGame),
// registers the lobby (layer 0) and the game screen (layer 100) with the
// screen switcher, applies the saved volumes and loads the shared animations
// and sprite sheets. When its loading animation has played once it asks the
// game manager for the server configuration; the base screen's flows carry
// the start-up on to the lobby. It only adds a retry of the host login 1.0 s
// after each failure. It is not registered itself: the lobby replaces it.
//
// Threads: main thread only.
class LoadingScene : public BaseLayer {
public:
    static engine::Scene* createScene();
    static LoadingScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The back key only closes an overlay while loading.
    void onKeyBack() override {}
    void onGameEvent(int arg, int eventId, void* data) override;

    void stopLoadingArmature(engine::Armature* armature, engine::MovementEventType type,
                             const std::string& name);
    void animCallBack();
    void onPlatLoginFailed(float dt);

    // Tests: the configuration has been asked for.
    bool hasRequestedConfig() const { return m_bConfigRequested; }

    // The screens registered as the game screen (layer 100) and the lobby
    // (layer 0). The client's screens are above this layer, so whoever
    // builds the whole client hands them over before launch; a preload
    // without a create function leaves its layer unregistered, and a switch
    // to it does nothing.
    static void setScreens(ScenePreload gameScreen, ScenePreload lobby);

private:
    LoadingScene() = default;

    void initLoadingScene();
    void initGame();
    void initScene();
    void initSound();
    void initArmature();
    void initPicture();
    void reqConfigInfo();

    int64_t m_lStartTime = 0;
    bool m_bConfigRequested = false;
};
