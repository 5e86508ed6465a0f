#pragma once

#include "BaseLayer.h"
#include "SceneTypes.h"
#include "Widget.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

// A stand-in lobby (layer 0) for the tests of the start-up road, which sit
// below the real lobby: it shows whether the player is logged in and offers
// quick start.
//
// Threads: main thread only.
class StartLobbyLayer : public BaseLayer {
public:
    static ScenePreload getPreLoad();
    static engine::Layer* preLoad();
    static StartLobbyLayer* create();

    bool init() override;
    void onEnter() override;
    void onKeyBack() override {}
    void onGameEvent(int arg, int eventId, void* data) override;

    void onQuickStartTouched(engine::Ref* sender, engine::TouchEventType type);

private:
    StartLobbyLayer() = default;
    void showLoginState();

    // In the UI layer's tree: one of the two is shown.
    engine::Text* m_pLabOnline = nullptr;
    engine::Text* m_pLabOffline = nullptr;
};
